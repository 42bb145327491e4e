#pragma once

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/support/script_messages.hpp>

// The messages of the library, by catalog. `reportException(Message(...))` throws one as
// `foundation::core::except::Exception<Message>`, so that a caller can catch just that one.

namespace kxid::messages {

inline constexpr std::string_view messageCatalog = "kxid:messages";

QVKX_MESSAGE(WrongSuperclassRegisterAdapter, "An adapter must be an object of a class derived from '{0}'.");
QVKX_MESSAGE(WrongSuperclassOrTypeRemoveAdapterRegistration,
             "The adapter to remove must be given by name, or as an object of a class derived from '{0}'.");

// One for each way in which an adapter can fail; they take the source and the adapter's own message.
QVKX_MESSAGE(AdapterErrorGeneric, "The request for '{0}' failed. {1}");
QVKX_MESSAGE(AdapterErrorUnsupported, "No adapter supports this request for '{0}'. {1}");
QVKX_MESSAGE(AdapterErrorInaccessible, "'{0}' cannot be found or opened. {1}");
QVKX_MESSAGE(AdapterErrorNoPermission, "Permission to access '{0}' is denied. {1}");
QVKX_MESSAGE(AdapterErrorUnrecognizedFormat, "The format of '{0}' is not recognized. {1}");
QVKX_MESSAGE(AdapterErrorHardError, "The request for '{0}' met an unrecoverable error. {1}");
QVKX_MESSAGE(AdapterErrorAmbiguousSource, "The source '{0}' is ambiguous. {1}");

} // namespace kxid::messages

namespace kx_data_adapter::messages {

inline constexpr std::string_view messageCatalog = "kx_data_adapter:messages";

// A script adapter or a value source broke its protocol.
QVKX_MESSAGE(MissingScriptOutput, "Output {2} of '{0}.{1}' must be {3}, but is missing.");
QVKX_MESSAGE(WrongScriptOutput, "Output {2} of '{0}.{1}' must be {3}, which the '{4}' it gave is not.");

// Never thrown: their texts become the message of an `AdapterError`.
QVKX_MESSAGE(NoDataToWrite, "The container has no data workspace, so nothing was written.");
QVKX_MESSAGE(ValueSrcStringArray, "The value source gave several strings as the name of one variable.");
QVKX_MESSAGE(ValueSrcNotText, "The value source gave a variable name that is not text.");
QVKX_MESSAGE(ValueSrcInvalidIdentifier, "The value source gave '{0}', which is not a valid variable name.");

} // namespace kx_data_adapter::messages
