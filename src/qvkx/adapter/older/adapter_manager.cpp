#include <qvkx/model/kx/data/adapter/adapter_manager.hpp>

#include <qvkx/adapter/older/dictionary_adapter.hpp>
#include <qvkx/adapter/older/roster.hpp>
#include <qvkx/adapter/sources/resource_kinds.hpp>
#include <qvkx/framework/messages.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>
#include <qvkx/model/kx/data/adapter/brel_adapter.hpp>
#include <qvkx/model/kx/data/adapter/cpp_adapter.hpp>

#include <qvkx_host/script/class.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace kx::data::adapter {
namespace {

using kxid::broker::ResourceKind;
using qvkx::host::baseAdapterClassName;
using rz::zero::Model;

/// Allows the kind and, unless it has an adapter of this name, registers the one that `builder` makes.
template <class Builder>
void registerUnlessTaken(const std::u16string& kindName, const std::u16string& name, Builder& builder,
                         bool addToDefaults) {
    const AdapterRegistry registry = AdapterRegistry::getInstance();
    registry->addResourceKind(kindName);
    const Model scratch = Model::createTransientModel();
    const ResourceKind kind = AdapterManager::createResourceKind(kindName, scratch);
    if (findByName(registry->getAdapters(kind), name))
        return;

    // The registry asks for names again, and an adapter that throws then must not strand the new element.
    rz::zero::Transaction transaction = registry->beginChange();
    registry->addRegistration(kind, builder.create(), addToDefaults);
    transaction.commit();
}

Model registryModel() {
    return AdapterRegistry::getInstance()->getModel();
}

bool isScriptAdapter(const vqArray* value) {
    return vqIsA(value, baseAdapterClassName) && !vqIsEmpty(value);
}

/// Of the first object, which may be more derived than the array.
std::u16string classNameOf(const vqArray* objects) {
    return fl::i18n::toUtf16(omGetArrayElement(objects, 0)->objectClass().name());
}

std::vector<std::u16string> kindsDeclaredBy(const std::u16string& className) {
    const Model scratch = Model::createTransientModel();
    return BRELAdapter::Builder(scratch).setBRELClassName(className).create()->getSupportedExtensions();
}

template <class Kind>
std::vector<Kind> adaptersOfClass(const std::u16string& resourceKind) {
    std::vector<Kind> adapters;
    for (const Adapter& adapter : AdapterManager::getAllAdaptersForSourceKind(resourceKind))
        if (Kind match = Kind::cast(adapter))
            adapters.push_back(std::move(match));
    return adapters;
}

} // namespace

ResourceKind AdapterManager::createResourceKind(const std::u16string& resourceKindName, const Model& model) {
    return qvkx::resource_kinds::create(resourceKindName, model);
}

// Registration

void AdapterManager::registerCPPAdapter(const DictAdapterPtr& cppAdapter, bool addToDefaults) {
    if (!cppAdapter)
        return;
    for (const std::u16string& kind : cppAdapter->getSupportedExtensions())
        registerUnlessTaken(kind, cppAdapter->getName(),
                            CPPAdapter::Builder(registryModel()).setAdapterPtr(cppAdapter), addToDefaults);
}

void AdapterManager::registerPelkorAdapter(const std::u16string& pelkorClassName,
                                           const std::u16string& resourceKindString) {
    registerUnlessTaken(resourceKindString, pelkorClassName,
                        BRELAdapter::Builder(registryModel()).setBRELClassName(pelkorClassName), false);
}

void AdapterManager::registerAdapter(const vqArray* adapterObject) {
    if (!isScriptAdapter(adapterObject))
        rz::zero::reportException(kxid::messages::WrongSuperclassRegisterAdapter(baseAdapterClassName));
    const std::u16string className = classNameOf(adapterObject);
    for (const std::u16string& kind : kindsDeclaredBy(className))
        registerPelkorAdapter(className, kind);
}

// Removal

void AdapterManager::removeCPPAdapterRegistration(const DictAdapterPtr& cppAdapter) {
    if (cppAdapter)
        removeAdapterRegistrationByName(cppAdapter->getName(), true, cppAdapter->getSupportedExtensions());
}

