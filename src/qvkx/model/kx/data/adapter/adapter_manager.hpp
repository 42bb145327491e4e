#pragma once

#include <qvkx/model/kx/data/adapter/adapter.hpp>
#include <qvkx/model/kx/data/adapter/primitive_types.hpp>

namespace kx::data::adapter {

/// Registers, removes and lists the older adapters, which `AdapterManagerV2` falls back to. Its state is all
/// in `AdapterRegistry::getInstance()`, and it takes no lock.
///
/// A resource kind is a tag, or an extension with its dot, and case matters. One that is not allowed has no
/// adapters. What an adapter throws passes through, and the registrations made until then stay. The unnamed
/// texts are not used.
class AdapterManager : public qvkx::Element<AdapterManager> {
public:
    class Impl;
    using Texts = std::vector<std::u16string>;

    /// @name Registration
    /// A kind that has an adapter of the same name keeps that one. Requests to a script class need
    /// `PKInitialize_kx_data_adapter`.
    /// @{

    /// For each kind that the adapter declares. The registry shares the adapter. Null does nothing.
    static void registerCPPAdapter(const DictAdapterPtr& cppAdapter, bool addToDefaults);

    /// The object's script class, for each kind that it declares. Anything but an object of a class derived
    /// from "Veltrane.internal.kxid.BaseAdapter" raises "WrongSuperclassRegisterAdapter".
    static void registerAdapter(const vqArray* adapterObject);

    /// A script class by name, which is not looked up until it is used.
    static void registerPelkorAdapter(const std::u16string& pelkorClassName,
                                      const std::u16string& resourceKindString);
    /// @}

    /// @name Removal
    /// Only `clearAllRegistrations` and `restoreDefaults` destroy what they remove. After the others, the
    /// `Adapter` lives on in the registry's model, with its share of a compiled adapter.
    /// @{

    /// The compiled adapters of this one's name, from the kinds that it declares. Null does nothing.
    static void removeCPPAdapterRegistration(const DictAdapterPtr& cppAdapter);

    /// A string names compiled adapters, which leave every kind. An object stands for its script class, which
    /// leaves the kinds that it declares, or every kind if it declares none. Anything else raises
    /// "WrongSuperclassOrTypeRemoveAdapterRegistration".
    static void removeAdapterRegistration(const vqArray* adapterNameOrObject);

    /// From the listed kinds, or from all if none is listed.
    static void removeAdapterRegistrationByName(const std::u16string& adapterName, bool isCPPAdapter,
                                                const Texts& supportedExtensions);
    static void clearRegistrationsForSourceKind(const std::u16string& resourceKindString);
    static void clearAllRegistrations(const std::u16string& = {});
    /// @}

    /// Remember the present registrations, and go back to those.
    static void captureDefaults(const std::u16string& = {});
    static void restoreDefaults(const std::u16string& = {});

    /// @name Questions
    /// @{
    static Texts getSupportedSourceKinds(const std::u16string& = {});
    static Texts getDisplayList(const std::u16string& = {});

    /// By kind alone: no adapter is asked about the source.
    static bool hasAdapterForSource(const std::u16string& sourceString);
    static bool hasAdapterForSourceKind(const std::u16string& resourceKindString);
    static std::vector<Adapter> getAllAdaptersForSourceKind(const std::u16string& resourceKindString);

    /// The kind's script classes: their names, or a column with a new object of each.
    static Texts getPelkorAdaptersForSourceKind(const std::u16string& resourceKindString);
    static qvkx::host::ArrayPtr getAdaptersForSourceKind(const std::u16string& resourceKindString);
    /// @}

    /// A new element of the model; empty if the kind is not allowed.
    static kxid::broker::ResourceKind createResourceKind(const std::u16string& resourceKindName,
                                                         const rz::zero::Model& model);
};

class AdapterManager::Impl : public qvkx::ElementBody<AdapterManager> {
public:
    /// The kind's compiled adapters. The element plays no part.
    virtual std::vector<DictAdapterPtr>
    getCPPAdaptersForSourceKind(const std::u16string& resourceKindString) const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<AdapterManager>("5d3199a9-2030-38f2-8682-aae3cfc644e4",
            operation<&registerCPPAdapter>("registerCPPAdapter", "cppAdapter", "addToDefaults"),
            operation<&registerAdapter>("registerAdapter", "adapterObject"),
            operation<&Impl::getCPPAdaptersForSourceKind>(
                "getCPPAdaptersForSourceKind", "resourceKindString"),
            operation<&getAdaptersForSourceKind>("getAdaptersForSourceKind", "resourceKindString"),
            operation<&removeCPPAdapterRegistration>("removeCPPAdapterRegistration", "cppAdapter"),
            operation<&removeAdapterRegistration>("removeAdapterRegistration", "adapterNameOrObject"),
            operation<&clearRegistrationsForSourceKind>(
                "clearRegistrationsForSourceKind", "resourceKindString"),
            operation<&clearAllRegistrations>("clearAllRegistrations", "emptyString"),
            operation<&captureDefaults>("captureDefaults", "emptyString"),
            operation<&restoreDefaults>("restoreDefaults", "emptyString"),
            operation<&getSupportedSourceKinds>("getSupportedSourceKinds", "emptyString"),
            operation<&hasAdapterForSource>("hasAdapterForSource", "sourceString"),
            operation<&hasAdapterForSourceKind>("hasAdapterForSourceKind", "resourceKindString"),
            operation<&getDisplayList>("getDisplayList", "emptyString"),
            operation<&registerPelkorAdapter>(
                "registerPelkorAdapter", "pelkorClassName", "resourceKindString"),
            operation<&getPelkorAdaptersForSourceKind>(
                "getPelkorAdaptersForSourceKind", "resourceKindString"),
            operation<&getAllAdaptersForSourceKind>("getAllAdaptersForSourceKind", "resourceKindString"),
            operation<&removeAdapterRegistrationByName>(
                "removeAdapterRegistrationByName", "adapterName", "isCPPAdapter", "supportedExtensions"),
            operation<&createResourceKind>("createResourceKind", "resourceKindName", "_model").nonPublic());
        // clang-format on
    }
};

} // namespace kx::data::adapter
