// The operations of AdapterManagerV2 that register adapters and ask them about a source.

#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>

#include <qvkx/adapter/current/cpp_adapter_v2.hpp>
#include <qvkx/adapter/script/generic_value_src_adapter.hpp>
#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

#include <algorithm>
#include <iterator>

namespace kx::data::adapter {
namespace {

using Prototypes = std::vector<CPPAdapterV2Ptr>;
using Question = bool (CPPAdapterV2::*)(const std::u16string& source);

Prototypes prototypesFor(const std::u16string& source) {
    return AdapterRegistryV2::getInstance()->getCPPAdapterStaticForSource(source);
}

// Stops at the first yes, so the remaining prototypes are not asked; without prototypes the answer
// is false. The call through the member pointer is virtual and reaches the adapter's override.
bool anyAffirms(const Prototypes& prototypes, Question question, const std::u16string& source) {
    return std::ranges::any_of(
        prototypes, [&](const CPPAdapterV2Ptr& prototype) { return ((*prototype).*question)(source); });
}

// Adapters of both registries share one set of names, though each registry knows only its own.
bool isAdapterNameRegistered(const std::u16string& name) {
    return AdapterRegistryV2::getInstance()->isAdapterRegisteredByName(name) ||
           AdapterRegistry::getInstance()->isAdapterRegisteredByName(name);
}

AdapterConfig configOf(CPPAdapterV2& prototype, const std::u16string& source, const rz::zero::Model& model) {
    AdapterConfig config = AdapterConfig::create(model);
    config->setAdapterName(prototype.getAdapterName());
    config->setSection(prototype.getSectionName());
    config->setSupportsReading(prototype.supportsReading(source));
    config->setSupportsWriting(prototype.supportsWriting(source));
    config->setAdapterType(prototype.getType());
    return config;
}

// The adapter's name serves as the section too. The two checks want places for a status and a
// message, but only their yes or no is kept.
AdapterConfig configOf(const Adapter& older, const std::u16string& source, const rz::zero::Model& model) {
    AdapterDiagnostic ignoredStatus = AdapterDiagnostic::NoDiagnostic;
    std::u16string ignoredMessage;
    AdapterConfig config = AdapterConfig::create(model);
    config->setAdapterName(older->getName());
    config->setSection(older->getName());
    config->setSupportsReading(older->isURIReadable(source, &ignoredStatus, &ignoredMessage));
    config->setSupportsWriting(older->isURIWritable(source, &ignoredStatus, &ignoredMessage));
    config->setAdapterType(older->getType());
    return config;
}

} // namespace

// The newer registry refuses a name only within itself, so the older one has to be checked here.
// Null is tested first, before the adapter is asked for its name.
bool AdapterManagerV2::registerCPPAdapter(const CPPAdapterV2Ptr& adapter) {
    return adapter && !isAdapterNameRegistered(adapter->getAdapterName()) &&
           AdapterRegistryV2::getInstance()->registerCPPAdapter(adapter);
}

// An adapter that is not valid is dropped before it can take a name. A valid one goes the same way
// as a compiled adapter, duplicate check included.
bool AdapterManagerV2::registerValueSrcAdapter(const std::u16string& adapterClassName) {
    const auto adapter = std::make_shared<GenericValueSrcAdapter>(adapterClassName);
    return adapter->isValid() && registerCPPAdapter(adapter);
}

// Reaches just the newer registry: a name known only to the older one gives false.
bool AdapterManagerV2::unregisterAdapterByName(const std::u16string& adapterName) {
    return AdapterRegistryV2::getInstance()->unregisterCPPAdapter(adapterName);
}

// The extension is passed on as given. The newer registry compares it with its dot and without
// regard to case, so ".JSON" finds an adapter that lists ".json", and "JSON" does not.
bool AdapterManagerV2::isExtensionRegistered(const std::u16string& extension) {
    return AdapterRegistry::getInstance()->isAdapterRegisteredByExtension(extension) ||
           AdapterRegistryV2::getInstance()->isAdapterRegisteredByExtension(extension);
}

std::vector<std::u16string> AdapterManagerV2::getAllRegisteredAdapterNames() {
    std::vector<std::u16string> names = AdapterRegistry::getInstance()->getAllAdapterNames();
    std::ranges::move(AdapterRegistryV2::getInstance()->getAllAdapterNames(), std::back_inserter(names));
    // The two lists were simply put one after the other, so the joined one needs sorting.
    std::ranges::sort(names);
    return names;
}

// Where prototypes serve the extension, their word replaces `URIOperations::exists`: an existing
// "a.json" that each of them rejects gives false. Older adapters are not asked.
bool AdapterManagerV2::doesSourceExist(const std::u16string& source) {
    const Prototypes prototypes = prototypesFor(source);
    return prototypes.empty() ? kxid::broker::URIOperations::exists(source)
                              : anyAffirms(prototypes, &CPPAdapterV2::isSourceValid, source);
}

// The older registry is searched only if no prototype says yes.
bool AdapterManagerV2::hasReadingAdapters(const std::u16string& source) {
    return anyAffirms(prototypesFor(source), &CPPAdapterV2::supportsReading, source) ||
           !AdapterRegistry::getInstance()->getAdaptersForReadingURI(source).empty();
}

bool AdapterManagerV2::hasWritingAdapters(const std::u16string& source) {
    return anyAffirms(prototypesFor(source), &CPPAdapterV2::supportsWriting, source) ||
           !AdapterRegistry::getInstance()->getAdaptersForWritingURI(source).empty();
}

// Older adapters come first, then the prototypes in key order. An older one appears only if the
// query for reading returns it, while a prototype that serves the extension appears even if it
// supports neither reading nor writing.
std::vector<AdapterConfig> AdapterManagerV2::getAdapterConfig(const std::u16string& source,
                                                              const rz::zero::Model& tmpModel) {
    // Comes before the transaction, which needs a living model.
    qvkx::requireAlive(tmpModel);
    std::vector<AdapterConfig> configs;
    rz::zero::Transaction transaction = tmpModel->beginTransaction();
    for (const Adapter& older : AdapterRegistry::getInstance()->getAdaptersForReadingURI(source))
        configs.push_back(configOf(older, source, tmpModel));
    for (const CPPAdapterV2Ptr& prototype : prototypesFor(source))
        configs.push_back(configOf(*prototype, source, tmpModel));
    transaction.commit();
    return configs;
}

} // namespace kx::data::adapter
