// This program is not linked with the library. It meets it as a host does, and uses it through scripts alone.

#include <testing/errors.hpp>
#include <testing/script_values.hpp>
#include <testing/temporary_folder.hpp>

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <iostream>
#include <optional>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using component_PELKOR::catalog_class::key_InvalidHandle;
using testing::ElementsAre;

constexpr const char* observer = "00000000-0000-0000-0000-000000000000";

void callEntryPoint(void* library, const char* name) {
    void* symbol = ::dlsym(library, name);
    ASSERT_NE(symbol, nullptr) << name;
    reinterpret_cast<void (*)()>(symbol)();
}

void loadAndInitialize() {
    callEntryPoint(::dlopen(QVKX_LIBRARY, RTLD_NOW | RTLD_LOCAL), "PKInitialize_kx_data_adapter");
}

ArrayPtr manager(const std::string& method, Arguments arguments = {}) {
    return call("kx.data.adapter.AdapterManagerV2." + method, arguments);
}

/// A value source for the extension ".demo" that can be opened, and no more.
ClassDefinition valueSource() {
    ClassDefinition source("demo.ValueSource");
    for (const char* name : {"getAdapterName", "getSectionName", "getCurrentChecksum"})
        source.method(name, [](Inputs) { return vqCreateString("Demo"); });
    for (const char* name : {"isSourceValid", "supportsReading", "supportsWriting", "open", "hasData"})
        source.method(name, [](Inputs) { return vqCreateLogicalScalar(true); });
    return source.method("getSupportedExtensions", [](Inputs) { return createTextList({{u".demo"}}); });
}

void registerValueSource(const ClassDefinition& source) {
    ASSERT_TRUE(isTrue(manager("registerValueSrcAdapter", {defineClass(source).name()})));
}

/// A process loads the library only once, so each scenario gets one of its own, which then ends as a host's
/// does. What it prints on the way out must match.
void runInOwnProcess(void (*scenario)(), const char* lastWords = "") {
    const auto run = [scenario] {
        scenario();
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int index = 0; index < result.total_part_count(); ++index)
            std::cerr << result.GetTestPartResult(index);
        std::exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), lastWords);
}

