/*
 * Stores a diagnostic as a list of messages, and joins, reads and prints such lists. Null stands
 * for the empty list throughout, so the count function is what the other readers rely on before
 * they touch the items. Text is made only on request, by looking each message up in the catalog.
 */
#include <qvkx_host/values/diagnostic.hpp>

#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/messages.hpp>

#include <iterator>
#include <vector>

using qvkx::host::DiagnosticPtr;
using resource_core::BaseMsgID;

struct kxsvDiagnosticImpl {
    std::vector<BaseMsgID> items;
};

DiagnosticPtr kxsvCreateDiagnostic(const BaseMsgID& message) {
    return DiagnosticPtr(new kxsvDiagnosticImpl{{message}});
}

void kxsvDestroyDiagnostic(kxsvDiagnostic diagnostic) noexcept {
    delete diagnostic;
}

// Takes over the second list whole or moves its items to the end of the first; what is left of the
// second is freed on return.
void kxsvConcatenateDiagnosticsNoCheck(DiagnosticPtr& first, DiagnosticPtr second) {
    if (!first)
        first = std::move(second);
    else if (second)
        first->items.insert(first->items.end(), std::move_iterator(second->items.begin()),
                            std::move_iterator(second->items.end()));
}

std::size_t kxsvGetNumItemsInDiagnostic(const kxsvDiagnosticImpl* diagnostic) noexcept {
    return diagnostic ? diagnostic->items.size() : 0;
}

const BaseMsgID& kxsvGetDiagnosticItem(const kxsvDiagnosticImpl* diagnostic, std::size_t index) {
    const auto count = kxsvGetNumItemsInDiagnostic(diagnostic);
    // A null diagnostic has a count of 0, so every index is refused before the pointer is used.
    if (index >= count)
        rz::zero::reportException(PELKOR::values::IndexOutOfBounds(index, count));
    return diagnostic->items[index];
}

std::string kxsvGetDiagnosticText(const kxsvDiagnosticImpl* diagnostic) {
    std::string text;
    for (std::size_t index = 0; index < kxsvGetNumItemsInDiagnostic(diagnostic); ++index) {
        if (index > 0)
            text += '\n';
        text += fl::i18n::toUtf8(fl::i18n::MessageCatalog::get_message(diagnostic->items[index]));
        // If the text is nothing but spaces, the search gives `npos`, and adding 1 wraps to 0,
        // which erases everything. A line break stops the trimming, so earlier items keep theirs.
        text.erase(text.find_last_not_of(' ') + 1); // the gap before an empty last argument
    }
    return text;
}
