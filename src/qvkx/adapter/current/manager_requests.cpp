// The operations of AdapterManagerV2 that open, read, write and close a source. Each request holds its
// adapter to the end, since the adapter can close the source under it.

#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>

#include <qvkx/adapter/current/cpp_adapter_v2.hpp>
#include <qvkx/adapter/older/fallback.hpp>
#include <qvkx/framework/messages.hpp>
#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>

#include <qvkx_host/values/workspace.hpp>

namespace kx::data::adapter {
namespace {

namespace fallback = qvkx::fallback;

/// Null unless a compiled adapter is open on the source for the section.
CPPAdapterV2Ptr findOpenAdapter(const std::u16string& source, const std::u16string& section) {
    return AdapterCacheV2::getInstance()->findOpen(source, section);
}

/// Checks a request's arguments, and makes its outcome, which starts as a success.
AdapterError beginRequest(const DataContainer& cache, const rz::zero::Model& tmpModel) {
    qvkx::requireAlive(cache);
    qvkx::requireAlive(tmpModel);
    return AdapterError::create(tmpModel);
}

void reportUnsupported(const AdapterError& error, const std::u16string& source) {
    error->setError(AdapterDiagnostic::Unsupported, {}, {}, source);
}

void reportNoData(const AdapterError& error, const std::u16string& source) {
    const auto message = fl::i18n::MessageCatalog::get_message(kx_data_adapter::messages::NoDataToWrite());
    error->setError(AdapterDiagnostic::GenericFailure, message, {}, source);
}

// Scripts cannot give a container its workspaces, so a read does.

WorkspacePtr provideDataCache(const DataContainer& cache) {
    if (!cache->getDataCache())
        cache->setDataCache(inCreateWorkspace(DataContainer::initialWorkspaceSize));
    return cache->getDataCache();
}

WorkspacePtr provideConditionalCache(const DataContainer& cache) {
    if (!cache->getConditionalCache())
        cache->setConditionalCache(inCreateWorkspace(DataContainer::initialWorkspaceSize));
    return cache->getConditionalCache();
}

void renewConditionControls(const DataContainer& cache, CPPAdapterV2& adapter) {
    auto& controls = cache->getConditionControlsMutable();
    if (!controls.empty())
        controls.clear();
    if (adapter.hasVariants())
        for (std::u16string& name : adapter.getVariantControls())
            controls.push_back(std::move(name));
}

} // namespace

bool AdapterManagerV2::openSource(const std::u16string& source, const std::u16string& section,
                                  const boost::uuids::uuid&) {
    return AdapterCacheV2::getInstance()->open(source, section, [&]() -> CPPAdapterV2Ptr {
        const AdapterRegistryV2 registry = AdapterRegistryV2::getInstance();
        const CPPAdapterV2Ptr prototype = registry->findPrototype(source, section);
        return prototype ? registry->getNewCPPAdapter(prototype->getAdapterName()) : nullptr;
    });
}

bool AdapterManagerV2::closeSource(const std::u16string& source, const std::u16string& section,
                                   const boost::uuids::uuid&) {
    return AdapterCacheV2::getInstance()->close(source, section);
}

bool AdapterManagerV2::closeAdapterbyNamesWithSection(const std::u16string& adapterNameAndSection) {
    return AdapterCacheV2::getInstance()->removeCPPAdapterFromCache(adapterNameAndSection);
}

std::vector<std::u16string> AdapterManagerV2::getAllOpenedAdapterNamesWithSection() {
    return AdapterCacheV2::getInstance()->getAllAdapterQualifiers();
}

AdapterError AdapterManagerV2::getData(const std::u16string& source, const std::u16string& section,
                                       const DataContainer& cache, const std::u16string& prevChecksum,
                                       const rz::zero::Model& tmpModel) {
    AdapterError error = beginRequest(cache, tmpModel);
    if (const CPPAdapterV2Ptr adapter = findOpenAdapter(source, section)) {
        adapter->getData(provideDataCache(cache), cache->getMetaDataCacheMutable(), prevChecksum, error);
        if (error->getId() == AdapterDiagnostic::NoDiagnostic)
            renewConditionControls(cache, *adapter);
    } else if (const Adapter older = fallback::findReader(source, section)) {
        fallback::read(older, source, *provideDataCache(cache), error);
        cache->getConditionControlsMutable().clear();
    } else {
        reportUnsupported(error, source);
    }
    return error;
}

AdapterError AdapterManagerV2::getConditionalData(const std::u16string& source, const std::u16string& section,
                                                  const DataContainer& cache,
                                                  const ConditionControlChangeReport& cccr,
                                                  const std::u16string& prevChecksum,
                                                  const rz::zero::Model& tmpModel) {
    AdapterError error = beginRequest(cache, tmpModel);
    if (const CPPAdapterV2Ptr adapter = findOpenAdapter(source, section))
        adapter->getConditionalData(provideConditionalCache(cache), cccr, prevChecksum, error);
    else
        reportUnsupported(error, source);
    return error;
}

AdapterError AdapterManagerV2::writeData(const std::u16string& source, const std::u16string& section,
                                         const DataContainer& cache, const ChangeReport& diff,
                                         const rz::zero::Model& tmpModel) {
    AdapterError error = beginRequest(cache, tmpModel);
    const WorkspacePtr data = cache->getDataCache();
    const WorkspacePtr conditionalData = cache->getConditionalCache();
    if (!data)
        reportNoData(error, source);
    else if (const CPPAdapterV2Ptr adapter = findOpenAdapter(source, section))
        adapter->writeData(data, conditionalData, cache->getMetaDataCacheMutable(), diff, error);
    else if (const Adapter older = fallback::findWriter(source, section))
        fallback::write(older, source, *data, error);
    else
        reportUnsupported(error, source);
    return error;
}

std::u16string AdapterManagerV2::getChecksum(const std::u16string& source, const std::u16string& section) {
    if (const CPPAdapterV2Ptr adapter = findOpenAdapter(source, section))
        return adapter->getCurrentChecksum();
    if (const Adapter older = fallback::findReader(source, section))
        return older->getCheckSumURI(source);
    return {};
}

std::vector<std::u16string> AdapterManagerV2::getExternalSources(const std::u16string& source,
                                                                 const std::u16string& section) {
    if (const CPPAdapterV2Ptr adapter = findOpenAdapter(source, section))
        return adapter->getExternalSources();
    if (const Adapter older = fallback::findReader(source, section))
        return older->getURIToExternalSources(source);
    return {};
}

} // namespace kx::data::adapter
