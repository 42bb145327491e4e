/*
 * Turns what adapters report into host diagnostics. An adapter fills an error element through
 * `setError`; `convertAdapterErrorsToDiagnostic` then picks a message by the error's identifier,
 * joins the messages into one diagnostic and destroys the elements. So a list of errors can be
 * converted just once, and whatever is needed from an element has to be read before that.
 */
#include <qvkx/model/kx/data/adapter/adapter_error.hpp>

#include <qvkx/framework/messages.hpp>

#include <qvkx_host/values/diagnostic.hpp>

namespace kx::data::adapter {
namespace {

resource_core::BaseMsgID messageFor(const AdapterError::Impl& failure) {
    using namespace kxid::messages;
    // The adapter's name does not go into the message: only the source and the text do.
    const std::u16string source = failure.getSource();
    const std::u16string& text = failure.getErrorMessage();
    switch (failure.getId()) {
    case AdapterDiagnostic::Unsupported: return AdapterErrorUnsupported(source, text);
    case AdapterDiagnostic::Inaccessible: return AdapterErrorInaccessible(source, text);
    case AdapterDiagnostic::NoPermission: return AdapterErrorNoPermission(source, text);
    case AdapterDiagnostic::UnrecognizedFormat: return AdapterErrorUnrecognizedFormat(source, text);
    case AdapterDiagnostic::HardError: return AdapterErrorHardError(source, text);
    case AdapterDiagnostic::AmbiguousSource: return AdapterErrorAmbiguousSource(source, text);
    default: return AdapterErrorGeneric(source, text); // a value that has no literal is a failure too
    }
}

} // namespace

void AdapterError::Impl::setError(const AdapterDiagnostic& d, const std::u16string& msg,
                                  const std::u16string& name, const std::u16string& source) {
    // One transaction covers the four fields, so that they are committed together.
    rz::zero::Transaction transaction = beginChange();
    setDiagnostic(d);
    setErrorMessage(msg);
    setAdapter(name);
    setSourceFile(source);
    transaction.commit();
}

AdapterDiagnostic AdapterError::Impl::getId() const {
    return getDiagnostic();
}

std::u16string AdapterError::Impl::getAdapterName() const {
    return getAdapter();
}

std::u16string AdapterError::Impl::getSource() const {
    return getSourceFile();
}

// Null if no element holds a failure, which is how a caller tells success.
qvkx::host::DiagnosticPtr
AdapterError::convertAdapterErrorsToDiagnostic(const std::vector<AdapterError>& errorMsgs) {
    qvkx::host::DiagnosticPtr diagnostic;
    for (const AdapterError& error : errorMsgs) {
        if (!error)
            continue;
        if (error->getId() != AdapterDiagnostic::NoDiagnostic)
            kxsvConcatenateDiagnosticsNoCheck(diagnostic, kxsvCreateDiagnostic(messageFor(*error)));
        // Comes after `messageFor`, which still reads the element. One that holds `NoDiagnostic`
        // is destroyed as well.
        error->destroy();
    }
    return diagnostic;
}

} // namespace kx::data::adapter
