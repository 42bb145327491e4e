/*
 * Registers the element classes and enumerations of the adapter package and states where some
 * script classes differ from their descriptions. Each specialisation replaces only deviate; the
 * rest of RZ0WrapperInfo stays generic. initializeClass runs it after the operations have been
 * added, so the names to hide must match methods already in the definition. The specialisations
 * have to precede initializePackage, which instantiates the wrappers.
 */
#include <qvkx/bindings/packages/packages.hpp>

#include <qvkx/bindings/frame/wrapper.hpp>
#include <qvkx/model/kx/data/adapter/classes.hpp>

using namespace qvkx::bindings;
using rz::zero::qi::RZ0WrapperInfo;

namespace kx::data::adapter::qi {

using AdapterManagerWrapper = RZ0WrapperInfo<AdapterManager>;
using AdapterManagerV2Wrapper = RZ0WrapperInfo<AdapterManagerV2>;
using AdapterRegistryWrapper = RZ0WrapperInfo<AdapterRegistry>;
using CPPAdapterWrapper = RZ0WrapperInfo<CPPAdapter>;
using BRELAdapterWrapper = RZ0WrapperInfo<BRELAdapter>;

} // namespace kx::data::adapter::qi

template <>
void kx::data::adapter::qi::AdapterManagerWrapper::deviate(ElementClassDefinition& definition) {
    // Hidden methods stay in the definition and keep their bodies; only the flag changes.
    definition.hide({"registerPelkorAdapter", "getPelkorAdaptersForSourceKind", "getAllAdaptersForSourceKind",
                     "removeAdapterRegistrationByName"});
}

template <>
void kx::data::adapter::qi::AdapterManagerV2Wrapper::deviate(ElementClassDefinition& definition) {
    definition.hide({"unregisterAdapterByName", "registerValueSrcAdapter", "isExtensionRegistered",
                     "getAllRegisteredAdapterNames", "getAllOpenedAdapterNamesWithSection",
                     "closeAdapterbyNamesWithSection"});
}

template <>
void kx::data::adapter::qi::AdapterRegistryWrapper::deviate(ElementClassDefinition& definition) {
    // A call that leaves the last input out passes the function a zero value of that type.
    definition.makeLastInputOptional("addRegistration");
}

template <>
void kx::data::adapter::qi::CPPAdapterWrapper::deviate(ElementClassDefinition& definition) {
    // The copies are appended after the class's own methods and take this class as their object.
    definition.redeclareAll();
}

template <>
void kx::data::adapter::qi::BRELAdapterWrapper::deviate(ElementClassDefinition& definition) {
    definition.redeclareAll();
}

void kx_data_adapterPackage::initializePackage(brel::COSPackage& package) {
    registerWrapperClasses<RZ0WrapperInfo>(package, kx::data::adapter::Classes());
    registerWrapperClasses<rz::zero::qi::RZ0EnumInfo>(package, kx::data::adapter::Enumerations());
}
