#pragma once

#include <qvkx_host/model/transaction.hpp>

#include <optional>

namespace rz::zero {

/// The values of one many-valued property of one element, which owns the collection. A detached collection
/// has no owner: it holds old values, is in no model, and nothing about it can be undone.
class AbstractOwnedCollection {
public:
    /// Brackets one change, which is undone unless it is committed. Operations nest. Beginning one raises
    /// "CannotModifyDeadElement" if the owner is dead.
    class [[nodiscard]] Operation {
    public:
        explicit Operation(const AbstractOwnedCollection& collection);
        void commit();

    private:
        std::optional<Transaction> m_transaction;
    };

    AbstractOwnedCollection(const AbstractOwnedCollection&) = delete;
    AbstractOwnedCollection& operator=(const AbstractOwnedCollection&) = delete;
    virtual ~AbstractOwnedCollection() = default;

    /// Empty for a detached collection.
    ModelElement getOwner() const noexcept { return ModelElement::of(m_owner); }

    /// The owner's model, in which new entries are to be created; empty if there is none.
    Model getModel() const noexcept { return m_owner ? m_owner->getModel() : Model(); }

    const meta::Property& getCollectionProperty() const noexcept { return m_property; }

    /// The type of the entries.
    virtual meta::Type getCollectionType() const = 0;
    virtual bool empty() const = 0;

    /// Replaces the entries with those of a collection of the same class, without a word to the other ends.
    virtual void copyContents(const AbstractOwnedCollection& other) = 0;

protected:
    AbstractOwnedCollection(ModelElement::Impl* owner, meta::Property property) noexcept
        : m_owner(owner), m_property(std::move(property)) {}

    /// Null for a detached collection.
    ModelElement::Impl* owner() const noexcept { return m_owner; }

    /// Announces that the entries are about to change.
    void modifying() const;

    /// Notes how to take back a change that was just made; see `Journal::record`.
    template <class Undo>
    void recordUndo(Undo undo) const {
        if (m_owner)
            m_owner->recordUndo(std::move(undo));
    }

private:
    ModelElement::Impl* m_owner;
    meta::Property m_property;
};

} // namespace rz::zero
