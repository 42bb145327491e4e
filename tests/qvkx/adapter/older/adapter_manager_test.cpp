#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>
#include <testing/memory_adapter.hpp>
#include <testing/registries.hpp>
#include <testing/script_values.hpp>

#include <gmock/gmock.h>

namespace {

using namespace kx::data::adapter;
using namespace qvkx::test;
using namespace qvkx::host;
using testing::ElementsAre;
using testing::IsEmpty;

struct AdapterManagerTest : OlderAdaptersTest {
    AdapterManagerTest() { PKInitialize_kx_data_adapter(); }

    /// An object of a new script adapter class.
    static ArrayPtr scriptAdapter(const std::string& className, const Texts& kinds) {
        ClassDefinition definition(className);
        definition.inherits(baseAdapterClassName);
        definition.staticMethod("getSupportedExtensions", [kinds](Inputs) { return createTextList(kinds); });
        defineClass(std::move(definition));
        return call(className);
    }

    const std::shared_ptr<MemoryAdapter> memory =
        std::make_shared<MemoryAdapter>(u"Memory", Texts{u".a", u"#T"});
};

TEST_F(AdapterManagerTest, ACompiledAdapterIsRegisteredOnceForEachOfItsKinds) {
    AdapterManager::registerCPPAdapter(nullptr, false);
    AdapterManager::registerCPPAdapter(memory, false);
    const std::size_t elements = registry->getModel()->size();
    AdapterManager::registerCPPAdapter(memory, false);

    EXPECT_EQ(registry->getModel()->size(), elements);
    EXPECT_THAT(AdapterManager::getDisplayList(), ElementsAre(u"#T : Memory", u".a : Memory"));
    EXPECT_TRUE(AdapterManager::hasAdapterForSource(u"x.b#T"));
    EXPECT_FALSE(AdapterManager::hasAdapterForSource(u"x.a#U"));

    AdapterManager::clearRegistrationsForSourceKind(u".unknown");
    AdapterManager::clearRegistrationsForSourceKind(u"#T");
    EXPECT_FALSE(AdapterManager::hasAdapterForSourceKind(u"#T"));
    AdapterManager::removeCPPAdapterRegistration(memory);
    EXPECT_THAT(AdapterManager::getSupportedSourceKinds(), IsEmpty());
    EXPECT_FALSE(AdapterManager::createResourceKind(u".a", model));
}

TEST_F(AdapterManagerTest, ScriptAndCompiledAdaptersAreListedApart) {
    AdapterManager::registerAdapter(scriptAdapter("managed.One", {u".a", u".b"}).get());
    AdapterManager::registerCPPAdapter(memory, false);
    AdapterManager::registerAdapter(scriptAdapter("managed.Two", {u".a"}).get());
    AdapterManager::registerAdapter(scriptAdapter("managed.None", {}).get());
    AdapterManager::registerPelkorAdapter(u"managed.One", u".a");

    EXPECT_EQ(AdapterManager::getAllAdaptersForSourceKind(u".a").size(), 3u);
    EXPECT_THAT(AdapterManager::create(model)->getCPPAdaptersForSourceKind(u".a"), ElementsAre(memory));
    EXPECT_THAT(AdapterManager::getPelkorAdaptersForSourceKind(u".a"),
                ElementsAre(u"managed.One", u"managed.Two"));

    const std::string base = baseAdapterClassName;
    EXPECT_EQ(formOf(AdapterManager::getAdaptersForSourceKind(u".a")), base + " 2x1");
    EXPECT_EQ(formOf(AdapterManager::getAdaptersForSourceKind(u".b")), "managed.One 1x1");
    EXPECT_EQ(formOf(AdapterManager::getAdaptersForSourceKind(u"#T")), base + " 0x1");
}

TEST_F(AdapterManagerTest, AStringRemovesCompiledAdaptersAndAnObjectItsClass) {
    const ArrayPtr object = scriptAdapter("managed.Same", {u".b"});
    AdapterManager::registerAdapter(object.get());
    AdapterManager::registerPelkorAdapter(u"managed.Same", u".undeclared");
    memory->name = u"managed.Same";
    AdapterManager::registerCPPAdapter(memory, false);

    AdapterManager::removeAdapterRegistration(vqCreateStringScalar(u"managed.Same").get());
    EXPECT_THAT(AdapterManager::getSupportedSourceKinds(), ElementsAre(u".b", u".undeclared"));
    AdapterManager::removeAdapterRegistration(object.get());
    EXPECT_THAT(AdapterManager::getSupportedSourceKinds(), ElementsAre(u".undeclared"));
}

TEST_F(AdapterManagerTest, RefusesWhatIsNoAdapter) {
    const ArrayPtr values[] = {nullptr, number(1), vqCreateString("Memory"), wrapModel(model),
                               omCreateBRELEmpty(brel::COSClass::require(baseAdapterClassName))};
    for (const ArrayPtr& value : values) {
        EXPECT_RAISES(AdapterManager::registerAdapter(value.get()),
                      kxid::messages::WrongSuperclassRegisterAdapter);
        EXPECT_RAISES(AdapterManager::removeAdapterRegistration(value.get()),
                      kxid::messages::WrongSuperclassOrTypeRemoveAdapterRegistration);
    }
}

TEST_F(AdapterManagerTest, ScriptAdaptersBecomeDefaultsOnlyByCapture) {
    AdapterManager::registerPelkorAdapter(u"Captured", u".a");
    AdapterManager::captureDefaults();
    AdapterManager::registerPelkorAdapter(u"Later", u".a");
    AdapterManager::registerCPPAdapter(memory, true);
    AdapterManager::clearAllRegistrations();
    EXPECT_THAT(AdapterManager::getDisplayList(), IsEmpty());

    AdapterManager::restoreDefaults();
    EXPECT_THAT(AdapterManager::getDisplayList(), ElementsAre(u"#T : Memory", u".a : Captured;Memory;"));
}

TEST_F(AdapterManagerTest, AnAdapterIsReleasedWithItsLastRegistrationAndMayThenCallBack) {
    struct Tidy : MemoryAdapter {
        ~Tidy() override { AdapterManager::removeAdapterRegistrationByName(name, true, {}); }
    };
    auto tidy = std::make_shared<Tidy>();
    const std::weak_ptr<Tidy> watched = tidy;
    AdapterManager::registerCPPAdapter(std::move(tidy), true);
    AdapterManager::clearAllRegistrations();
    EXPECT_FALSE(watched.expired()) << "the defaults still hold it";
    AdapterManager::captureDefaults();
    EXPECT_TRUE(watched.expired());

    AdapterManager::registerCPPAdapter(std::make_shared<Tidy>(), false);
    AdapterManager::registerCPPAdapter(memory, true);
    AdapterManager::restoreDefaults();
    EXPECT_THAT(AdapterManager::getDisplayList(), ElementsAre(u"#T : Memory", u".a : Memory"));
}

} // namespace
