/*
 * Exercises AdapterManagerV2 with in-memory adapters registered through the older AdapterManager,
 * so that reading, writing and the queries have to reach an adapter of the earlier generation. The
 * tests put variables into the workspace that serves as the container's data cache, send them out
 * with write and fetch them with read. They then check the returned error, what is left in the
 * container, and the objects and requests that the adapters recorded.
 */
#include <qvkx/data_adapter.hpp>

#include <testing/arrays.hpp>
#include <testing/errors.hpp>
#include <testing/memory_adapter.hpp>
#include <testing/registries.hpp>
#include <testing/script_values.hpp>

#include <gmock/gmock.h>

namespace {

using namespace kx::data::adapter;
using namespace qvkx::test;
using namespace qvkx::host;
using enum AdapterDiagnostic;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct FallbackTest : OlderAdaptersTest {
    FallbackTest() {
        PKInitialize_kx_data_adapter();
        AdapterManager::registerCPPAdapter(other, false);
        AdapterManager::registerCPPAdapter(memory, false);
        container->setDataCache(workspace);
        // A control put in beforehand shows whether a read has touched the container: a read that
        // succeeds or fails in the adapter clears it, and a read that finds no adapter leaves it.
        container->getConditionControlsMutable().push_back(u"mode");
    }

    void assign(const char* name, const ArrayPtr& value) {
        inAssignInDesiredWS(value.get(), name, workspace.get());
    }
    AdapterError read(const std::u16string& section = u"Memory") {
        return AdapterManagerV2::getData(source, section, container, u"", model);
    }
    AdapterError write() { return AdapterManagerV2::writeData(source, u"Memory", container, {}, model); }

    static auto contentsOf(const AdapterError& error) {
        return std::tuple(error->getId(), error->getErrorMessage(), error->getAdapterName(),
                          error->getSource());
    }
    using Contents = std::tuple<AdapterDiagnostic, std::u16string, std::u16string, std::u16string>;

    // The marker at the end does not reach the adapters, which are asked about dir/a.mem, while an
    // error carries the source in full.
    const std::u16string source = u"dir/a.mem&VALUESRC";
    const std::shared_ptr<MemoryAdapter> other = std::make_shared<MemoryAdapter>(u"Other");
    const std::shared_ptr<MemoryAdapter> memory = std::make_shared<MemoryAdapter>();
    const WorkspacePtr workspace = inCreateWorkspace(0);
    const DataContainer container = DataContainer::create(model);
};

TEST_F(FallbackTest, VariablesGoOutAndComeBackEqual) {
    const rz::zero::ModelElement elements[] = {ChangeTuple::create(model), ChangeTuple::create(model)};
    // An element is stored as itself, while a number needs an object that carries its name. The
    // umlaut checks the change from UTF-8 to UTF-16 and back, and the empty element has to return
    // as a variable and not vanish.
    const std::pair<const char*, ArrayPtr> variables[] = {{"element", wrapElement(elements[0])},
                                                          {"elements", wrapElementArray(elements)},
                                                          {"größe", number(1.5)},
                                                          {"none", wrapElement({})},
                                                          {"record", structure({{"text", "pump"}})}};
    for (const auto& [name, value] : variables)
        assign(name, value);

    EXPECT_FALSE(AdapterManagerV2::openSource(source, u"Memory"));
    EXPECT_EQ(contentsOf(write()), Contents(NoDiagnostic, u"", u"", u""));
    EXPECT_EQ(memory->objects[u"element"], elements[0]);
    EXPECT_EQ(kxid::EntityObjectUtils::getName(memory->objects[u"größe"]), u"größe");

    // Neither of these may come out of the read: stale exists only in the workspace, which the
    // read replaces, and valueless has a name in the source but no object.
    assign("stale", number(0));
    memory->put(u"valueless", nullptr);
    EXPECT_EQ(contentsOf(read()), Contents(NoDiagnostic, u"", u"", u""));
    EXPECT_THAT(variableNames(workspace.get()),
                ElementsAre("element", "elements", "größe", "none", "record"));
    for (const auto& [name, value] : variables)
        EXPECT_TRUE(vqIsEqual(inGetValueFromWorkspace(workspace.get(), name).get(), value.get())) << name;
    EXPECT_FALSE(container->hasConditionControls());
    EXPECT_THAT(other->requests, ElementsAre("isWritable dir/a.mem", "isReadable dir/a.mem"));
}

TEST_F(FallbackTest, AFailureNamesTheAdapterAndAFailedReadLeavesNothing) {
    memory->failure = AmbiguousSource;
    assign("x", number(1));
    const Contents failure(AmbiguousSource, u"broken", u"Memory", source);
    EXPECT_EQ(contentsOf(write()), failure);
    EXPECT_EQ(contentsOf(read()), failure);
    // A read that fails inside the adapter has still dropped x and the condition controls, so a
    // caller cannot go on with old values.
    EXPECT_THAT(variableNames(workspace.get()), IsEmpty());
    EXPECT_FALSE(container->hasConditionControls());
}

TEST_F(FallbackTest, AVariableWhoseElementHasDiedIsNotSavedOverTheSource) {
    const ChangeTuple element = ChangeTuple::create(model);
    assign("element", wrapElement(element));
    element->destroy();
    EXPECT_RAISES(write(), rz0::messages::InvalidValue);
    // The dead element is noticed after the adapter was asked but before anything is saved, so the
    // source keeps its former contents.
    EXPECT_THAT(memory->requests, ElementsAre("isWritable dir/a.mem"));
}

TEST_F(FallbackTest, AnEmptySourceIsNoFailure) {
    write();
    EXPECT_THAT(memory->requests, Contains("save dir/a.mem"));
    container->setDataCache({});
    // Reading a source without variables is a success, but unlike an ordinary read the error names
    // the adapter and the source. The container began without a data cache and has one afterwards.
    EXPECT_EQ(contentsOf(read()), Contents(NoDiagnostic, u"", u"Memory", source));
    EXPECT_TRUE(container->getDataCache());
}

TEST_F(FallbackTest, WithoutAWillingAdapterOfTheSectionNothingIsTouched) {
    assign("x", number(1));
    memory->writable = false;
    const Contents unsupported(Unsupported, u"", u"", source);
    // Section names are compared with regard to case, so memory finds no adapter. The write names
    // the right section but fails because the adapter declines to write. Both leave x and the
    // controls alone, in contrast to a failure within the adapter.
    EXPECT_EQ(contentsOf(read(u"memory")), unsupported);
    EXPECT_EQ(contentsOf(write()), unsupported);
    EXPECT_THAT(variableNames(workspace.get()), ElementsAre("x"));
    EXPECT_TRUE(container->hasConditionControls());
}

TEST_F(FallbackTest, ChecksumAndExternalSourcesComeFromAReader) {
    EXPECT_EQ(AdapterManagerV2::getChecksum(source, u"Memory"), u"Memory sum of dir/a.mem");
    EXPECT_THAT(AdapterManagerV2::getExternalSources(source, u"Memory"),
                ElementsAre(u"dir/a.mem.a#TAG", u"dir/a.mem.b"));
    memory->readable = false;
    EXPECT_EQ(AdapterManagerV2::getChecksum(source, u"Memory"), u"");
    EXPECT_THAT(AdapterManagerV2::getExternalSources(source, u"Memory"), IsEmpty());
}

TEST_F(FallbackTest, QueriesCoverBothGenerations) {
    const auto compiled = std::make_shared<TestV2Adapter>();
    const std::u16string name = compiled->getAdapterName();
    const std::u16string extension = compiled->getSupportedExtensions().at(0);
    const auto namesake = std::make_shared<MemoryAdapter>(name, Texts{extension});
    // The newer adapter has to come first: its registration is refused when an older adapter holds
    // the name, while the older manager accepts a namesake.
    ASSERT_TRUE(AdapterManagerV2::registerCPPAdapter(compiled));
    AdapterManager::registerCPPAdapter(namesake, false);
    namesake->writable = other->writable = memory->writable = false;

    EXPECT_THAT(AdapterManagerV2::getAllRegisteredAdapterNames(),
                ElementsAre(u"Memory", u"Other", name, name));
    EXPECT_TRUE(AdapterManagerV2::isExtensionRegistered(u".MEM"));
    EXPECT_TRUE(AdapterManagerV2::hasReadingAdapters(source));
    EXPECT_FALSE(AdapterManagerV2::hasWritingAdapters(source));

    const auto configs = AdapterManagerV2::getAdapterConfig(u"x" + extension, model);
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0]->getSection(), name);
    EXPECT_TRUE(configs[0]->getSupportsReading() && !configs[0]->getSupportsWriting());

    // Unregistering removes the newer adapter alone, so the second call finds nothing although the
    // older namesake is still registered.
    EXPECT_TRUE(AdapterManagerV2::unregisterAdapterByName(name));
    EXPECT_FALSE(AdapterManagerV2::unregisterAdapterByName(name));
    EXPECT_FALSE(AdapterManagerV2::registerCPPAdapter(compiled)) << "the older adapter still has the name";
}

} // namespace
