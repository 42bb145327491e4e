#pragma once

#include <cstdint>

namespace qvkx::host {

/// Folds one more hash into a seed. Spelled out, since Boost's own step differs between its versions.
constexpr std::uint64_t combineHash(std::uint64_t seed, std::uint64_t hash) noexcept {
    constexpr std::uint64_t multiplier = 0xc6a4a7935bd1e995;
    hash *= multiplier;
    hash ^= hash >> 47;
    hash *= multiplier;
    return (seed ^ hash) * multiplier + 0xe6546b64;
}

} // namespace qvkx::host
