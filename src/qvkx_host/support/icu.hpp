#pragma once

#include <unicode/utypes.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

// Internal to the host: what every caller of ICU needs.
namespace qvkx::host {

/// The length of a text as ICU counts it.
template <class Text>
std::int32_t icuLength(const Text& text) {
    if (!std::in_range<std::int32_t>(text.size()))
        throw std::length_error("The text is too long to be processed.");
    return static_cast<std::int32_t>(text.size());
}

inline void icuCheck(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Text processing failed: ") + u_errorName(status));
}

} // namespace qvkx::host
