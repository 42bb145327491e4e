#pragma once

#include <qvkx_host/support/exception.hpp>

/// \file
/// Messages about script values that both the host and its clients raise.

namespace PELKOR::string {

inline constexpr std::string_view messageCatalog = "PELKOR:string";

QVKX_MESSAGE(MissingNotSupported, "A missing string cannot be used as text.");

[[noreturn]] inline void throwMissingNotSupported() {
    rz::zero::reportException(MissingNotSupported());
}

} // namespace PELKOR::string

namespace component_PELKOR::catalog_class {

inline constexpr std::string_view messageCatalog = "PELKOR:class";

QVKX_MESSAGE_WITH_KEY(key_InvalidHandle, "InvalidHandle", "The object is empty or has been destroyed.");

} // namespace component_PELKOR::catalog_class
