#pragma once

#include <qvkx_host/support/script_messages.hpp>

/// Wrong uses of the class system. Each is raised before the member in question runs.
namespace PELKOR::classes {

inline constexpr std::string_view messageCatalog = "PELKOR:class";

QVKX_MESSAGE(NoSuchClass, "There is no class named '{0}'.");
QVKX_MESSAGE(NoSuchFunction, "'{0}' names neither a class nor a member of one.");
QVKX_MESSAGE(NoSuchMethod, "Class '{0}' has no method '{1}'.");
QVKX_MESSAGE(NoSuchProperty, "Class '{0}' has no property '{1}'.");
QVKX_MESSAGE(NoSuchMember, "Enumeration '{0}' has no member '{1}'.");
QVKX_MESSAGE(NoConstructor, "Objects of class '{0}' cannot be constructed.");
QVKX_MESSAGE(CircularDefinition, "Class '{0}' is needed for its own definition.");
QVKX_MESSAGE(ReadOnlyProperty, "Property '{1}' of class '{0}' is read-only.");
QVKX_MESSAGE(WrongInputCount, "'{0}.{1}' cannot be called with {2} input(s).");
QVKX_MESSAGE(MissingInput, "Input {0} is needed, but only {1} were given.");
QVKX_MESSAGE(WrongInput, "Input {2} of '{0}.{1}' must be of type '{3}', but is of class '{4}'.");
QVKX_MESSAGE(WrongPropertyValue, "Property '{1}' of class '{0}' takes a '{2}', not a value of class '{3}'.");
QVKX_MESSAGE(MustBeCellArray, "A list of texts must be a cell array or a string array.");
QVKX_MESSAGE(MustBeString, "Cell {0} of a list of texts must hold a character array.");
QVKX_MESSAGE(MustBeScalar, "Expected one number or truth value, but found {1} element(s) of class '{0}'.");
QVKX_MESSAGE(NoMarshaler, "Values of type '{0}' have no script form.");

} // namespace PELKOR::classes
