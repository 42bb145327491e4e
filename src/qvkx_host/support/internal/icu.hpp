#pragma once

#include <unicode/utypes.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

/// \file
/// What every caller of ICU needs.

namespace qvkx::host {

/// The length of a text as ICU counts it. Throws `std::length_error` if it cannot.
template <class Text>
std::int32_t icuLength(const Text& text) {
    if (!std::in_range<std::int32_t>(text.size()))
        throw std::length_error("The text is too long to be processed.");
    return static_cast<std::int32_t>(text.size());
}

/// Throws `std::runtime_error` for a failure.
inline void icuCheck(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Text processing failed: ") + u_errorName(status));
}

} // namespace qvkx::host
