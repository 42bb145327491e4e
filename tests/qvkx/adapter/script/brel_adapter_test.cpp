/*
 * Tests BRELAdapter against a fake script class: requests made in C++ become method calls on a
 * script object, and the outputs are turned back into elements, lists and truth values. The status
 * goes out with a request, and the script's diagnostic then replaces both status and message. The
 * first test goes through the adapter managers; most others call the adapter directly, through
 * methods that take either a Resource or a URI.
 */
#include <qvkx/model/kx/data/adapter/brel_adapter.hpp>

#include <qvkx/adapter/script/diagnostic_struct.hpp>
#include <qvkx/framework/messages.hpp>
#include <qvkx/model/kx/data/adapter/adapter_manager.hpp>
#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>

#include <testing/arrays.hpp>
#include <testing/errors.hpp>
#include <testing/fake_script_adapter.hpp>
#include <testing/script_values.hpp>

#include <gmock/gmock.h>

namespace {

using namespace kx::data::adapter;
using namespace qvkx::host;
using namespace qvkx::test;
using brel::factory::basic::BindingRegistry;
using qvkx::makeDiagnosticStruct;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum AdapterDiagnostic;

class ScriptAdapter : public testing::Test {
protected:
    ScriptAdapter() { adapter->setBRELClassName(script.className()); }

