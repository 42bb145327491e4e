// Runs every request against an adapter of each kind, over and over: the adapter throws from the first call
// that it gets, then from the second, and so on until the request makes no more calls.

#include <qvkx/data_adapter.hpp>

#include <testing/fake_adapter.hpp>
#include <testing/fake_script_adapter.hpp>
#include <testing/fake_value_source.hpp>
#include <testing/memory_adapter.hpp>
#include <testing/registries.hpp>

#include <boost/smart_ptr/weak_ptr.hpp>

#include <set>

namespace kx::data::adapter {
namespace {

using namespace qvkx::test;
using enum AdapterDiagnostic;
using Manager = AdapterManagerV2;
using Hook = std::function<void(std::string_view operation)>;
using rz::zero::Model;

/// Of no known base, so that only passing it on unchanged will do.
struct Fault {};

/// An adapter that calls a hook at the start of each operation. It lives as long as `enrol` does.
struct Subject {
    std::u16string extension, section;
    std::function<void()> enrol;
};

Subject compiled(const Hook& hook) {
    const auto script = std::make_shared<FakeAdapter::Script>();
    script->name = u"Fake";
    script->extensions = {u".fake"};
    script->variantControls = {u"mode"};
    script->onCall = hook;
    return {u".fake", u"Fake", [=] { Manager::registerCPPAdapter(std::make_shared<FakeAdapter>(script)); }};
}

Subject olderCompiled(const Hook& hook) {
    const auto adapter = std::make_shared<MemoryAdapter>();
    adapter->onRequest = adapter->onQuestion = hook;
    return {u".mem", adapter->name, [=] { AdapterManager::registerCPPAdapter(adapter, true); }};
}

Subject script(const Hook& hook) {
    const auto adapter = std::make_shared<FakeScriptAdapter>();
    adapter->observe(hook);
    return {adapter->extension, adapter->className(),
            [=] { AdapterManager::registerAdapter(adapter->newObject().get()); }};
}

Subject valueSource(const Hook& hook) {
    const auto adapter = std::make_shared<FakeValueSource>();
    adapter->observe(hook);
    return {adapter->extension, adapter->section,
            [=] { Manager::registerValueSrcAdapter(adapter->className()); }};
}

/// A caller and its adapter, in a process that has no other but a bystander of the same extension.
struct Scene {
    explicit Scene(Subject subject) : adapter(std::move(subject)) {
        forgetAllAdapters();
        const auto bystander = std::make_shared<MemoryAdapter>(u"Bystander", Texts{adapter.extension});
        AdapterManager::registerCPPAdapter(bystander, true);
        container->setDataCache(inCreateWorkspace(1));
    }
    ~Scene() { forgetAllAdapters(); }

    /// Registers the adapter, opens the source, and has a variable go there and back.
    void work() const {
        adapter.enrol();
        Manager::openSource(source, section);
        const qvkx::host::ArrayPtr value = vqCreateString("value");
        inAssignInDesiredWS(value.get(), "x", container->getDataCache().get());
        EXPECT_EQ(Manager::writeData(source, section, container, {}, model)->getId(), NoDiagnostic);
        EXPECT_EQ(Manager::getData(source, section, container, {}, model)->getId(), NoDiagnostic);
        EXPECT_TRUE(
            vqIsEqual(inGetValueFromWorkspace(container->getDataCache().get(), "x").get(), value.get()));
    }

    CPPAdapterV2Ptr instance() const {
        return AdapterCacheV2::getInstance()->getCPPAdapter(AdapterCacheV2::qualifierOf(source, section));
    }
    Adapter older() const { return AdapterManager::getAllAdaptersForSourceKind(adapter.extension).back(); }

    std::vector<Model> models() const {
        return {model, AdapterRegistry::getInstance()->getModel(),
                AdapterRegistryV2::getInstance()->getModel(), AdapterCacheV2::getInstance()->getModel()};
    }

    /// The elements of each model. Those of open sources do not count: a failed `open` lists its source too.
    std::vector<std::size_t> census() const {
        std::vector<std::size_t> sizes;
        for (const Model& each : models())
            sizes.push_back(each->size());
        sizes.back() -= Manager::getAllOpenedAdapterNamesWithSection().size();
        return sizes;
    }

