#pragma once

#include <qvkx/model/pattern/slot.hpp>

#include <vector>

// What the kinds of property that contain elements have in common.

namespace qvkx {

/// A slot into which children can be built.
class Nursery {
public:
    /// Creates an element in the owner's model and puts it into the slot, or does neither.
    ModelElement createInto(Site site, ModelElement::BuilderWrapper builder, const boost::uuids::uuid& uuid);

    /// Puts a new element in; raises "CannotAddIncompatibleTypes" if its class does not fit.
    virtual void adopt(Site site, const ModelElement& child) = 0;

protected:
    ~Nursery() = default;
};

/// The builders of a property's children, in the order in which they were given.
class PendingChildren : public Slot::Pending {
public:
    using Argument = std::unique_ptr<ModelElement::Builder>;

    /// Both ignore null.
    void add(Argument child);
    void set(Argument child);
    void clear() noexcept { m_builders.clear(); }

    bool takeChild(const meta::Property& property, Argument& child) override;
    void cascade(Slot& slot, Site site, ModelElement::Builder& parent) const override;

protected:
    std::vector<Argument> m_builders;
};

} // namespace qvkx
