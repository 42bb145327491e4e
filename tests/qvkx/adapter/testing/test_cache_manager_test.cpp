/*
 * Opens, fills, saves, refreshes and closes test connections through a TestCacheManager, and
 * checks what is left behind when a step fails. A connection is filed in the manager's map under
 * the key source + "::" + section, while the adapter instance behind it is listed separately by
 * AdapterManagerV2. Tests therefore look at both places, and often at the number of elements in
 * the model. The list of AdapterManagerV2 is reached through static functions and does not belong
 * to the fixture, so whatever a test opens has to be closed again. The fixture closes one pair,
 * the one that its source and section name when the test ends.
 */
#include <qvkx/model/kx/data/adapter/test_cache_manager.hpp>

#include <qvkx/adapter/script/diagnostic_struct.hpp>
#include <qvkx/adapter/testing/test_v2_adapter.hpp>
#include <qvkx/framework/messages.hpp>
#include <qvkx/model/kx/data/adapter/adapter_manager.hpp>

#include <testing/errors.hpp>
#include <testing/fake_script_adapter.hpp>
#include <testing/fake_value_source.hpp>
#include <testing/script_values.hpp>
#include <testing/temporary_folder.hpp>

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace kx::data::adapter;
using namespace qvkx::host;
using namespace qvkx::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Has condition controls, and reports what a test chooses when it is asked for their data.
struct ConditionalAdapter : TestV2Adapter {
    // Keeps a reference to the caller's variable and no copy, so a test can change the outcome
    // while the adapter is registered and open. That variable must be alive whenever
    // getConditionalData runs.
    explicit ConditionalAdapter(const AdapterDiagnostic& outcome) : outcome(outcome) {}

    // Passes the same reference on, so a new instance follows later changes of the test's variable
    // too.
    CPPAdapterV2* newInstance() override { return new ConditionalAdapter(outcome); }
    // Returns true whatever the outcome is, so a refresh that fails does so because of the
    // diagnostic stored in the error and not because of the return value.
    bool getConditionalData(const WorkspacePtr&, const ConditionControlChangeReport&, const std::u16string&,
                            AdapterError& error) override {
        error->setError(outcome, {}, {}, {});
        return true;
    }

    const AdapterDiagnostic& outcome;
};

// Holds one manager in one model. Tests that need another source or section assign the members
// before they open it, because the destructor reads them.
class TestCache : public testing::Test {
protected:
    // Runs even when an ASSERT ended the test early. The result of closing is ignored, since a
    // test may have closed its connection itself or never opened one. The connection goes before
    // the adapter is unregistered.
    ~TestCache() override {
        cache->closeConnection(source, section);
        cache->unregisterTestAdapter(u"");
    }

    static std::vector<std::u16string> openSources() {
        return AdapterManagerV2::getAllOpenedAdapterNamesWithSection();
    }

    /// Every operation for the pair answers false or nothing, as for a source that is not open.
    void expectNoConnection(const std::u16string& pairSource, const std::u16string& pairSection) const {
        // The put comes first so that the read below would find the item if the put had reached a
        // connection.
        cache->putItem(pairSource, pairSection, u"open", number(8).get());
        EXPECT_FALSE(cache->getItem(pairSource, pairSection, u"open"));
        EXPECT_FALSE(cache->getConditionalItem(pairSource, pairSection, u"VariantData"));
        EXPECT_FALSE(cache->refreshData(pairSource, pairSection));
        EXPECT_FALSE(cache->save(pairSource, pairSection));
        EXPECT_FALSE(cache->closeConnection(pairSource, pairSection));
    }

    std::u16string source = u"x.test";
    std::u16string section = u"TestV2Section";
    // Must stay declared before the cache: members are initialized in the order of declaration,
    // and the cache is created in this model.
    const rz::zero::Model model = rz::zero::Model::create();
    const TestCacheManager cache = TestCacheManager::create(model);
};

TEST_F(TestCache, DrivesTheTestAdapterFromOpeningToClosing) {
    // With no adapter registered for the section, opening answers false and does not raise.
    EXPECT_FALSE(cache->openConnection(source, section));
    cache->registerTestAdapter(u"");
    ASSERT_TRUE(cache->openConnection(source, section));
    // Counted once the connection exists, so the comparison further down shows that putting,
    // saving and refreshing add no elements.
    const std::size_t elements = model->size();
    // A second open of the same pair raises, unlike an open that finds no adapter, which answers
    // false.
    EXPECT_RAISES(cache->openConnection(source, section), rz0::messages::UniquenessConstraint);

    cache->putItem(source, section, u"mine", number(7).get());
    EXPECT_TRUE(vqIsEqual(cache->getItem(source, section, u"mine").get(), number(7).get()));
    EXPECT_TRUE(cache->save(source, section));
    // Refreshing replaces the cached items with what the adapter delivers. The test adapter does
    // not deliver "mine", so the item is gone although it was saved.
    ASSERT_TRUE(cache->refreshData(source, section));
    EXPECT_FALSE(cache->getItem(source, section, u"mine"));
    // One open, one save and one refresh have happened by now, and each of these items reads 1.
    for (const char16_t* operation : {u"open", u"writeData", u"getData"})
        EXPECT_EQ(vqGetScalar(cache->getItem(source, section, operation).get()), 1);
    EXPECT_EQ(vqGetScalar(cache->getConditionalItem(source, section, u"VariantData").get()), 10);
    EXPECT_EQ(model->size(), elements);

    EXPECT_TRUE(cache->closeConnection(source, section));
    EXPECT_THAT(openSources(), IsEmpty());
    expectNoConnection(source, section);

    cache->unregisterTestAdapter(u"");
    EXPECT_FALSE(AdapterManagerV2::hasReadingAdapters(source));
}

