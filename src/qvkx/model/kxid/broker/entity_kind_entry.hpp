#pragma once

#include <qvkx/model/kxid/broker/entity_kind.hpp>

namespace kxid::broker {

struct EntityKindEntryProperties : qvkx::Properties {
    QVKX_PROPERTY(Key, key, MapKey);
    QVKX_PROPERTY(EntKind, entKind, Child<EntityKind>);
};

/// Files an entity kind under its name in the registry of older adapters.
class EntityKindEntry : public qvkx::Element<EntityKindEntry, EntityKindEntryProperties> {
public:
    class Impl;
};

class EntityKindEntry::Impl : public qvkx::ElementBody<EntityKindEntry> {
public:
    static constexpr auto description() {
        return qvkx::describe<EntityKindEntry>("04efa9bb-69a8-3556-9076-e60188087599");
    }
};

} // namespace kxid::broker
