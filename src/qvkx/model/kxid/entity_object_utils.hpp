#pragma once

#include <qvkx/model/kxid/broker/entity_kind.hpp>
#include <qvkx/model/kxid/opaque.hpp>

namespace kxid {

/// Tells entities apart by kind and class. An empty or dead handle gives false, or an empty result.
class EntityObjectUtils : public qvkx::Element<EntityObjectUtils> {
public:
    class Impl;

    /// The element's 8-bit text property "Name"; empty if it has none.
    static std::u16string getName(const rz::zero::ModelElement& entityObject);
    static bool isFunction(const broker::EntityKind& entityKind);

    /// These two ask for the kind "kxid.Opaque" as well as for the class.
    static bool isOpaque(const rz::zero::ModelElement& entityObject, const broker::EntityKind& entityKind);
    static Opaque getOpaqueObject(const rz::zero::ModelElement& entityObject,
                                  const broker::EntityKind& entityKind);

    /// These two ask for the class alone, and so serve for the entities given to `save`, which have no kind.
    static bool isObjectOpaque(const rz::zero::ModelElement& entityObject);
    static Opaque convertToOpaqueObject(const rz::zero::ModelElement& entityObject);
};

class EntityObjectUtils::Impl : public qvkx::ElementBody<EntityObjectUtils> {
public:
    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<EntityObjectUtils>("468b6518-ff2a-30d8-a536-f0d66dc5f32d",
            operation<&getName>("getName", "entityObject"),
            operation<&isFunction>("isFunction", "entityKind"),
            operation<&isOpaque>("isOpaque", "entityObject", "entityKind"),
            operation<&getOpaqueObject>("getOpaqueObject", "entityObject", "entityKind"),
            operation<&isObjectOpaque>("isObjectOpaque", "entityObject"),
            operation<&convertToOpaqueObject>("convertToOpaqueObject", "entityObject"));
        // clang-format on
    }
};

} // namespace kxid
