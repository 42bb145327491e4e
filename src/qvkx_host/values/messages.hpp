#pragma once

#include <qvkx_host/support/exception.hpp>

/// Wrong uses of arrays, workspaces and diagnostics. Each is raised before anything changes.
namespace PELKOR::values {

inline constexpr std::string_view messageCatalog = "PELKOR:values";

QVKX_MESSAGE(NoArray, "An array is needed, but none was given.");
QVKX_MESSAGE(NoWorkspace, "A workspace is needed, but none was given.");
QVKX_MESSAGE(WrongClass, "Expected {0} data, but found an array of class '{1}'.");
QVKX_MESSAGE(NotText, "Expected one text, but found an array of class '{0}' with {1} element(s).");
QVKX_MESSAGE(IndexOutOfBounds, "Index {0} is outside a value of {1} element(s).");
QVKX_MESSAGE(SizeMismatch, "The dimensions call for {0} element(s), but {1} were given.");
QVKX_MESSAGE(TooLarge, "The dimensions describe more elements than an array can hold.");
QVKX_MESSAGE(NoSuchField, "The structure has no field '{0}'.");
QVKX_MESSAGE(DuplicateField, "A structure cannot have two fields named '{0}'.");
QVKX_MESSAGE(NoObject, "There is no object for element {0} of an array of class '{1}'.");
QVKX_MESSAGE(WrongObjectClass, "An object of class '{0}' does not fit an array of class '{1}'.");

} // namespace PELKOR::values
