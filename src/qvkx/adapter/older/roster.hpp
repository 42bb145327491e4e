#pragma once

#include <qvkx/model/kx/data/adapter/adapter_registry_entry.hpp>

#include <vector>

// Reading the rosters of the older registry. An adapter's code can change them, so every loop that calls
// adapters goes over a copy.

namespace kx::data::adapter {

using Roster = rz::zero::ElementMap<std::u16string, AdapterRegistryEntry>;
using Adapters = std::vector<Adapter>;

/// A copy, in the order of registration. An empty or dead entry has none.
inline Adapters adaptersOf(const AdapterRegistryEntry& entry) {
    return entry ? Adapters(entry->getAdapter().begin(), entry->getAdapter().end()) : Adapters();
}

/// The first with exactly this name; empty if none has it. Those after it are not asked.
inline Adapter findByName(const Adapters& adapters, const std::u16string& name) {
    for (const Adapter& adapter : adapters)
        if (adapter->getName() == name)
            return adapter;
    return {};
}

} // namespace kx::data::adapter
