#pragma once

#include <qvkx_host/model/meta/registry.hpp>

#include <functional>

namespace rz::zero::meta {

/// The services with which a library makes its metamodel. Each creates one element in the registry's model,
/// as yet without an owner; the nil uuid stands for a fresh one.
class AbstractMetaPackage {
public:
    using Uuid = boost::uuids::uuid;

    /// The URI of the host's own root package, which every metamodel imports.
    static constexpr std::u16string_view hostPackageUri = u"http://schema.qvkx.example/rz0/meta/19700101";

    explicit AbstractMetaPackage(MetaRegistry& registry = *MetaRegistry::getInstance())
        : m_registry(registry) {}

    /// Builds and registers one metamodel, under the registry's mutex and with its model thawed. An earlier
    /// one with this uuid is destroyed first, for good. `populate` then fills the new root package in one
    /// transaction, so that nothing of it stays if it throws. The other services are for `populate` to call.
    /// Until the build ends, the elements that it makes keep no undo of their changes, since they die with
    /// it: a transaction that `populate` abandons takes back only what it did to older elements.
    void buildRootPackage(const Uuid& uuid, std::u16string uri,
                          const std::function<void(const Package&)>& populate);

    Package createPackage(std::u16string name, std::u16string uri, const Uuid& uuid = {});
    Class createClass(std::u16string name, bool isAbstract, const Uuid& uuid);
    Property createProperty(std::u16string name, ValueFlags flags, bool isComposite, const Uuid& uuid);
    Operation createOperation(std::u16string name, const Uuid& uuid);
    Argument createArgument(std::u16string name, const Uuid& uuid);
    PrimitiveType createPrimitiveType(std::u16string name, const Uuid& uuid);
    Enum createEnum(std::u16string name, const Uuid& uuid);
    EnumLiteral createEnumLiteral(std::u16string name, std::int32_t value, const Uuid& uuid);

    void setPropertyIndex(const Property& property, std::size_t index);
    void setInvoker(const Operation& operation, std::unique_ptr<AbstractMethodInvoker> invoker);

protected:
    void registerRootPackage(const Package& root);
    void unregisterRootPackage(const std::u16string& uri);

private:
    /// Makes the root package and calls `populate`. What they make is unfinished until this returns or
    /// throws, and so ahead of the end of the transaction.
    Package makeUnfinished(const Uuid& uuid, std::u16string uri,
                           const std::function<void(const Package&)>& populate);

    template <class Handle>
    Handle createNamed(std::u16string name, const Uuid& uuid);

    MetaRegistry& m_registry;
    std::vector<NamedElement>* m_building = nullptr; ///< what the running build has made
};

} // namespace rz::zero::meta
