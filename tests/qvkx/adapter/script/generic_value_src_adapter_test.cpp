/*
 * Tests value source adapters written as script classes, both through AdapterManagerV2 and as a
 * GenericValueSrcAdapter used directly. The fixture registers the fake class and then opens a
 * source, which the later reads and writes rely on. Variables leave the workspace as a structure
 * array with name and value fields and return the same way, together with a diagnostic structure
 * that becomes the AdapterError. Tests replace single answers of the script to check how failures
 * and malformed outputs are told apart.
 */
#include <qvkx/adapter/script/generic_value_src_adapter.hpp>

#include <qvkx/adapter/script/diagnostic_struct.hpp>
#include <qvkx/framework/messages.hpp>

#include <testing/arrays.hpp>
#include <testing/errors.hpp>
#include <testing/fake_value_source.hpp>
#include <testing/script_values.hpp>

#include <gmock/gmock.h>

namespace {

using namespace kx::data::adapter;
using namespace qvkx::host;
using namespace qvkx::test;
using qvkx::makeDiagnosticStruct;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum AdapterDiagnostic;

/// A column of variables with these names, whose values count from 0.
ArrayPtr variablesNamed(Arguments names) {
    ArrayPtr data = vqCreateStructArray({names.size()}, {"name", "value"});
    for (std::size_t index = 0; const Argument& name : names) {
        // A name goes in with the class and shape it was given, which lets tests send names that
        // are not text or not valid for a variable.
        vqSetField(data.get(), index, "name", vqCreateSharedDataCopy(name.get()));
        vqSetField(data.get(), index, "value", number(index));
        ++index;
    }
    return data;
}

class ValueSource : public testing::Test {
protected:
    ValueSource() {
        EXPECT_TRUE(AdapterManagerV2::registerValueSrcAdapter(script.className()));
        EXPECT_TRUE(AdapterManagerV2::openSource(source, script.section));
        container->setDataCache(workspace);
    }

    AdapterError read(const std::u16string& from = source) {
        return AdapterManagerV2::getData(from, script.section, container, u"", model);
    }
    AdapterError write() {
        return AdapterManagerV2::writeData(source, script.section, container, ChangeReport::create(model),
                                           model);
    }
    std::vector<std::string> names() const { return variableNames(workspace.get()); }

