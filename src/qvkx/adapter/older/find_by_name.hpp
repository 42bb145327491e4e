#pragma once

#include <qvkx/model/kx/data/adapter/adapter.hpp>

namespace kx::data::adapter {

/// The first with exactly this name; empty if none has it. Those after it are not asked.
inline Adapter findByName(const std::vector<Adapter>& adapters, const std::u16string& name) {
    for (const Adapter& adapter : adapters)
        if (adapter->getName() == name)
            return adapter;
    return {};
}

} // namespace kx::data::adapter
