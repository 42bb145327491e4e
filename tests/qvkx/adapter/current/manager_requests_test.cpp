#include "compiled_adapters.hpp"

#include <qvkx/adapter/testing/test_v2_adapter.hpp>
#include <testing/arrays.hpp>

namespace kx::data::adapter {
namespace {

using enum AdapterDiagnostic;

struct AdapterRequests : CompiledAdapters {
    AdapterError read() { return Manager::getData(source, section, container, u"", model); }
    AdapterError write() { return Manager::writeData(source, section, container, {}, model); }
    AdapterError readConditional() {
        return Manager::getConditionalData(source, section, container, {}, u"", model);
    }
    bool open() { return Manager::openSource(source, section); }
    std::u16string checksum() { return Manager::getChecksum(source, section); }

    Texts controls() const {
        return {container->getConditionControls().begin(), container->getConditionControls().end()};
    }

    static int valueOf(const WorkspacePtr& workspace, std::string_view name) {
        return vqGetElement<std::int32_t>(inGetValueFromWorkspace(workspace.get(), name).get(), 0);
    }

    std::u16string source = u"f.x", section = u"A";
};

TEST_F(AdapterRequests, TheTestAdapterSeesExactlyTheCallsThatAreDue) {
    const auto prototype = std::make_shared<TestV2Adapter>();
    Manager::registerCPPAdapter(prototype);
    source = u"f.TEST";
    section = u"TestV2Section";
    EXPECT_FALSE(Manager::openSource(source, u"testv2section"));
    ASSERT_TRUE(open());
    // It was asked for 3 names, 2 lists of extensions, 2 sections, and this checksum.
    EXPECT_EQ(prototype->getCurrentChecksum(), u"8");

    EXPECT_EQ(read()->getId(), NoDiagnostic);
    EXPECT_EQ(write()->getId(), NoDiagnostic);
    EXPECT_EQ(readConditional()->getId(), NoDiagnostic);
    EXPECT_EQ(Manager::getExternalSources(source, section), (Texts{u"a.test", u"b.test", u"c.test"}));
    EXPECT_EQ(checksum(), u"4");
    read();

    const std::map<std::string, int> counts{
        {"open", 1}, {"getData", 2}, {"writeData", 1}, {"getCurrentChecksum", 1}};
    const auto names = qvkx::test::variableNames(container->getDataCache().get());
    EXPECT_EQ(names.size(), 12u);
    for (const std::string& name : names)
        EXPECT_EQ(valueOf(container->getDataCache(), name), counts.contains(name) ? counts.at(name) : 0)
            << name;
    EXPECT_EQ(valueOf(container->getConditionalCache(), "VariantData"), 10);
    EXPECT_EQ(controls(), (Texts{u"var1", u"var2"}));
}

TEST_F(AdapterRequests, ASourceThatIsNotOpenIsUnsupported) {
    add(u"A");
    read();
    EXPECT_FALSE(container->getDataCache());

    container->setDataCache(inCreateWorkspace(1));
    container->setConditionalCache(inCreateWorkspace(1));
    inAssignInDesiredWS(vqCreateString("kept").get(), "v", container->getConditionalCache().get());
    for (const AdapterError& error : {read(), write(), readConditional()}) {
        EXPECT_EQ(error->getId(), Unsupported);
        EXPECT_EQ(error->getSource(), source);
    }
    EXPECT_EQ(inGetNumberOfVariables(container->getConditionalCache().get()), 1u);
    EXPECT_EQ(checksum(), u"");
    EXPECT_EQ(Manager::getExternalSources(source, section), Texts{});
}

TEST_F(AdapterRequests, TheFirstInstanceThatOpensServes) {
    Script& a = add(u"A");
    a.instantiates = false;
    EXPECT_FALSE(open());
    EXPECT_EQ(Manager::getAllOpenedAdapterNamesWithSection(), Texts{});

    a.instantiates = true;
    a.onCall = [](std::string_view operation) {
        if (operation == "open")
            throw std::runtime_error("broken");
    };
    EXPECT_THROW(open(), std::runtime_error);
    a.onCall = nullptr;
    a.opens = false;
    EXPECT_FALSE(open());
    EXPECT_EQ(checksum(), u"1");

    a.opens = true;
    EXPECT_TRUE(open());
    EXPECT_TRUE(open());
    EXPECT_EQ(a.instances, 3) << "an open source needs no new instance";
    Manager::unregisterAdapterByName(u"A");
    EXPECT_EQ(checksum(), u"3");
    EXPECT_EQ(Manager::getAllOpenedAdapterNamesWithSection(), Texts{u"f.x::A"});

    a.calls.clear();
    EXPECT_TRUE(Manager::closeSource(source, section));
    EXPECT_EQ(a.calls, Calls{"~ 3"});
    EXPECT_FALSE(Manager::closeSource(source, section));
}

TEST_F(AdapterRequests, PairsThatJoinToOneKeyAreNeverConfused) {
    Script &joined = add(u"g.x::A"), &a = add(u"A");
    ASSERT_TRUE(Manager::openSource(u"f.x", u"g.x::A"));
    source = u"f.x::g.x";
    EXPECT_FALSE(open());
    EXPECT_EQ(a.instances, 0);
    EXPECT_EQ(Manager::getAllOpenedAdapterNamesWithSection(), Texts{u"f.x::g.x::A"});

    joined.calls.clear();
    container->setDataCache(inCreateWorkspace(1));
    for (const AdapterError& error : {read(), write(), readConditional()})
        EXPECT_EQ(error->getId(), Unsupported);
    EXPECT_EQ(checksum(), u"");
    EXPECT_EQ(Manager::getExternalSources(source, section), Texts{});
    EXPECT_FALSE(Manager::closeSource(source, section));
    EXPECT_EQ(joined.calls, Calls{});

    EXPECT_EQ(Manager::getChecksum(u"f.x", u"g.x::A"), u"1");
    EXPECT_TRUE(Manager::closeSource(u"f.x", u"g.x::A"));
    EXPECT_TRUE(open()) << "the key is free again";
}

// The caller chose the key, so the instance serves both pairs that join to it, and is open for them.
TEST_F(AdapterRequests, AnInstancePutInTheCacheUnderItsKeyServesEveryPairWithThatKey) {
    const Script &joined = add(u"g.x::A"), &a = add(u"A");
    const AdapterCacheV2 cache = AdapterCacheV2::getInstance();
    const auto empty = CPPAdapterV2Entry::create(cache->getModel());
    empty->setName(u"f.x::g.x::A");
    cache->getCPPCacheMutable().insert(empty);
    EXPECT_FALSE(Manager::openSource(u"f.x", u"g.x::A")) << "an entry without an instance is not open";
    EXPECT_TRUE(Manager::closeSource(u"f.x", u"g.x::A"));

    const auto script = std::make_shared<Script>();
    auto direct = std::make_shared<qvkx::test::FakeAdapter>(script, 7);
    ASSERT_TRUE(cache->addCPPAdapterToCache(direct, u"f.x::g.x::A"));
    container->setDataCache(inCreateWorkspace(1));
    const std::pair<std::u16string, std::u16string> pairs[] = {{u"f.x::g.x", u"A"}, {u"f.x", u"g.x::A"}};
    for (const auto& [pairSource, pairSection] : pairs) {
        source = pairSource;
        section = pairSection;
        script->calls.clear();
        EXPECT_TRUE(open());
        EXPECT_EQ(read()->getId(), NoDiagnostic);
        EXPECT_EQ(write()->getId(), NoDiagnostic);
        readConditional();
        EXPECT_EQ(checksum(), u"7");
        EXPECT_EQ(Manager::getExternalSources(source, section), Texts{});
        EXPECT_EQ(script->calls, (Calls{"getData 7", "hasVariants 7", "writeData 7", "getConditionalData 7",
                                        "getCurrentChecksum 7", "getExternalSources 7"}));
    }
    EXPECT_EQ(a.instances + joined.instances, 0) << "an open source needs no new instance";

    direct.reset();
    script->calls.clear();
    EXPECT_TRUE(Manager::closeSource(source, section));
    EXPECT_EQ(script->calls, Calls{"~ 7"});
    EXPECT_EQ(Manager::getAllOpenedAdapterNamesWithSection(), Texts{});
    EXPECT_TRUE(open());
    EXPECT_EQ(joined.instances, 1) << "the key is free again";
}

TEST_F(AdapterRequests, OnlyASuccessfulReadRenewsTheConditionControls) {
    Script& a = add(u"A");
    open();
    container->getConditionControlsMutable().push_back(u"old");
    a.outcome = HardError;
    EXPECT_EQ(read()->getId(), HardError);
    a.outcome = NoDiagnostic;
    EXPECT_EQ(write()->getId(), NoDiagnostic);
    EXPECT_EQ(controls(), Texts{u"old"});

    EXPECT_EQ(read()->getId(), NoDiagnostic);
    EXPECT_EQ(controls(), Texts{});
}

TEST_F(AdapterRequests, ConditionalDataIsUnsupportedByDefault) {
    add(u"A");
    open();
    container->setConditionalCache(inCreateWorkspace(1));
    inAssignInDesiredWS(vqCreateString("stale").get(), "v", container->getConditionalCache().get());
    EXPECT_EQ(readConditional()->getId(), Unsupported);
    EXPECT_EQ(inGetNumberOfVariables(container->getConditionalCache().get()), 0u);
}

TEST_F(AdapterRequests, UnusableArgumentsReachNoAdapter) {
    Script& a = add(u"A");
    open();
    a.calls.clear();
    EXPECT_EQ(write()->getId(), GenericFailure);
    EXPECT_FALSE(AdapterCacheV2::getInstance()->addCPPAdapterToCache(nullptr, u"key"));

    using rz0::messages::InvalidValue;
    EXPECT_RAISES(Manager::getData(source, section, container, u"", {}), InvalidValue);
    container->destroy();
    EXPECT_RAISES(read(), InvalidValue);
    EXPECT_RAISES(readConditional(), InvalidValue);
    EXPECT_RAISES(write(), InvalidValue);
    EXPECT_EQ(a.calls, Calls{});
}

TEST_F(AdapterRequests, AnAdapterThatClosesItsSourceLastsToTheEndOfTheRequest) {
    Script& a = add(u"A");
    open();
    a.calls.clear();
    a.onCall = [&](std::string_view) { Manager::closeSource(source, section); };
    EXPECT_EQ(read()->getId(), NoDiagnostic);
    EXPECT_EQ(a.calls, (Calls{"getData 1", "hasVariants 1", "~ 1"}));
}

TEST_F(AdapterRequests, DestroyingTheCacheClosesEveryAdapterOnceInKeyOrder) {
    Script& a = add(u"A");
    for (const char16_t* file : {u"c.x", u"a.x", u"b.x"})
        Manager::openSource(file, section);
    a.calls.clear();
    a.onCall = [&](std::string_view operation) {
        if (operation == "close")
            throw std::runtime_error(a.calls.back());
    };
    EXPECT_EQ(qvkx::test::errorText([] { AdapterCacheV2::getInstance()->destroy(); }), "close 2");
    AdapterCacheV2::getInstance()->destroy();
    EXPECT_EQ(a.calls, (Calls{"close 2", "~ 2", "close 3", "~ 3", "close 1", "~ 1"}));
    EXPECT_TRUE(open());
}

TEST_F(AdapterRequests, AdaptersReleasedAtExitMayCallTheManager) {
    const auto leaveOpenAndExit = [&] {
        add(u"A").onCall = [](std::string_view operation) {
            if (operation == "~" && !Manager::closeSource(u"other.x", u"A") &&
                !Manager::unregisterAdapterByName(u"B"))
                std::fputs("released;", stderr);
        };
        open();
        std::exit(0);
    };
    EXPECT_EXIT(leaveOpenAndExit(), testing::ExitedWithCode(0), "released;released;");
}

} // namespace
} // namespace kx::data::adapter
