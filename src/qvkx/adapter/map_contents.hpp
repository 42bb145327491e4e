#pragma once

#include <qvkx/collections/element_map.hpp>

#include <string>
#include <vector>

// Copies of what a map holds, in key order. An adapter's code can change the registries and the cache, so a
// loop that calls adapters goes over such a copy.

namespace qvkx {

template <class T>
std::vector<std::u16string> keysOf(const rz::zero::ElementMap<std::u16string, T>& map) {
    std::vector<std::u16string> keys;
    keys.reserve(map.size());
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        keys.push_back(entry->first);
    return keys;
}

template <class T>
std::vector<T> entriesOf(const rz::zero::ElementMap<std::u16string, T>& map) {
    std::vector<T> entries;
    entries.reserve(map.size());
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        entries.push_back(entry->second);
    return entries;
}

} // namespace qvkx
