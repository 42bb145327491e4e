#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>

#include <qvkx/model/kx/data/adapter/cpp_adapter.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

#include <testing/errors.hpp>
#include <testing/memory_adapter.hpp>
#include <testing/registries.hpp>

#include <gmock/gmock.h>

namespace {

using namespace kx::data::adapter;
using namespace kxid::broker;
using namespace qvkx::test;
using rz0::messages::InvalidValue;
using testing::ElementsAre;
using testing::IsEmpty;

struct AdapterRegistryTest : OlderAdaptersTest {
    ResourceKind kind(const std::u16string& text) {
        return ResourceKind::Builder(model).setEnumValue(text).create();
    }
    CPPAdapter adapter(const std::u16string& name) {
        return CPPAdapter::Builder(registry->getModel())
            .setAdapterPtr(std::make_shared<MemoryAdapter>(name))
            .create();
    }
    CPPAdapter add(const std::u16string& kindText, const std::u16string& name, bool toDefaults = false) {
        const CPPAdapter added = adapter(name);
        registry->addRegistration(kind(kindText), added, toDefaults);
        return added;
    }
    static MemoryAdapter& memoryOf(const CPPAdapter& adapter) {
        return static_cast<MemoryAdapter&>(*adapter->getAdapterPtr());
    }
    Texts allowedKinds() const {
        const auto& literals = registry->getResourceKindLiterals()->getAllowedLiterals();
        return {literals.begin(), literals.end()};
    }
    Resource resource(const std::u16string& uri) { return Resource::createResourceFromURI(uri, model); }
};

TEST_F(AdapterRegistryTest, StartsWithEntityKindsOnlyAndStartsOverWhenItsModelDies) {
    EXPECT_EQ(registry, AdapterRegistry::getInstance(u"any text"));
    EXPECT_EQ(registry->getModel()->getUri(), u"registry@registry://kx_dict_broker/model");
    EXPECT_EQ(registry->getEntityKindLiterals()->getAllowedLiterals().size(), 11u);
    EXPECT_FALSE(registry->getEntityKindValue(u"kxid.OpaqueCopy"));
    EXPECT_FALSE(registry->getResourceKindLiterals()->isValidLiteral(u".a"));

    add(u".a", u"A", true);
    registry->getModel()->destroy();
    const AdapterRegistry fresh = AdapterRegistry::getInstance();
    fresh->restoreDefaults();
    EXPECT_THAT(fresh->getDisplayList(), IsEmpty());
    EXPECT_EQ(fresh->getEntityKindValue(u"kxid.Function")->getValue(), u"kxid.Function");
}

TEST_F(AdapterRegistryTest, ListsByKindAndThenByRegistration) {
    add(u".b", u"Y"), add(u".b", u"X"), add(u".b", u"Y"), add(u".a", u"X"), add(u".a", u"Y");
    add(u"#T", u"Z");
    registry->setRegistration(kind(u".c"), {});
    registry->addResourceKind(u".literal");

    EXPECT_THAT(registry->getDisplayList(), ElementsAre(u"#T : Z", u".a : X;Y;", u".b : Y;X;", u".c : "));
    EXPECT_THAT(registry->getAllAdapterNames(), ElementsAre(u"Z", u"X", u"Y", u"X"));
    EXPECT_THAT(registry->getSupportedExtensions(), ElementsAre(u"#T", u".a", u".b", u".c"));
    EXPECT_TRUE(registry->isAdapterRegisteredByExtension(u".C"));
    EXPECT_FALSE(registry->isAdapterRegisteredByExtension(u".literal"));
    EXPECT_TRUE(registry->isAdapterRegisteredByName(u"Y"));
    EXPECT_FALSE(registry->isAdapterRegisteredByName(u"y"));
    EXPECT_THAT(registry->getAdapters({}), IsEmpty());
}

TEST_F(AdapterRegistryTest, SettingARegistrationDestroysOnlyWhatDoesNotComeBack) {
    const auto a = add(u".a", u"A"), b = add(u".a", u"B"), c = add(u".a", u"C");
    registry->setRegistration(kind(u".a"), {c, {}, a, adapter(u"C")});
    EXPECT_THAT(registry->getAdapters(kind(u".a")), ElementsAre(c, a));
    EXPECT_FALSE(b);

    const auto foreign = CPPAdapter::Builder(model).setAdapterPtr(a->getAdapterPtr()).create();
    EXPECT_RAISES(registry->setRegistration(kind(u".a"), {foreign}),
                  rz0::messages::CannotCreateCrossModelAssociation);
    EXPECT_THAT(registry->getAdapters(kind(u".a")), ElementsAre(c, a));

    const auto n1 = adapter(u"N"), n2 = adapter(u"N");
    registry->setRegistration(kind(u".new"), {n1, n2});
    EXPECT_THAT(registry->getAdapters(kind(u".new")), ElementsAre(n1, n2)) << "a new entry takes namesakes";
    registry->setRegistration(kind(u".new"), {n1, n2});
    EXPECT_THAT(registry->getAdapters(kind(u".new")), ElementsAre(n1));
    EXPECT_FALSE(n2) << "a namesake that is not taken back must not outlive its entry";
}

TEST_F(AdapterRegistryTest, AnotherKindsAdaptersAreTakenAsCopies) {
    const auto sameCompiled = [](const Adapter& copy, const CPPAdapter& original) {
        return copy != original && CPPAdapter::cast(copy)->getAdapterPtr() == original->getAdapterPtr();
    };
    const auto a = add(u".aud", u"A"), b = add(u".aud", u"B"), x = add(u".x", u"X");
    registry->setRegistration(kind(u".dct"), registry->getAdapters(kind(u".aud")));
    const std::vector<Adapter> copies = registry->getAdapters(kind(u".dct"));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(sameCompiled(copies[0], a) && sameCompiled(copies[1], b));

    const auto d = add(u".dct", u"D");
    registry->setRegistration(kind(u".dct"), {d, a, copies[1]});
    const std::vector<Adapter> reordered = registry->getAdapters(kind(u".dct"));
    ASSERT_EQ(reordered.size(), 3u);
    EXPECT_EQ(reordered[0], d);
    EXPECT_TRUE(sameCompiled(reordered[1], a));
    EXPECT_EQ(reordered[2], copies[1]);
    EXPECT_FALSE(copies[0]) << "the entry's own adapter that is not taken back is destroyed";

    registry->addRegistration(kind(u".dct"), x, false);
    registry->addRegistration(kind(u".new"), b, false);
    EXPECT_TRUE(sameCompiled(registry->getAdapters(kind(u".dct")).back(), x));
    EXPECT_TRUE(sameCompiled(registry->getAdapters(kind(u".new")).at(0), b));
    EXPECT_THAT(registry->getAdapters(kind(u".aud")), ElementsAre(a, b));
    EXPECT_THAT(registry->getAdapters(kind(u".x")), ElementsAre(x));
    EXPECT_THAT(registry->getDisplayList(),
                ElementsAre(u".aud : A;B;", u".dct : D;A;B;X;", u".new : B", u".x : X"));
}

TEST_F(AdapterRegistryTest, TheWaysOfRemovingDifferInWhatTheyKeep) {
    const auto removed = add(u".a", u"A");
    add(u".b", u"A"), add(u".b", u"B"), add(u".c", u"A"), add(u".d", u"D");

    registry->removeAdapterRegistrationByNameAndType(u"A", false, {});
    EXPECT_EQ(registry->getAdapters(kind(u".a")).size(), 1u) << "A is no script adapter";
    registry->removeAdapterRegistrationByNameAndType(u"A", true, {u".a", u".b"});
    EXPECT_TRUE(removed);
    EXPECT_TRUE(registry->unregisterAdapterByName(u"A"));
    EXPECT_FALSE(registry->unregisterAdapterByName(u"A"));
    registry->clearRegistration(kind(u".d"));
    registry->clearRegistration(kind(u".unknown"));
    EXPECT_THAT(registry->getDisplayList(), ElementsAre(u".b : B", u".c : "));
    EXPECT_THAT(allowedKinds(), ElementsAre(u".b", u".c", u".d"));

    const Adapter last = registry->getAdapters(kind(u".b")).at(0);
    registry->clearAllRegistration();
    EXPECT_FALSE(last);
    EXPECT_THAT(allowedKinds(), IsEmpty());
}

TEST_F(AdapterRegistryTest, ASourceReachesTheWillingAdaptersOfItsTagOrExactExtension) {
    const auto both = add(u".a", u"Z"), reader = add(u".a", u"A"), tagged = add(u"#T", u"T");
    memoryOf(reader).writable = false;

    EXPECT_THAT(registry->getAdaptersForReadingURI(u"x.a&VALUESRC"), ElementsAre(both, reader));
    EXPECT_THAT(registry->getAdaptersForReading(resource(u"x.a")), ElementsAre(both, reader));
    EXPECT_THAT(registry->getAdaptersForWritingURI(u"x.a"), ElementsAre(both));
    EXPECT_THAT(registry->getAdaptersForWriting(resource(u"x.a")), ElementsAre(both));
    EXPECT_THAT(registry->getAdaptersForReadingURI(u"x.a#T"), ElementsAre(tagged));
    EXPECT_THAT(registry->getAdaptersForReadingURI(u"x.A"), IsEmpty());
    EXPECT_EQ(URIOperations::getResourceKind(u"x.a#T", model)->getValue(), u"#T");
    EXPECT_EQ(resource(u"dir/x.a")->getResourceKind(model)->getValue(), u".a");

    registry->setResourceKind({u"#T"});
    memoryOf(both).requests.clear();
    EXPECT_THAT(registry->getAdaptersForReadingURI(u"x.a"), IsEmpty());
    EXPECT_THAT(memoryOf(both).requests, IsEmpty());
    EXPECT_FALSE(URIOperations::getResourceKind(u"x.a", model));
}

TEST_F(AdapterRegistryTest, AnAdapterMayClearTheRegistryWhileItIsAsked) {
    memoryOf(add(u".a", u"A")).onRequest = [&](std::string_view) { registry->clearAllRegistration(); };
    add(u".a", u"B");
    EXPECT_NO_THROW(registry->getAdaptersForReadingURI(u"x.a"));
    EXPECT_THAT(registry->getDisplayList(), IsEmpty());
}

TEST_F(AdapterRegistryTest, SupportedEntitiesHeedTheTagOfAResourceButNotOfAURI) {
    const auto known = [&](const char16_t* name) { return registry->getEntityKindValue(name); };
    add(u".a", u"A");
    memoryOf(add(u".a", u"B")).entityKinds = {u"kxid.Opaque", u"unknown", u"kxid.Function"};
    memoryOf(add(u"#T", u"T")).entityKinds = {u"kxid.BusType"};

    EXPECT_THAT(registry->getSupportedEntitiesForSourceURI(u"x.a#T"),
                ElementsAre(known(u"kxid.Function"), known(u"kxid.Opaque")));
    EXPECT_THAT(registry->getSupportedEntitiesForSource(resource(u"x.a#T")),
                ElementsAre(known(u"kxid.BusType")));
}

TEST_F(AdapterRegistryTest, MoreEntityKindsLeaveTheExistingOnesAlone) {
    const EntityKind opaque = registry->getEntityKindValue(u"kxid.Opaque");
    registry->initEntityKindRoster({u"my.Kind", u"kxid.Opaque", u"my.Kind"});
    EXPECT_EQ(registry->getEntityKindValue(u"kxid.Opaque"), opaque);
    EXPECT_TRUE(registry->getEntityKindValue(u"my.Kind"));
    EXPECT_THAT(registry->getEntityKindLiterals()->getAllowedLiterals(),
                ElementsAre(u"kxid.Opaque", u"my.Kind"));
}

TEST_F(AdapterRegistryTest, DefaultsCanBeRestoredAgainAndAgain) {
    const DictAdapterPtr compiled = add(u".a", u"A")->getAdapterPtr();
    registry->captureDefaults();
    add(u".b", u"B", true), add(u".b", u"B", true);
    for (int round = 0; round < 2; ++round) {
        add(u".a", u"Later"), add(u".c", u"Later");
        registry->restoreDefaults();
        EXPECT_THAT(registry->getDisplayList(), ElementsAre(u".a : A", u".b : B"));
        EXPECT_THAT(allowedKinds(), ElementsAre(u".a", u".b"));
        EXPECT_EQ(CPPAdapter::cast(registry->getAdapters(kind(u".a")).at(0))->getAdapterPtr(), compiled);
    }
    registry->clearDefaults();
    registry->restoreDefaults();
    EXPECT_THAT(registry->getDisplayList(), IsEmpty());
}

TEST_F(AdapterRegistryTest, RefusesEmptyHandlesAndUseBeforeInit) {
    EXPECT_RAISES(registry->addRegistration({}, adapter(u"A"), false), InvalidValue);
    EXPECT_RAISES(registry->clearRegistration({}), InvalidValue);
    EXPECT_RAISES(registry->createAdapterCopy({}), InvalidValue);
    EXPECT_RAISES(registry->getAdaptersForReading({}), InvalidValue);

    const AdapterRegistry raw = AdapterRegistry::create(model);
    EXPECT_RAISES(raw->addResourceKind(u".a"), InvalidValue);
    EXPECT_RAISES(raw->setRegistration(kind(u".a"), {}), InvalidValue);
    EXPECT_FALSE(raw->hasAdapterRoster());
}

} // namespace
