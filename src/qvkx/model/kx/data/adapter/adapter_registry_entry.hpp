#pragma once

#include <qvkx/model/kx/data/adapter/adapter.hpp>

namespace kx::data::adapter {

struct AdapterRegistryEntryProperties : qvkx::Properties {
    QVKX_PROPERTY(ResourceKindString, resourceKindString, MapKey);
    QVKX_PROPERTY(Adapter, adapter, ChildSequence<kx::data::adapter::Adapter>);
};

/// The older adapters of one resource kind, in the order of their registration.
class AdapterRegistryEntry : public qvkx::Element<AdapterRegistryEntry, AdapterRegistryEntryProperties> {
public:
    class Impl;
};

class AdapterRegistryEntry::Impl : public qvkx::ElementBody<AdapterRegistryEntry> {
public:
    static constexpr auto description() {
        return qvkx::describe<AdapterRegistryEntry>("a5cebfd8-903b-3b48-9fdd-6128d53c690c");
    }
};

} // namespace kx::data::adapter
