// This program is not linked with the library. It meets it as a host does, and uses it through scripts alone.

#include <testing/script_values.hpp>
#include <testing/temporary_folder.hpp>

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using testing::ElementsAre;

struct Store {
    ArrayPtr data = structure({{"name", "gain"}, {"value", number(2)}});
    int closed = 0;
};

void defineValueSource(const std::shared_ptr<Store>& store) {
    ClassDefinition source("demo.ValueSource");
    for (const char* name : {"getAdapterName", "getSectionName", "getCurrentChecksum"})
        source.method(name, [](Inputs) { return vqCreateString("Demo"); });
    for (const char* name : {"isSourceValid", "supportsReading", "supportsWriting", "open", "hasData"})
        source.method(name, [](Inputs) { return vqCreateLogicalScalar(true); });
    source.method("getSupportedExtensions", [](Inputs) { return createTextList({{u".demo"}}); })
        .method("close", [store](Inputs) { return vqCreateLogicalScalar(++store->closed); })
        .method("getData",
                [store](Inputs in) {
                    return Outputs(vqCreateSharedDataCopy(store->data.get()), vqCreateSharedDataCopy(in[1]));
                })
        .method("writeData", [store](Inputs in) {
            store->data = vqCreateSharedDataCopy(in[1]);
            return vqCreateSharedDataCopy(in[2]);
        });
    defineClass(std::move(source));
}

void callEntryPoint(void* library, const char* name) {
    void* symbol = ::dlsym(library, name);
    ASSERT_NE(symbol, nullptr) << name;
    reinterpret_cast<void (*)()>(symbol)();
}

TEST(Loading, TheLibraryIsLoadedInitialisedUsedAndShutDown) {
    const auto diagnosticType = [] {
        return rz::zero::meta::MetaRegistry::getInstance()->getType(u"kx.data.adapter.AdapterDiagnostic");
    };
    ASSERT_FALSE(diagnosticType());
    void* library = ::dlopen(QVKX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    EXPECT_TRUE(rz::zero::qi::MetaMarshalerRegistry::findMarshaler(diagnosticType()));
    EXPECT_EQ(brel::COSPackage::getPackage("kx"), nullptr);

    callEntryPoint(library, "PKInitialize_kx_data_adapter");
    callEntryPoint(library, "PKInitialize_kx_data_adapter");
    EXPECT_THAT(ShutdownRegistry::names(), ElementsAre("kxdataadaptershutdown"));

    const auto store = std::make_shared<Store>();
    defineValueSource(store);
    ASSERT_TRUE(
        isTrue(call("kx.data.adapter.AdapterManagerV2.registerValueSrcAdapter", {"demo.ValueSource"})));

    const TemporaryFolder folder;
    const std::u16string source = folder.write(u"pump.demo");
    const ArrayPtr model = call("rz.zero.Model");
    const ArrayPtr cache = call("kx.data.adapter.TestCacheManager", {model});
    ASSERT_TRUE(isTrue(callMethod(cache, "openConnection", {source, "Demo"})));
    ASSERT_TRUE(isTrue(callMethod(cache, "refreshData", {source, "Demo"})));
    EXPECT_EQ(vqGetScalar(callMethod(cache, "getItem", {source, "Demo", "gain"}).get()), 2);
    callMethod(cache, "putItem", {source, "Demo", "gain", number(3)});
    EXPECT_TRUE(isTrue(callMethod(cache, "save", {source, "Demo"})));
    EXPECT_EQ(vqGetScalar(vqGetField(store->data.get(), 0, "value")), 3);

    callEntryPoint(library, "PKTerminate_kx_data_adapter");
    ShutdownRegistry::shutdown();
    EXPECT_EQ(store->closed, 1);
    EXPECT_EQ(::dlclose(library), 0);
    EXPECT_EQ(formOf(call("kx.data.adapter.AdapterManagerV2.getAllRegisteredAdapterNames")), "cell 1x0");
}

} // namespace