// Splits one key in two ways: "x.test::y.test" with "TestV2Section" and "x.test" with
// "y.test::TestV2Section" both join to "x.test::y.test::TestV2Section".
TEST_F(TestCache, PairsThatJoinToOneKeyAreNeverConfused) {
    cache->registerTestAdapter(u"");
    source = u"x.test::y.test";
    ASSERT_TRUE(cache->openConnection(source, section));
    cache->putItem(source, section, u"mine", number(7).get());
    const std::size_t elements = model->size();

    const std::u16string other = u"x.test", otherSection = u"y.test::" + section;
    // The key is taken, so the open is refused, and the unchanged model size shows that the
    // attempt left no element. Operations for the other pair must not reach the first pair's
    // connection either.
    EXPECT_RAISES(cache->openConnection(other, otherSection), rz0::messages::UniquenessConstraint);
    EXPECT_EQ(model->size(), elements);
    expectNoConnection(other, otherSection);

    EXPECT_TRUE(vqIsEqual(cache->getItem(source, section, u"mine").get(), number(7).get()));
    EXPECT_THAT(openSources(), ElementsAre(source + u"::" + section));
    EXPECT_TRUE(cache->refreshData(source, section));
}

TEST_F(TestCache, ARenamedConnectionServesItsNewKey) {
    cache->registerTestAdapter(u"");
    ASSERT_TRUE(cache->openConnection(source, section));
    // Fetched before the renaming, because the old key no longer finds it afterwards.
    const TestSourceWorkspacePair pair = cache->getWksMap()[source + u"::" + section];
    const std::u16string joined = u"y.test::z.test", split = u"y.test", rest = u"z.test::" + section;
    // The new key "y.test::z.test::TestV2Section" can be read as (joined, section) or as (split,
    // rest), and the calls below use both readings for the same connection.
    pair->setSourceSection(joined + u"::" + section);
    expectNoConnection(source, section);

    cache->putItem(split, rest, u"mine", number(7).get());
    EXPECT_TRUE(vqIsEqual(cache->getItem(joined, section, u"mine").get(), number(7).get()));
    // openConnection opened an adapter for the old name only. Putting and getting items worked
    // without one for the new name; it is opened here, ahead of the save and the refresh.
    EXPECT_TRUE(AdapterManagerV2::openSource(joined, section));
    EXPECT_TRUE(cache->save(joined, section));
    EXPECT_TRUE(cache->refreshData(joined, section));
    EXPECT_EQ(vqGetScalar(cache->getItem(split, rest, u"writeData").get()), 1);
    EXPECT_EQ(vqGetScalar(cache->getConditionalItem(split, rest, u"VariantData").get()), 10);
    // Closed by hand, because the destructor closes only the pair in source and section.
    AdapterManagerV2::closeSource(joined, section);

    pair->setSourceSection(source + u"::" + section);
    EXPECT_TRUE(cache->refreshData(source, section)) << "under its own key, it serves its own pair";
}