    static constexpr const char16_t* path = u"pump.script";
    FakeScriptAdapter script;
    const rz::zero::Model model = rz::zero::Model::create();
    const BRELAdapter adapter = BRELAdapter::create(model);
    AdapterDiagnostic status = NoDiagnostic;
    std::u16string message;
};

TEST_F(ScriptAdapter, CarriesValuesAndElementsOutAndBackThroughTheManager) {
    AdapterManager::registerPelkorAdapter(script.className(), script.extension);
    // Counted after the registration and compared at the end: once both containers are destroyed,
    // the elements that crossed into the script must have left no binding behind.
    const std::size_t bindings = BindingRegistry::size();
    const AdapterConfig element = AdapterConfig::create(model);
    const ArrayPtr value = structure({{"limit", number(4)}});

    const DataContainer written = DataContainer::create(model);
    written->setDataCache(inCreateWorkspace(2));
    inAssignInDesiredWS(wrapElement(element).get(), "element", written->getDataCache().get());
    inAssignInDesiredWS(value.get(), "value", written->getDataCache().get());
    EXPECT_EQ(AdapterManagerV2::writeData(path, script.className(), written, {}, model)->getId(),
              NoDiagnostic);
    // With the first container gone, what is read below has to come from the script.
    written->destroyContainer();

    const DataContainer read = DataContainer::create(model);
    EXPECT_EQ(AdapterManagerV2::getData(path, script.className(), read, u"", model)->getId(), NoDiagnostic);
    const WorkspacePtr workspace = read->getDataCache();
    ASSERT_THAT(variableNames(workspace.get()), ElementsAre("element", "value"));
    EXPECT_EQ(unwrapElement<AdapterConfig>(inGetValueFromWorkspace(workspace.get(), "element").get()),
              element);
    EXPECT_TRUE(vqIsEqual(inGetValueFromWorkspace(workspace.get(), "value").get(), value.get()));

    EXPECT_EQ(AdapterManagerV2::getChecksum(path, script.className()), u"2");
    EXPECT_THAT(AdapterManagerV2::getExternalSources(path, script.className()),
                ElementsAre(u"pump.script.extra"));
    read->destroyContainer();
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

TEST_F(ScriptAdapter, ChangesSingleEntitiesOfTheBarePath) {
    const auto resource = kxid::broker::Resource::createResourceFromURI(u"pump.script#tag", model);
    const rz::zero::ModelElement first = AdapterConfig::create(model), second = AdapterError::create(model);

    const std::u16string id = adapter->create(resource, first, &status, &message);
    // The script keys its entities by the path without #tag, so a request by resource, by tagged
    // URI or by bare path reaches the same entity.
    EXPECT_EQ(script.sources[path][id], first);
    EXPECT_FALSE(adapter->isEmptyURI(path, &status, &message));
    adapter->updateURI(u"pump.script#tag", id, second, &status, &message);
    EXPECT_EQ(adapter->read(resource, id, &status, &message), second);
    adapter->update(resource, id, {}, &status, &message);
    EXPECT_FALSE(adapter->readURI(path, id, &status, &message));
    // A caller that does not want the diagnostic may pass null for status and message here.
    adapter->discard(resource, id, nullptr, nullptr);
    EXPECT_TRUE(adapter->isEmpty(resource, nullptr, nullptr));
}

TEST_F(ScriptAdapter, SendsListsAsRowsAndTheCallersStatusAndTakesBackTheScripts) {
    std::vector<ArrayPtr> inputs;
    script.replace("find", [&](Inputs in) {
        // The inputs are examined after the call has returned, so the lambda keeps copies and not
        // the borrowed pointers.
        for (const vqArray* input : in)
            inputs.push_back(vqCreateSharedDataCopy(input));
        return Outputs(nothing(), makeDiagnosticStruct({AmbiguousSource, u"two of them"}));
    });
    status = Inaccessible;
    message = u"earlier";
    EXPECT_THAT(adapter->findURI(path, adapter->getSupportedEntityKinds(), &status, &message, model),
                IsEmpty());
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_THAT(extractTextList(inputs[1].get()), ElementsAre(u"kxid.Opaque"));
    const ArrayPtr inaccessible = call("kx.data.adapter.AdapterDiagnostic.Inaccessible");
    // The status is passed on but not the text: the script sees Inaccessible with an empty
    // message, although the caller's message held "earlier".
    const ArrayPtr sent = structure({{"AdapterDiagnostic", inaccessible}, {"DiagnosticMessage", ""}});
    EXPECT_TRUE(vqIsEqual(inputs[2].get(), sent.get()));
    EXPECT_EQ(status, AmbiguousSource);
    EXPECT_EQ(message, u"two of them");

    script.replace("save", [](Inputs in) {
        // An empty list still arrives with its class and as a row, 1x0, so a script can loop over
        // it without a special case.
        EXPECT_EQ(formOf(vqCreateSharedDataCopy(in[1])), "kxid.DiscoveredEntityInfo 1x0");
        return makeDiagnosticStruct();
    });
    adapter->saveURI(path, {}, &status, &message);
    EXPECT_EQ(status, NoDiagnostic);
    EXPECT_EQ(message, u"");
}

TEST_F(ScriptAdapter, ReadabilityIsTheFirstTruthValueButEmptinessMustBeTheScalarTrue) {
    // The same row of true and false gives opposite results: isReadable takes its first value and
    // says yes, while isEmpty wants a single true and says no.
    const ArrayPtr row = vqCreateNumericArray<bool>({1, 2}, {true, false});
    script.answer("isReadable", row, makeDiagnosticStruct());
    script.answer("isWritable", false, makeDiagnosticStruct());
    script.answer("isEmpty", row, makeDiagnosticStruct());
    EXPECT_TRUE(adapter->isURIReadable(path, &status, &message));
    EXPECT_FALSE(adapter->isURIWritable(path, &status, &message));
    EXPECT_FALSE(adapter->isEmptyURI(path, &status, &message));
}

TEST_F(ScriptAdapter, AnOutputOfTheWrongFormRaisesAnErrorThatNamesTheMethod) {
    const std::pair<std::string, std::function<void()>> requests[] = {
        {"getSupportedExtensions", [&] { adapter->getSupportedExtensions(); }},
        {"isReadable", [&] { adapter->isURIReadable(path, &status, &message); }},
        {"find", [&] { adapter->findURI(path, {}, &status, &message, model); }},
        {"read", [&] { adapter->readURI(path, u"id", &status, &message); }},
        {"create", [&] { adapter->createURI(path, adapter, &status, &message); }},
        {"save", [&] { adapter->saveURI(path, {}, &status, &message); }},
        {"getCheckSum", [&] { adapter->getCheckSumURI(path); }}};
    // None of these is a valid first output for the methods in the list, so each pairing has to
    // fail. The valid diagnostic behind it makes sure that the complaint is about output 1 and not
    // about a missing output 2.
    const ArrayPtr wrongOutputs[] = {number(1), vqCreateCellMatrix(1, 1), wrapModel(model)};
    for (const auto& [method, request] : requests) {
        const std::string place = "of 'fake.ScriptAdapter." + method + "' must be";
        script.answer(method);
        EXPECT_THAT(errorText(request), HasSubstr(place));
        for (const ArrayPtr& wrong : wrongOutputs) {
            script.answer(method, wrong, makeDiagnosticStruct());
            EXPECT_THAT(errorText(request), HasSubstr("Output 1 " + place)) << formOf(wrong);
        }
    }

    // The index 2 picks the find entry, so it depends on the order of the list above. An output of
    // the right class can still be unusable: a matrix created without records is refused as wrong
    // output, while a lone record built without an element raises InvalidValue.
    const auto find = requests[2].second;
    script.answer("find", omCreateBRELMatrix(1, 1, brel::COSClass::require("kxid.DiscoveredEntityInfo")),
                  makeDiagnosticStruct());
    EXPECT_RAISES(find(), kx_data_adapter::messages::WrongScriptOutput);
    script.answer("find", call("kxid.DiscoveredEntityInfo"), makeDiagnosticStruct());
    EXPECT_RAISES(find(), rz0::messages::InvalidValue);
}

TEST_F(ScriptAdapter, ACopyConstructsTheSameClassAndAnUnknownClassIsNamed) {
    const auto copy = BRELAdapter::cast(AdapterRegistry::getInstance()->createAdapterCopy(adapter));
    EXPECT_EQ(formOf(copy->getPELKORObjectInVqArray()), "fake.ScriptAdapter 1x1");

    // Setting an unknown class raises nothing; the class is needed, and named in the error, when
    // the next request is made.
    adapter->setBRELClassName(u"fake.Unknown");
    EXPECT_THAT(errorText([&] { adapter->getSupportedExtensions(); }), HasSubstr("'fake.Unknown'"));
}

} // namespace
