#pragma once

#include <qvkx/model/kxid/broker/entity_kind.hpp>
#include <qvkx/model/kxid/opaque.hpp>

namespace kxid {

struct DiscoveredEntityProperties : qvkx::Properties {
    QVKX_PROPERTY(EntKind, entKind, Reference<broker::EntityKind>);
    QVKX_PROPERTY(EntityObject, entityObject, Reference<rz::zero::ModelElement>);
    QVKX_PROPERTY(IDWithinSource, iDWithinSource, Attribute<std::u16string>);
    QVKX_PROPERTY(Name, name, Derived<std::u16string>);
    QVKX_PROPERTY(IsFunction, isFunction, Derived<bool>, Hidden | LowerCaseName);
    QVKX_PROPERTY(IsFunctionType, isFunctionType, Derived<bool>, Hidden | LowerCaseName);
};

/// One entity of a source, as an older adapter finds or saves it. It owns neither its kind nor its object,
/// and may lack either: its predicates then answer false, and its name is empty.
class DiscoveredEntity : public qvkx::Element<DiscoveredEntity, DiscoveredEntityProperties> {
public:
    class Impl;
};

class DiscoveredEntity::Impl : public qvkx::ElementBody<DiscoveredEntity> {
public:
    /// The object's own name, which need not be its `IDWithinSource`.
    std::u16string getName() const;
    bool getIsFunction() const;
    bool getIsFunctionType() const;

    /// Whether the kind is "kxid.Opaque" and the object an `Opaque`.
    virtual bool isOpaque() const;

    /// Empty unless `isOpaque`.
    virtual Opaque getOpaqueObject() const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<DiscoveredEntity>("f96c3322-0772-377d-af53-2057ac377c8d",
            operation<&Impl::isOpaque>("isOpaque"),
            operation<&Impl::getOpaqueObject>("getOpaqueObject"));
        // clang-format on
    }
};

} // namespace kxid
