#pragma once

#include <qvkx/collections/element_map.hpp>
#include <qvkx/model/kx/data/adapter/cpp_adapter_v2_entry.hpp>

#include <string>
#include <string_view>
#include <vector>

/// What the registry and the cache of compiled adapters both do with their map.
///
/// An adapter's code, its destructor included, can change the map. So none runs inside a transaction here,
/// and a loop that calls adapters goes over a copy.
namespace qvkx::adapter_map {

using kx::data::adapter::CPPAdapterV2Ptr;
using Entry = kx::data::adapter::CPPAdapterV2Entry;
using Map = rz::zero::ElementMap<std::u16string, Entry>;

/// Null if the key is free.
CPPAdapterV2Ptr find(const Map& map, std::u16string_view key);

/// A copy, in key order.
std::vector<CPPAdapterV2Ptr> adaptersOf(const Map& map);

/// The new entry of the owner's map; empty, with nothing changed, if the key is taken or the adapter null.
Entry add(const ModelElement::Impl& owner, Map& map, const std::u16string& key,
          const CPPAdapterV2Ptr& adapter);

/// Takes the entry out of its map and then lets go of the adapter. False for an empty or dead handle.
bool discard(const Entry& entry);

} // namespace qvkx::adapter_map