void loadInitializeAndUnload() {
    const auto diagnosticType = [] {
        return rz::zero::meta::MetaRegistry::getInstance()->getType(u"kx.data.adapter.AdapterDiagnostic");
    };
    ASSERT_FALSE(diagnosticType());
    void* library = ::dlopen(QVKX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    EXPECT_TRUE(rz::zero::qi::MetaMarshalerRegistry::findMarshaler(diagnosticType()));
    EXPECT_EQ(brel::COSPackage::getPackage("kx"), nullptr);

    // Initialisation makes the meta classes ready, before it registers the library's packages.
    static std::optional<bool> libraryRegistered; // the package keeps the initializer until it is needed
    brel::COSPackage::addPackage("rz.zero.meta", [](brel::COSPackage&) {
        libraryRegistered = brel::COSPackage::getPackage("kx") != nullptr;
    });
    callEntryPoint(library, "PKInitialize_kx_data_adapter");
    EXPECT_EQ(libraryRegistered, false);
    callEntryPoint(library, "PKInitialize_kx_data_adapter");
    EXPECT_THAT(ShutdownRegistry::names(), ElementsAre("kxdataadaptershutdown"));

    // Nothing has needed the enumeration's package yet.
    defineClass(ClassDefinition("demo.Log")
                    .staticMethod(
                        "note", [](Inputs in) { return callMethod(in[0], "getValue"); },
                        Signature{ScriptType::int32, {"kx.data.adapter.AdapterDiagnostic"}}));
    EXPECT_EQ(vqGetScalar(call("demo.Log.note", {"HardError"}).get()), 6);

    callEntryPoint(library, "PKTerminate_kx_data_adapter");
    EXPECT_EQ(::dlclose(library), 0);
    EXPECT_EQ(formOf(manager("getAllRegisteredAdapterNames")), "cell 1x0");
}

TEST(Host, InitialisesTheLibraryOnceAndKeepsItsClasses) {
    runInOwnProcess(loadInitializeAndUnload);
}

void readWriteAndShutDown() {
    ArrayPtr data = structure({{"name", "gain"}, {"value", 2}});
    int closed = 0;
    const auto getData = [&](Inputs in) {
        return Outputs(vqCreateSharedDataCopy(data.get()), vqCreateSharedDataCopy(in[1]));
    };
    const auto writeData = [&](Inputs in) {
        data = vqCreateSharedDataCopy(in[1]);
        return vqCreateSharedDataCopy(in[2]);
    };
    loadAndInitialize();
    registerValueSource(
        valueSource().method("getData", getData).method("writeData", writeData).method("close", [&](Inputs) {
            return vqCreateLogicalScalar(++closed);
        }));

    const TemporaryFolder folder;
    const std::u16string source = folder.write(u"pump.demo");
    const ArrayPtr model = call("rz.zero.Model");
    const ArrayPtr cache = call("kx.data.adapter.TestCacheManager", {model});
    ASSERT_TRUE(isTrue(callMethod(cache, "openConnection", {source, "Demo"})));
    ASSERT_TRUE(isTrue(callMethod(cache, "refreshData", {source, "Demo"})));
    EXPECT_EQ(vqGetScalar(callMethod(cache, "getItem", {source, "Demo", "gain"}).get()), 2);
    callMethod(cache, "putItem", {source, "Demo", "gain", 3});
    EXPECT_TRUE(isTrue(callMethod(cache, "save", {source, "Demo"})));
    EXPECT_EQ(vqGetScalar(vqGetField(data.get(), 0, "value")), 3);

    const ArrayPtr openSources = call("kx.data.adapter.AdapterCacheV2.getInstance");
    ShutdownRegistry::shutdown();
    EXPECT_EQ(closed, 1);
    EXPECT_RAISES(callMethod(openSources, "getAllAdapterQualifiers"), key_InvalidHandle);
    EXPECT_FALSE(isTrue(callMethod(cache, "save", {source, "Demo"})));
}

TEST(Host, ReadsAndWritesAValueSourceAndClosesItAtShutdown) {
    runInOwnProcess(readWriteAndShutDown);
}

void shutDownWithStubbornSources() {
    int closed = 0;
    loadAndInitialize();
    registerValueSource(valueSource().method("close", [&](Inputs) -> Outputs {
        ++closed;
        manager("openSource", {"journal.demo", "Demo", observer});
        throw std::runtime_error("still busy");
    }));
    for (const char* source : {"pump.demo", "valve.demo"})
        ASSERT_TRUE(isTrue(manager("openSource", {source, "Demo", observer})));
    const ArrayPtr registry = call("kx.data.adapter.AdapterRegistryV2.getInstance");

    EXPECT_EQ(errorText(ShutdownRegistry::shutdown), "still busy");
    EXPECT_EQ(closed, 3);
    EXPECT_RAISES(callMethod(registry, "getAllAdapterNames"), key_InvalidHandle);
    EXPECT_EQ(formOf(manager("getAllOpenedAdapterNamesWithSection")), "cell 1x0");
}

TEST(Host, ShutsDownWhateverCloseDoes) {
    runInOwnProcess(shutDownWithStubbornSources);
}

/// The state of a script object that uses the library as it goes.
struct Farewell {
    ~Farewell() {
        manager("closeSource", {"pump.demo", "Demo", observer});
        manager("hasReadingAdapters", {"pump.demo#TAG"});
        const ArrayPtr model = call("rz.zero.Model");
        const ArrayPtr tuple = call("kx.data.adapter.ChangeTuple", {model});
        std::cerr << errorText([&] { setProperty(tuple, "id", 1); }) << '\n';
    }
};

void exitWithoutShutdown() {
    static std::vector<ArrayPtr>
        survivors; // made before the library is loaded, so destroyed after its statics
    loadAndInitialize();
    registerValueSource(valueSource().constructor([](Inputs) { return std::make_shared<Farewell>(); }));
    ASSERT_TRUE(isTrue(manager("openSource", {"pump.demo", "Demo", observer})));
    call("kx.data.adapter.AdapterManager.registerPelkorAdapter", {"demo.Older", ".older"});

    survivors.push_back(call("rz.zero.Model"));
    survivors.push_back(getProperty(call("kx.data.adapter.ChangeReport", {survivors.front()}), "changes"));
    survivors.push_back(call("kx.data.adapter.AdapterManager.getAllAdaptersForSourceKind", {".older"}));
    survivors.push_back(call("kx.data.adapter.AdapterCacheV2.getInstance"));
    survivors.push_back(call("demo.ValueSource"));
}

TEST(Host, MayEndWithAdaptersRegisteredAndObjectsAlive) {
    runInOwnProcess(exitWithoutShutdown, "^(Property 'id'[^\n]*\n){3}$");
}

} // namespace