// However a caller files it, the connection serves both pairs that join to its key, and counts as connected.
TEST_F(TestCache, AConnectionFiledByACallerServesItsKey) {
    cache->registerTestAdapter(u"");
    source = u"x.test::y.test";
    const std::u16string key = source + u"::" + section, split = u"x.test", rest = u"y.test::" + section;
    // Returns the pair so that each way of filing can end in one expression and the loop can watch
    // the handle.
    const auto insert = [&](const TestSourceWorkspacePair& pair) {
        cache->getWksMapMutable().insert(pair);
        return pair;
    };
    using Filing = std::function<TestSourceWorkspacePair(const DataContainer&)>;
    // Three ways to file a connection: fill a pair and insert it, let the manager create it from a
    // builder, or create it from a builder and insert it.
    const Filing filings[] = {
        [&](const DataContainer& container) {
            const auto pair = TestSourceWorkspacePair::create(model);
            pair->setSourceSection(key);
            pair->setCacheObject(container);
            return insert(pair);
        },
        [&](const DataContainer& container) {
            return cache->createIntoWksMap(
                TestSourceWorkspacePair::Builder().setSourceSection(key).setCacheObject(container));
        },
        [&](const DataContainer& container) {
            return insert(TestSourceWorkspacePair::Builder(model)
                              .setSourceSection(key)
                              .setCacheObject(container)
                              .create());
        }};
    for (const Filing& file : filings) {
        // Filing a pair by hand opens no adapter, so the source is opened separately in each
        // round.
        ASSERT_TRUE(AdapterManagerV2::openSource(source, section));
        const DataContainer container = DataContainer::create(model);
        container->setDataCache(inCreateWorkspace(1));
        container->setConditionalCache(inCreateWorkspace(1));
        const TestSourceWorkspacePair pair = file(container);

        cache->putItem(source, section, u"mine", number(7).get());
        EXPECT_TRUE(vqIsEqual(cache->getItem(source, section, u"mine").get(), number(7).get()));
        EXPECT_TRUE(cache->save(source, section));
        ASSERT_TRUE(cache->refreshData(source, section));
        EXPECT_EQ(vqGetScalar(cache->getItem(source, section, u"getData").get()), 1);
        EXPECT_EQ(vqGetScalar(cache->getConditionalItem(source, section, u"VariantData").get()), 10);
        EXPECT_RAISES(cache->openConnection(source, section), rz0::messages::UniquenessConstraint);
        // Written through the split pair and read through the whole one, which shows that both
        // reach one cache.
        cache->putItem(split, rest, u"other", number(8).get());
        EXPECT_TRUE(vqIsEqual(cache->getItem(source, section, u"other").get(), number(8).get()));

        // Closing through the split pair removes the connection and invalidates its handle, but
        // the adapter stays open under (source, section). It is closed below so that the next
        // round starts with nothing open.
        EXPECT_TRUE(cache->closeConnection(split, rest));
        EXPECT_FALSE(pair);
        EXPECT_THAT(openSources(), ElementsAre(key)) << "openSource made it for (source, section) alone";
        EXPECT_TRUE(AdapterManagerV2::closeSource(source, section));
    }
}

TEST_F(TestCache, DrivesAnOlderAdapterAndSeesItsFailures) {
    FakeScriptAdapter script;
    AdapterManager::registerPelkorAdapter(script.className(), script.extension);
    const TemporaryFolder folder;
    // An adapter of this kind is addressed by its class name as the section and a file path as the
    // source.
    section = script.className();
    EXPECT_FALSE(cache->openConnection(folder.path() + u"/absent.script", section));
    source = folder.write(u"pump.script");
    ASSERT_TRUE(cache->openConnection(source, section));

    cache->putItem(source, section, u"gain", number(3).get());
    EXPECT_TRUE(cache->save(source, section));
    // The 4 is put after the save and never saved, so the refresh brings back the 3.
    cache->putItem(source, section, u"gain", number(4).get());
    EXPECT_TRUE(cache->refreshData(source, section));
    EXPECT_EQ(vqGetScalar(cache->getItem(source, section, u"gain").get()), 3);

    const ArrayPtr failure = qvkx::makeDiagnosticStruct({AdapterDiagnostic::HardError});
    script.answer("save", failure);
    // The diagnostic is the second output here and the only one for "save".
    script.answer("find", nothing(), failure);
    EXPECT_FALSE(cache->save(source, section));
    EXPECT_FALSE(cache->refreshData(source, section));
}

TEST_F(TestCache, AnOpenThatFailsOrThrowsLeavesNothingButAnotherCallersSource) {
    FakeValueSource script;
    AdapterManagerV2::registerValueSrcAdapter(script.className());
    source = u"pump.values";
    section = script.section;

    // Setting an answer hands back the body it replaces, which is kept to make opening work again
    // later.
    const Method::Body working = script.answer("open", false);
    EXPECT_FALSE(cache->openConnection(source, section));
    EXPECT_THAT(openSources(), IsEmpty());
    // The exception has to pass through openConnection unchanged, and still leave no source open.
    script.replace("open", [](Inputs) -> Outputs { throw std::range_error("no"); });
    EXPECT_THROW(cache->openConnection(source, section), std::range_error);
    EXPECT_THAT(openSources(), IsEmpty());

    script.answer("open", false);
    // A failed openSource leaves its entry in the list. The failed openConnection after it must
    // not remove that entry, as it belongs to another caller, hence the size of 1.
    EXPECT_FALSE(AdapterManagerV2::openSource(source, section));
    EXPECT_FALSE(cache->openConnection(source, section));
    EXPECT_THAT(openSources(), SizeIs(1));
    EXPECT_EQ(model->size(), 1u);

    script.replace("open", working);
    ASSERT_TRUE(AdapterManagerV2::openSource(source, section));
    script.answer("open", false);
    EXPECT_TRUE(cache->openConnection(source, section)) << "the source is open, and needs no new instance";
}

TEST_F(TestCache, AFailedConditionalReadFailsTheRefreshUnlessItIsUnsupported) {
    // Changed in place further down; the open instance sees the new value through its reference,
    // without being opened again.
    auto outcome = AdapterDiagnostic::Unsupported;
    AdapterManagerV2::registerCPPAdapter(std::make_shared<ConditionalAdapter>(outcome));
    ASSERT_TRUE(cache->openConnection(source, section));
    EXPECT_TRUE(cache->refreshData(source, section));
    outcome = AdapterDiagnostic::HardError;
    EXPECT_FALSE(cache->refreshData(source, section));
}

} // namespace
