#pragma once

#include <qvkx/model/kxid/broker/dynamic_enum_value.hpp>

namespace kxid::broker {

/// What an older adapter can find in a source: the qualified name of an element class, such as "kxid.Opaque".
class EntityKind : public qvkx::Element<EntityKind, qvkx::Properties, DynamicEnumValue> {
public:
    class Impl;
};

class EntityKind::Impl : public qvkx::ElementBody<EntityKind> {
public:
    static constexpr auto description() {
        return qvkx::describe<EntityKind>("38e29501-840d-34fd-8ebe-b10e40ab9bc7");
    }
};

} // namespace kxid::broker
