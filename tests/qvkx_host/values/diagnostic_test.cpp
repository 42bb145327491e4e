/*
 * Checks that diagnostics collect messages in order, beginning with a null pointer that the first
 * one added fills, and that they give back both the joined text and the single messages.
 */
#include <qvkx_host/values/diagnostic.hpp>

#include <qvkx_host/values/messages.hpp>
#include <testing/errors.hpp>

namespace {

constexpr std::string_view messageCatalog = "test:diagnostics";
QVKX_MESSAGE(Failed, "{0} failed. {1}");

} // namespace

TEST(Diagnostic, GathersItemsInOrderStartingFromNull) {
    qvkx::host::DiagnosticPtr all;
    // Null is a valid empty diagnostic for reading.
    EXPECT_EQ(kxsvGetNumItemsInDiagnostic(all.get()), 0U);
    EXPECT_EQ(kxsvGetDiagnosticText(all.get()), "");

    kxsvConcatenateDiagnosticsNoCheck(all, kxsvCreateDiagnostic(Failed("One", "")));
    // Adding null changes nothing, not even an empty line in the text.
    kxsvConcatenateDiagnosticsNoCheck(all, nullptr);
    kxsvConcatenateDiagnosticsNoCheck(all, kxsvCreateDiagnostic(Failed("Two", "Sorry.")));

    // The empty second argument leaves a space at the end of the first message, which is trimmed.
    EXPECT_EQ(kxsvGetDiagnosticText(all.get()), "One failed.\nTwo failed. Sorry.");
    EXPECT_EQ(kxsvGetDiagnosticItem(all.get(), 1), Failed("Two", "Sorry."));
    EXPECT_RAISES(kxsvGetDiagnosticItem(all.get(), 2), PELKOR::values::IndexOutOfBounds);
}