void AdapterManager::removeAdapterRegistration(const vqArray* adapterNameOrObject) {
    if (kxsvIsStringScalar(adapterNameOrObject)) {
        removeAdapterRegistrationByName(vqArrayToString_UTF16(adapterNameOrObject), true, {});
    } else if (isScriptAdapter(adapterNameOrObject)) {
        const std::u16string className = classNameOf(adapterNameOrObject);
        removeAdapterRegistrationByName(className, false, kindsDeclaredBy(className));
    } else {
        rz::zero::reportException(
            kxid::messages::WrongSuperclassOrTypeRemoveAdapterRegistration(baseAdapterClassName));
    }
}

void AdapterManager::removeAdapterRegistrationByName(const std::u16string& adapterName, bool isCPPAdapter,
                                                     const Texts& supportedExtensions) {
    AdapterRegistry::getInstance()->removeAdapterRegistrationByNameAndType(adapterName, isCPPAdapter,
                                                                           supportedExtensions);
}

void AdapterManager::clearRegistrationsForSourceKind(const std::u16string& resourceKindString) {
    const Model scratch = Model::createTransientModel();
    if (const ResourceKind kind = createResourceKind(resourceKindString, scratch))
        AdapterRegistry::getInstance()->clearRegistration(kind);
}

void AdapterManager::clearAllRegistrations(const std::u16string&) {
    AdapterRegistry::getInstance()->clearAllRegistration();
}

// Defaults

void AdapterManager::captureDefaults(const std::u16string&) {
    AdapterRegistry::getInstance()->captureDefaults();
}

void AdapterManager::restoreDefaults(const std::u16string&) {
    AdapterRegistry::getInstance()->restoreDefaults();
}

// Questions

auto AdapterManager::getSupportedSourceKinds(const std::u16string&) -> Texts {
    return AdapterRegistry::getInstance()->getSupportedExtensions();
}

auto AdapterManager::getDisplayList(const std::u16string&) -> Texts {
    return AdapterRegistry::getInstance()->getDisplayList();
}

bool AdapterManager::hasAdapterForSource(const std::u16string& sourceString) {
    return hasAdapterForSourceKind(qvkx::resource_kinds::of(sourceString));
}

bool AdapterManager::hasAdapterForSourceKind(const std::u16string& resourceKindString) {
    return !getAllAdaptersForSourceKind(resourceKindString).empty();
}

std::vector<Adapter> AdapterManager::getAllAdaptersForSourceKind(const std::u16string& resourceKindString) {
    const Model scratch = Model::createTransientModel();
    return AdapterRegistry::getInstance()->getAdapters(createResourceKind(resourceKindString, scratch));
}

std::vector<DictAdapterPtr>
AdapterManager::Impl::getCPPAdaptersForSourceKind(const std::u16string& resourceKindString) const {
    std::vector<DictAdapterPtr> compiled;
    for (const CPPAdapter& adapter : adaptersOfClass<CPPAdapter>(resourceKindString))
        compiled.push_back(adapter->getAdapterPtr());
    return compiled;
}

auto AdapterManager::getPelkorAdaptersForSourceKind(const std::u16string& resourceKindString) -> Texts {
    Texts classNames;
    for (const BRELAdapter& adapter : adaptersOfClass<BRELAdapter>(resourceKindString))
        classNames.push_back(adapter->getBRELClassName());
    return classNames;
}

qvkx::host::ArrayPtr AdapterManager::getAdaptersForSourceKind(const std::u16string& resourceKindString) {
    const std::vector<BRELAdapter> adapters = adaptersOfClass<BRELAdapter>(resourceKindString);
    auto objects = omCreateBRELMatrix(adapters.size(), 1, brel::COSClass::require(baseAdapterClassName));
    for (std::size_t i = 0; i < adapters.size(); ++i)
        omSetArrayElement(objects.get(), i,
                          omGetArrayElement(adapters[i]->getPELKORObjectInVqArray().get(), 0));
    omSetClassOfHeterogeneousArray(objects.get());
    return objects;
}

} // namespace kx::data::adapter
