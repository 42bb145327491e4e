/*
 * Calls methods of script objects and enumerations, and checks which inputs are converted and
 * which raise. An enumeration input is accepted as a member or as the exact name of one, while a
 * plain number is refused.
 */
#include <testing/errors.hpp>
#include <testing/scripts.hpp>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;

using ScriptMethod = ScriptTest;

TEST_F(ScriptMethod, NeverTakesAWrongDiagnosticForSuccess) {
    const ArrayPtr error = make("AdapterError");
    EXPECT_EQ(callMethod(error, "setError", {"HardError", "broken", "Json", "a.json"}), nullptr);
    // 6 is the value of HardError, as read back below, yet the bare number is refused. Names are
    // case-sensitive, so "Harderror" fails too, and the error keeps what the first call stored.
    EXPECT_RAISES(callMethod(error, "setError", {number(6), "", "", ""}), PELKOR::classes::WrongInput);
    EXPECT_RAISES(callMethod(error, "setError", {"Harderror", "", "", ""}), PELKOR::classes::NoSuchMember);
    EXPECT_EQ(vqGetScalar(callMethod(callMethod(error, "getId"), "getValue").get()), 6);
    EXPECT_EQ(textOf(getProperty(error, "ErrorMessage")), "broken");
    EXPECT_EQ(textOf(callMethod(error, "getSource")), "a.json");
}

TEST_F(ScriptMethod, OfAnEnumerationNamesOnlyItsLiterals) {
    const auto member = [](double value) {
        return call("kx.data.adapter.AdapterDiagnostic", {number(value)});
    };
    EXPECT_EQ(textOf(callMethod(member(7), "getPublicIdentifier")), "AmbiguousSource");
    // A value without a literal, such as 8, gives an empty text and raises nothing.
    EXPECT_EQ(literalOf(member(8)), "");
    EXPECT_EQ(textOf(call("kx.data.adapter.ChangeType.getLiteral", {nothing()})), "Create");
}

TEST_F(ScriptMethod, OfAnEnumerationTakesANameWhereverItsClassIsDeclared) {
    const std::string enumeration = brel::COSClass::require("kx.data.adapter.AdapterType").name();
    for (const char* use : {"", " property", " scalar"}) {
        // The suffix selects the conversion for a plain, property or scalar declaration, and all
        // three have to accept a name.
        const auto conversion = brel::COSTypeRepository::getConversion(ScriptType::any, enumeration + use);
        ASSERT_TRUE(conversion) << use;
        const ArrayPtr member = conversion(createText(u"BRELAdapter").get());
        EXPECT_EQ(formOf(member), enumeration + " 1x1");
        EXPECT_EQ(literalOf(member), "BRELAdapter");
        // The conversion reports a refused value with a null result and does not raise.
        EXPECT_EQ(conversion(number(1).get()), nullptr);
    }
}

} // namespace
