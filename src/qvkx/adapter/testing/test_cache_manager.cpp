/*
 * Keeps, for each connected source and section, a container of variables that callers can read,
 * change, refresh and save through the adapter manager. The containers hang on pairs in a map
 * whose key is the qualifier that the adapter cache gives a source and section. A connection has
 * to be opened first, which makes the pair; the other operations on a source look that pair up
 * again and answer false, null or nothing when there is none. Changed variables stay in the
 * container until a save hands them to the adapter.
 */
#include <qvkx/model/kx/data/adapter/test_cache_manager.hpp>

#include <qvkx/adapter/testing/test_v2_adapter.hpp>
#include <qvkx/framework/messages.hpp>
#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>

#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/array.hpp>
#include <qvkx_host/values/workspace.hpp>

namespace kx::data::adapter {
namespace {

using qvkx::host::ArrayPtr;
using rz::zero::Model;

/// The manager keeps an adapter whose `open` fails or throws. This lets go of it, unless the source was open
/// before, and so is another caller's.
bool openCleanly(const std::u16string& source, const std::u16string& section) {
    // Has to be asked before `openSource`, after which the source may be found whoever opened it.
    const bool wasOpen = AdapterCacheV2::getInstance()->findOpen(source, section) != nullptr;
    const auto undo = [&] {
        if (!wasOpen)
            AdapterManagerV2::closeSource(source, section);
    };
    try {
        if (AdapterManagerV2::openSource(source, section))
            return true;
    } catch (...) {
        undo();
        throw;
    }
    undo();
    return false;
}

// The two caches are separate workspaces, so one name can have an ordinary and a conditional value
// at the same time.
DataContainer createContainer(const Model& model) {
    DataContainer container = DataContainer::create(model);
    container->setDataCache(inCreateWorkspace(DataContainer::initialWorkspaceSize));
    container->setConditionalCache(inCreateWorkspace(DataContainer::initialWorkspaceSize));
    return container;
}

// The deep copy keeps the caller's array apart from the cache, which a later refresh or close
// clears.
ArrayPtr copyOfVariable(const WorkspacePtr& workspace, const std::u16string& name) {
    return vqCreateDeepCopy(inGetValueFromWorkspace(workspace.get(), fl::i18n::toUtf8(name)).get());
}

} // namespace

// Tolerates a pair without a container, and a container without a data cache. The conditional
// cache is left as it is.
void TestSourceWorkspacePair::Impl::clearDataCache() {
    if (const DataContainer container = getCacheObject(); container && container->getDataCache())
        inClearArraysInDesiredWS(container->getDataCache().get());
}

TestSourceWorkspacePair TestCacheManager::Impl::findPair(const std::u16string& source,
                                                         const std::u16string& section) const {
    const std::u16string key = AdapterCacheV2::qualifierOf(source, section);
    const TestSourceWorkspacePair pair = getWksMap()[key];
    // A pair that does not record what it was opened for is found by its key alone.
    if (!pair || !pair->m_openedFor)
        return pair;
    const auto& [openedSource, openedSection] = *pair->m_openedFor;
    // Different names can share a key. As long as the recorded names still lead to this key, only
    // exactly those names find the pair, so nobody reads or closes the connection of another
    // source. If the recorded names now lead to a different key, comparing them would tell
    // nothing, and the key decides.
    const bool keepsItsKey = AdapterCacheV2::qualifierOf(openedSource, openedSection) == key;
    if (keepsItsKey && (openedSource != source || openedSection != section))
        return {};
    return pair;
}

// False means that the source does not exist, has no reading adapter or could not be opened. A key
// that is already in the map is reported as an exception instead, even if it was another source
// that took it.
bool TestCacheManager::Impl::openConnection(const std::u16string& source, const std::u16string& section) {
    if (!AdapterManagerV2::doesSourceExist(source) || !AdapterManagerV2::hasReadingAdapters(source))
        return false;
    const std::u16string key = AdapterCacheV2::qualifierOf(source, section);
    if (getWksMap()[key])
        rz::zero::reportException(rz0::messages::UniquenessConstraint());

    // Opening comes last, as the one step that the transaction cannot undo. Older adapters need none.
    rz::zero::Transaction transaction = beginChange();
    const TestSourceWorkspacePair pair = TestSourceWorkspacePair::create(getModel());
    pair->setSourceSection(key);
    pair->m_openedFor.emplace(source, section);
    pair->setCacheObject(createContainer(getModel()));
    getWksMapMutable().insert(pair);
    // Returning or throwing here leaves the transaction uncommitted, so the new pair disappears
    // from the map again.
    if (AdapterRegistryV2::getInstance()->findPrototype(source, section) && !openCleanly(source, section))
        return false;
    transaction.commit();
    return true;
}

bool TestCacheManager::Impl::refreshData(const std::u16string& source, const std::u16string& section) {
    using enum AdapterDiagnostic;
    const TestSourceWorkspacePair pair = findPair(source, section);
    if (!pair)
        return false;
    // Clearing first drops variables that the source no longer has. It also means that a read that
    // fails does not bring the earlier values back.
    pair->clearDataCache();

    const DataContainer container = pair->getCacheObject();
    const Model scratch = Model::createTransientModel();
    if (AdapterManagerV2::getData(source, section, container, {}, scratch)->getId() != NoDiagnostic)
        return false;
    // Without condition controls there is nothing conditional to ask for, and the refresh is
    // complete.
    if (container->getConditionControls().empty())
        return true;

    const auto report = ConditionControlChangeReport::create(scratch);
    const AdapterError error =
        AdapterManagerV2::getConditionalData(source, section, container, report, {}, scratch);
    // An adapter may have no support for conditional data. The ordinary data has arrived by now,
    // so that answer does not fail the refresh.
    return error->getId() == NoDiagnostic || error->getId() == Unsupported;
}

bool TestCacheManager::Impl::closeConnection(const std::u16string& source, const std::u16string& section) {
    const TestSourceWorkspacePair pair = findPair(source, section);
    if (!pair)
        return false;
    // The container is reached through the pair, so it has to be cleared before the pair is
    // destroyed.
    pair->clearDataCache();
    pair->destroy();
    AdapterManagerV2::closeSource(source, section);
    return true;
}

ArrayPtr TestCacheManager::Impl::getItem(const std::u16string& source, const std::u16string& section,
                                         const std::u16string& varName) const {
    const TestSourceWorkspacePair pair = findPair(source, section);
    return pair ? copyOfVariable(pair->getCacheObject()->getDataCache(), varName) : nullptr;
}

ArrayPtr TestCacheManager::Impl::getConditionalItem(const std::u16string& source,
                                                    const std::u16string& section,
                                                    const std::u16string& varName) const {
    const TestSourceWorkspacePair pair = findPair(source, section);
    return pair ? copyOfVariable(pair->getCacheObject()->getConditionalCache(), varName) : nullptr;
}

void TestCacheManager::Impl::putItem(const std::u16string& source, const std::u16string& section,
                                     const std::u16string& varName, const vqArray* item) {
    // Changes the cached variable only, and does nothing without a connection.
    if (const TestSourceWorkspacePair pair = findPair(source, section))
        inAssignInDesiredWS(item, fl::i18n::toUtf8(varName), pair->getCacheObject()->getDataCache().get());
}

bool TestCacheManager::Impl::save(const std::u16string& source, const std::u16string& section) const {
    const TestSourceWorkspacePair pair = findPair(source, section);
    if (!pair)
        return false;
    const Model scratch = Model::createTransientModel();
    const AdapterError error = AdapterManagerV2::writeData(source, section, pair->getCacheObject(),
                                                           ChangeReport::create(scratch), scratch);
    // Stricter than a refresh: here `Unsupported` counts as a failure too.
    return error->getId() == AdapterDiagnostic::NoDiagnostic;
}

void TestCacheManager::Impl::registerTestAdapter(const std::u16string&) const {
    AdapterRegistryV2::getInstance()->registerCPPAdapter(std::make_shared<TestV2Adapter>());
}

void TestCacheManager::Impl::unregisterTestAdapter(const std::u16string&) const {
    // The name comes from a temporary adapter, so asking for it adds nothing to the counts of the
    // registered one.
    AdapterRegistryV2::getInstance()->unregisterCPPAdapter(TestV2Adapter().getAdapterName());
}

} // namespace kx::data::adapter
