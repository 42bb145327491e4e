#include "compiled_adapters.hpp"

#include <testing/temporary_folder.hpp>

namespace kx::data::adapter {
namespace {

struct AdapterQueries : CompiledAdapters {
    Texts namesFor(const std::u16string& source) {
        Texts names;
        for (const AdapterConfig& config : Manager::getAdapterConfig(source, model))
            names.push_back(config->getAdapterName());
        return names;
    }
};

TEST_F(AdapterQueries, RegistersEachNameOnce) {
    add(u"b", {u".x", u".x"});
    Script& z = add(u"Z", {u".z"});
    const AdapterRegistryV2 registry = AdapterRegistryV2::getInstance();
    const auto twin = std::make_shared<qvkx::test::FakeAdapter>(scripts.front());
    for (const CPPAdapterV2Ptr& refused : {CPPAdapterV2Ptr(twin), CPPAdapterV2Ptr()}) {
        EXPECT_FALSE(Manager::registerCPPAdapter(refused));
        EXPECT_FALSE(registry->registerCPPAdapter(refused));
    }
    EXPECT_EQ(Manager::getAllRegisteredAdapterNames(), (Texts{u"Z", u"b"}));
    EXPECT_EQ(registry->getDisplayList(), (Texts{u".z : Z", u".x : b", u".x : b"}));

    z.calls.clear();
    EXPECT_TRUE(Manager::unregisterAdapterByName(u"Z"));
    EXPECT_EQ(z.calls, Calls{"~ 0"});
    EXPECT_FALSE(Manager::unregisterAdapterByName(u"Z"));
    EXPECT_FALSE(registry->getNewCPPAdapter(u"Z"));

    registry->getModel()->destroy();
    EXPECT_EQ(Manager::getAllRegisteredAdapterNames(), Texts{});
}

TEST_F(AdapterQueries, LendsThePrototypeForStaticUseAndMakesANewInstanceForEachCaller) {
    const auto& script = scripts.emplace_back(std::make_shared<Script>());
    script->name = std::u16string(u"A"); // assigning the literal itself draws a false overlap warning
    const auto prototype = std::make_shared<qvkx::test::FakeAdapter>(script);
    const AdapterRegistryV2 registry = AdapterRegistryV2::getInstance();
    ASSERT_TRUE(registry->registerCPPAdapter(prototype));

    EXPECT_EQ(registry->getCPPAdapterForStaticUse(u"A"), prototype);
    const CPPAdapterV2Ptr first = registry->getNewCPPAdapter(u"A"), second = registry->getNewCPPAdapter(u"A");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first != second && first != prototype && second != prototype);
    EXPECT_EQ(script->instances, 2);
}

TEST_F(AdapterQueries, ChoosesByExtensionWithoutCaseInNameOrder) {
    add(u"B", {u".x", u".X", u".\u00e9"});
    add(u"A", {u"y", u".x"});
    add(u"Bare", {u"."});
    EXPECT_EQ(namesFor(u"d/f.X"), (Texts{u"A", u"B"}));
    EXPECT_EQ(namesFor(u"f.E\u0301#TAG&VALUESRC"), Texts{u"B"});
    EXPECT_EQ(namesFor(u"d.x/f"), Texts{u"Bare"});
    EXPECT_EQ(namesFor(u"f.y"), Texts{});
    EXPECT_TRUE(Manager::isExtensionRegistered(u".\u00c9"));
    EXPECT_FALSE(Manager::isExtensionRegistered(u"x"));
}

TEST_F(AdapterQueries, AsksThePrototypesAboutASource) {
    Script &a = add(u"A"), &b = add(u"B");
    a.reads = a.writes = a.valid = b.writes = false;
    EXPECT_TRUE(Manager::hasReadingAdapters(u"f.x"));
    EXPECT_FALSE(Manager::hasWritingAdapters(u"f.x"));
    EXPECT_TRUE(Manager::doesSourceExist(u"f.x"));

    const AdapterConfig config = Manager::getAdapterConfig(u"f.x", model).at(1);
    EXPECT_EQ(config->getSection(), u"B");
    EXPECT_TRUE(config->getSupportsReading());
    EXPECT_FALSE(config->getSupportsWriting());

    // The file system is asked only where no adapter is.
    const qvkx::test::TemporaryFolder folder;
    b.valid = false;
    EXPECT_FALSE(Manager::doesSourceExist(folder.write(u"f.x")));
    EXPECT_TRUE(Manager::doesSourceExist(folder.write(u"f.other")));
    EXPECT_FALSE(Manager::doesSourceExist(folder.path() + u"/g.other"));
}

TEST_F(AdapterQueries, AFailedConfigurationLeavesNoElements) {
    add(u"A");
    add(u"B").onCall = [](std::string_view operation) {
        if (operation == "supportsWriting")
            throw std::runtime_error("broken");
    };
    const std::size_t before = model->size();
    EXPECT_THROW(Manager::getAdapterConfig(u"f.x", model), std::runtime_error);
    EXPECT_EQ(model->size(), before);
    EXPECT_RAISES(Manager::getAdapterConfig(u"f.x", {}), rz0::messages::InvalidValue);
}

TEST_F(AdapterQueries, AnAdapterMayUnregisterAdaptersWhileItIsAsked) {
    add(u"A").onCall = [](std::string_view) {
        Manager::unregisterAdapterByName(u"A");
        Manager::unregisterAdapterByName(u"B");
    };
    add(u"B");
    EXPECT_FALSE(Manager::openSource(u"f.x", u"A"));
    EXPECT_EQ(Manager::getAllRegisteredAdapterNames(), Texts{});
}

} // namespace
} // namespace kx::data::adapter