    const Subject adapter;
    const std::u16string source = u"f" + adapter.extension, section = adapter.section;
    const Model model = Model::createTransientModel();
    const DataContainer container = DataContainer::create(model);
    const kxid::Opaque element = kxid::Opaque::create(model);
};

/// An open transaction would keep the old value of a property.
bool isInTransaction(const Model& model) {
    const DataContainer probe = DataContainer::create(model);
    probe->setDataCache(inCreateWorkspace(1));
    const boost::weak_ptr<inWorkSpace_tag> oldValue = probe->getDataCache();
    probe->setDataCache(nullptr);
    probe->destroy();
    return !oldValue.expired();
}

enum Generation { Current = 1, Older = 2, Both = Current | Older };

struct Request {
    const char* name;
    Generation generation;
    void (*run)(const Scene&);
    enum { Ordinary, Registers, MakesOutcome } role = Ordinary;
};

// clang-format off
const Request requests[] = {
    {"register", Both, [](auto& s) { s.adapter.enrol(); }, Request::Registers},
    {"names", Both, [](auto&) { Manager::getAllRegisteredAdapterNames(); }},
    {"exists", Current, [](auto& s) { Manager::doesSourceExist(s.source); }},
    {"readers", Both, [](auto& s) { Manager::hasReadingAdapters(s.source); }},
    {"writers", Both, [](auto& s) { Manager::hasWritingAdapters(s.source); }},
    {"config", Both, [](auto& s) { Manager::getAdapterConfig(s.source, s.model); }},
    {"open", Current, [](auto& s) { Manager::openSource(u"new" + s.source, s.section); }},
    {"open again", Current, [](auto& s) { Manager::openSource(s.source, s.section); }},
    {"read", Both, [](auto& s) { Manager::getData(s.source, s.section, s.container, {}, s.model); },
     Request::MakesOutcome},
    {"read conditional", Current,
     [](auto& s) { Manager::getConditionalData(s.source, s.section, s.container, {}, {}, s.model); },
     Request::MakesOutcome},
    {"write", Both, [](auto& s) { Manager::writeData(s.source, s.section, s.container, {}, s.model); },
     Request::MakesOutcome},
    {"checksum", Both, [](auto& s) { Manager::getChecksum(s.source, s.section); }},
    {"external sources", Both, [](auto& s) { Manager::getExternalSources(s.source, s.section); }},
    {"has data", Current, [](auto& s) { s.instance()->hasData(); }},
    {"shut down", Current, [](auto&) { AdapterCacheV2::getInstance()->destroy(); }},
    {"is ready", Older, [](auto& s) { s.older()->isURIReady(s.source); }},
    {"is empty", Older, [](auto& s) { s.older()->isEmptyURI(s.source, nullptr, nullptr); }},
    {"find", Older, [](auto& s) { s.older()->findURI(s.source, {}, nullptr, nullptr, s.model); }},
    {"read one", Older, [](auto& s) { s.older()->readURI(s.source, u"x", nullptr, nullptr); }},
    {"update", Older, [](auto& s) { s.older()->updateURI(s.source, u"x", s.element, nullptr, nullptr); }},
    {"create", Older, [](auto& s) { s.older()->createURI(s.source, s.element, nullptr, nullptr); }},
    {"discard", Older, [](auto& s) { s.older()->discardURI(s.source, u"x", nullptr, nullptr); }},
};
// clang-format on

struct Kind {
    const char* name;
    Generation generation;
    Subject (*create)(const Hook&);
    std::set<std::string> operations;
};

// clang-format off
const Kind kinds[] = {
    {"Compiled", Current, compiled,
     {"newInstance", "getAdapterName", "getSupportedExtensions", "getSectionName", "getType", "isSourceValid",
      "supportsReading", "supportsWriting", "open", "close", "hasData", "getCurrentChecksum", "hasVariants",
      "getVariantControls", "getExternalSources", "getData", "getConditionalData", "writeData"}},
    {"OlderCompiled", Older, olderCompiled,
     {"getName", "getSupportedExtensions", "getSupportedEntityKinds", "isReadable", "isWritable", "isReady",
      "isEmpty", "find", "read", "update", "save", "getCheckSum", "getURIToExternalSources"}},
    {"Script", Older, script,
     {"getSupportedExtensions", "getSupportedEntityClasses", "isReadable", "isWritable", "isEmpty", "find",
      "read", "update", "create", "discard", "save", "getCheckSum", "getExternalSources"}},
    {"ValueSource", Current, valueSource,
     {"ValueSource", "getAdapterName", "getSupportedExtensions", "getSectionName", "isSourceValid",
      "supportsReading", "supportsWriting", "open", "close", "hasData", "getCurrentChecksum", "getData",
      "writeData"}},
};
// clang-format on

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

/// Has the adapter throw from that call of the request, counted from 1, and checks what is left. Answers the
/// operation that threw; nothing if the request makes fewer calls.
std::string failAtCall(int call, const Request& request, const Kind& kind) {
    int countdown = 0;
    std::string thrower;
    const Scene scene(kind.create([&](std::string_view operation) {
        if (operation != "~" && countdown > 0 && --countdown == 0) {
            thrower = operation;
            throw Fault();
        }
    }));
    if (request.role != Request::Registers)
        scene.work();
    std::vector<std::size_t> expected = scene.census();
    expected.front() += request.role == Request::MakesOutcome; // the caller's model owns it, whatever happens

    bool caught = false;
    try {
        countdown = call;
        request.run(scene);
        countdown = 0;
    } catch (const Fault&) {
        caught = true;
    }
    if (thrower.empty())
        return {};

    SCOPED_TRACE(testing::Message() << request.name << ", call " << call << ": " << thrower);
    EXPECT_TRUE(caught);
    EXPECT_EQ(scene.census(), expected);
    for (const Model& model : scene.models())
        EXPECT_FALSE(isInTransaction(model));
    request.run(scene);
    scene.work();
    return thrower;
}

using AnAdapterThatThrows = testing::TestWithParam<Kind>;

TEST_P(AnAdapterThatThrows, FailsItsRequestAndLeavesNoTrace) {
    const Kind& kind = GetParam();
    std::set<std::string> throwers;
    for (const Request& request : requests) {
        for (int call = 1; request.generation & kind.generation; ++call) {
            const std::string thrower = failAtCall(call, request, kind);
            if (thrower.empty())
                break;
            throwers.insert(thrower);
        }
    }
    EXPECT_EQ(throwers, kind.operations);
}

INSTANTIATE_TEST_SUITE_P(Faults, AnAdapterThatThrows, testing::ValuesIn(kinds),
                         testing::PrintToStringParamName());

} // namespace
} // namespace kx::data::adapter