    static constexpr const char16_t* source = u"pump.values";
    FakeValueSource script;
    const rz::zero::Model model = rz::zero::Model::create();
    const DataContainer container = DataContainer::create(model);
    const WorkspacePtr workspace = inCreateWorkspace(1);
};

TEST_F(ValueSource, CarriesVariablesOutAndBackWithAnObjectForEachSource) {
    // A second source is opened so that the script has an object for each. Further down, the read
    // of other.values finds nothing and empties the workspace, and the read of the first source
    // brings both variables back.
    ASSERT_TRUE(AdapterManagerV2::openSource(u"other.values", script.section));
    write();
    // Even without variables the script is given a structure array, 1x0.
    EXPECT_EQ(formOf(script.data[source]), "struct 1x0");

    const ArrayPtr settings = structure({{"unit", "bar"}, {"limit", number(4)}});
    inAssignInDesiredWS(settings.get(), "settings", workspace.get());
    inAssignInDesiredWS(number(2).get(), "_a1", workspace.get());
    EXPECT_EQ(write()->getId(), NoDiagnostic);
    EXPECT_EQ(AdapterManagerV2::getChecksum(source, script.section), u"2");

    EXPECT_EQ(read(u"other.values")->getId(), NoDiagnostic);
    EXPECT_THAT(names(), IsEmpty());

    EXPECT_EQ(read()->getId(), NoDiagnostic);
    EXPECT_THAT(names(), ElementsAre("settings", "_a1"));
    EXPECT_TRUE(vqIsEqual(inGetValueFromWorkspace(workspace.get(), "settings").get(), settings.get()));
}

TEST_F(ValueSource, RegistrationRefusesATakenNameOrUnknownClassAndPassesOnAConstructorsError) {
    EXPECT_FALSE(AdapterManagerV2::registerValueSrcAdapter(script.className()));
    EXPECT_FALSE(AdapterManagerV2::registerValueSrcAdapter(u"fake.Unknown"));
    EXPECT_FALSE(AdapterManagerV2::registerValueSrcAdapter(u""));
    // Used directly, the adapter raises an error for the class that the manager turned down with
    // false.
    EXPECT_RAISES(GenericValueSrcAdapter(u"fake.Unknown").hasData(), PELKOR::classes::NoSuchClass);

    // This class exists but cannot be constructed. Registration makes an object, and the
    // constructor's own exception reaches the caller unchanged.
    defineClass(
        ClassDefinition("fake.Unmakeable").constructor([](Inputs) -> int { throw std::range_error("no"); }));
    EXPECT_THROW(AdapterManagerV2::registerValueSrcAdapter(u"fake.Unmakeable"), std::range_error);
}

TEST_F(ValueSource, ReadsListsOfAnyShapeAndTakesOnlyTrueForTrue) {
    GenericValueSrcAdapter adapter(script.className());
    const ArrayPtr column = vqCreateCellArray({2});
    vqSetCell(column.get(), 0, vqCreateString(".a"));
    vqSetCell(column.get(), 1, vqCreateStringScalar(u".ä"));
    script.answer("getSupportedExtensions", column);
    EXPECT_THAT(adapter.getSupportedExtensions(), ElementsAre(u".a", u".ä"));
    // No output at all counts as an empty list here, whereas plain text in place of a list is an
    // error, as the last test shows.
    script.answer("getSupportedExtensions");
    EXPECT_THAT(adapter.getSupportedExtensions(), IsEmpty());

    // A numeric 1 is not the truth value true, so it does not count as consent to write.
    script.answer("supportsWriting", number(1));
    EXPECT_FALSE(adapter.supportsWriting(source));
    EXPECT_TRUE(adapter.supportsReading(source));
}

TEST_F(ValueSource, AFailureNamesTheClassAndTheOpenSourceAndLeavesNoVariables) {
    inAssignInDesiredWS(number(1).get(), "stale", workspace.get());
    const ArrayPtr failure = makeDiagnosticStruct({NoPermission, u"locked"});
    // The script hands over a variable along with the failure, and it must not arrive in the
    // workspace.
    script.answer("getData", variablesNamed({"a"}), failure);
    script.answer("writeData", failure);
    // A braced list is evaluated from left to right, so the write runs before the read, which has
    // to leave the workspace empty.
    for (const AdapterError& error : {write(), read()}) {
        EXPECT_EQ(error->getId(), NoPermission);
        EXPECT_EQ(error->getErrorMessage(), u"locked");
        EXPECT_EQ(error->getAdapterName(), script.className());
        EXPECT_EQ(error->getSource(), source);
    }
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(ValueSource, OnlyAnEmptyOrZeroDiagnosticOfAnotherClassIsASuccess) {
    // The message is passed on even with a success. The number 4 is not looked up as a diagnostic,
    // and the last case is an enumeration value of another class; both become GenericFailure.
    const std::pair<ArrayPtr, AdapterDiagnostic> cases[] = {
        {nothing(), NoDiagnostic},
        {number(0), NoDiagnostic},
        {number(4), GenericFailure},
        {vqCreateString("HardError"), GenericFailure},
        {call("kx.data.adapter.AdapterType.CPPAdapter"), GenericFailure}};
    for (const auto& [field, expected] : cases) {
        script.answer("writeData", structure({{"AdapterDiagnostic", field}, {"DiagnosticMessage", "why"}}));
        const AdapterError error = write();
        EXPECT_EQ(error->getId(), expected) << formOf(field);
        EXPECT_EQ(error->getErrorMessage(), u"why");
    }
}

TEST_F(ValueSource, ABadNameIsReportedAndOnlyTheVariablesAfterItStay) {
    const std::pair<ArrayPtr, std::string> cases[] = {
        {vqCreateString("1x"), "'1x'"},
        {vqCreateStringScalar(u"a-b"), "'a-b'"},
        {vqCreateString(""), "''"},
        {vqCreateStringArray({0}, {}), "''"},
        {vqCreateStringArray({2}, {u"a", u"b"}), "several strings"},
        {number(1), "not text"}};
    for (const auto& [name, complaint] : cases) {
        // The variable before comes ahead of the bad name and does not survive it. Reading still
        // goes on, so after, with the value 2, is what remains.
        script.data[source] = variablesNamed({"before", name, vqCreateStringScalar(u"after")});
        const AdapterError error = read();
        EXPECT_EQ(error->getId(), GenericFailure);
        EXPECT_THAT(fl::i18n::toUtf8(error->getErrorMessage()), HasSubstr(complaint));
        EXPECT_EQ(error->getAdapterName(), script.adapterName);
        EXPECT_THAT(names(), ElementsAre("after"));
    }

    // A missing string is not reported through the AdapterError as the names above are, but
    // raises.
    script.data[source] = variablesNamed({vqCreateStringScalar(std::nullopt)});
    EXPECT_RAISES(read(), PELKOR::string::MissingNotSupported);
}

TEST_F(ValueSource, AnOutputOfTheWrongFormRaisesAnErrorThatSaysWhereAndWhat) {
    const auto readError = [&] { return errorText([&] { read(); }); };
    script.answer("getData", variablesNamed({"a"}));
    EXPECT_THAT(readError(), testing::MatchesRegex("Output 2 of 'fake.ValueSource.getData' .* is missing."));
    script.answer("getData", structure({{"name", "a"}}), makeDiagnosticStruct());
    EXPECT_THAT(readError(), HasSubstr("Output 1 of 'fake.ValueSource.getData' must be a structure array"));

    using namespace kx_data_adapter::messages;
    // An empty diagnostic alone would be a success, so the error comes from the message, which is
    // a number.
    script.answer("writeData",
                  structure({{"AdapterDiagnostic", nothing()}, {"DiagnosticMessage", number(1)}}));
    EXPECT_RAISES(write(), WrongScriptOutput);
    script.answer("getCurrentChecksum", vqCreateStringScalar(std::nullopt));
    EXPECT_RAISES(AdapterManagerV2::getChecksum(source, script.section), WrongScriptOutput);
    script.answer("open");
    EXPECT_RAISES(AdapterManagerV2::openSource(u"other.values", script.section), MissingScriptOutput);
    script.answer("getSupportedExtensions", ".values");
    EXPECT_RAISES(AdapterManagerV2::hasReadingAdapters(source), WrongScriptOutput);
}

} // namespace
