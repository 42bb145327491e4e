#pragma once

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>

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

namespace rz::zero::services::hashers {

/// Hashes what gives a thing its identity.
struct RZ0Hasher {
    /// A sum, so that fresh uuids fall into neighbouring buckets and a large model stays kind to the cache.
    std::size_t operator()(const boost::uuids::uuid& uuid) const noexcept {
        std::uint64_t words[2];
        std::memcpy(words, &uuid, sizeof words);
        return words[0] + words[1];
    }

    std::size_t operator()(const void* pointer) const noexcept {
        return reinterpret_cast<std::size_t>(pointer);
    }
};

} // namespace rz::zero::services::hashers
