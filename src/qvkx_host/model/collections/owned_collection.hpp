#pragma once

#include <qvkx_host/model/transaction.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace rz::zero {

/// The values of one many-valued property of one element, which owns the collection. A detached collection
/// has no owner: it holds old values, is in no model, and nothing about it can be undone.
///
/// A change that fails leaves nothing behind, and one that is abandoned is undone step by step, so its cost
/// does not depend on what else the collection holds. An index that is out of range raises "IndexOutOfRange".
/// Like its model, a collection is for one thread at a time, even for reading, which may resolve proxies.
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
    virtual ~AbstractOwnedCollection();

    /// Empty for a detached collection.
    ModelElement getOwner() const noexcept { return ModelElement::of(m_owner); }

    /// The owner's model, in which new entries are to be created; empty if there is none.
    Model getModel() const noexcept { return m_owner ? m_owner->getModel() : Model(); }

    const meta::Property& getCollectionProperty() const noexcept { return m_property; }

    /// The type of the entries.
    virtual meta::Type getCollectionType() const = 0;

    virtual std::size_t size() const = 0;
    bool empty() const { return size() == 0; }

    /// Removes everything. Elements are detached from the owner, and never destroyed.
    virtual void clear() = 0;

    /// Replaces the entries with those of `other`, without a word to the other ends. Raises
    /// "CannotCastIncompatibleTypes" unless it is a collection of the same kind and type.
    void copyContents(const AbstractOwnedCollection& other) {
        checkSameKind(other);
        change([&] { restoreContents(other); });
    }

    /// Does what `copyContents` does, in no operation and unannounced, as an element that puts back an old
    /// value needs. It works on a dead owner, and only a transaction that the caller has open undoes it.
    virtual void restoreContents(const AbstractOwnedCollection& other) = 0;

protected:
    AbstractOwnedCollection(ModelElement::Impl* owner, meta::Property property) noexcept
        : m_owner(owner), m_property(std::move(property)) {}

    /// Null for a detached collection.
    ModelElement::Impl* owner() const noexcept { return m_owner; }

    /// Announces that the entries are about to change.
    void modifying() const;

    /// Runs `edit` as one announced operation.
    template <class Edit>
    void change(Edit edit) {
        Operation operation(*this);
        modifying();
        edit();
        operation.commit();
    }

    /// Notes how to take back a change that was just made; see `Journal::record`. The step may count on
    /// finding the collection as the change left it, so every change of the contents must leave one.
    template <class Undo>
    void recordUndo(Undo undo) const {
        if (m_owner)
            m_owner->recordUndo(std::move(undo), this);
    }

    /// @name Edits that record their own undo
    /// Undoing allocates nothing, since a vector keeps its capacity.
    /// @{
    template <class Container>
    void replaceAll(Container& entries, std::type_identity_t<Container> others) const {
        entries.swap(others);
        recordUndo([&entries, old = std::move(others)]() mutable { entries.swap(old); });
    }

    template <class T>
    void insertSlot(std::vector<T>& slots, std::size_t index, std::type_identity_t<T> entry) const {
        slots.insert(slots.begin() + index, std::move(entry));
        recordUndo([&slots, index] { slots.erase(slots.begin() + index); });
    }

    template <class T>
    void replaceSlot(std::vector<T>& slots, std::size_t index, std::type_identity_t<T> entry) const {
        std::swap(slots[index], entry);
        recordUndo([&slots, index, old = std::move(entry)]() mutable { slots[index] = std::move(old); });
    }

    template <class T>
    void eraseSlots(std::vector<T>& slots, std::size_t first, std::size_t last) const {
        std::vector<T> old(std::move_iterator(slots.begin() + first),
                           std::move_iterator(slots.begin() + last));
        slots.erase(slots.begin() + first, slots.begin() + last);
        recordUndo([&slots, first, old = std::move(old)]() mutable {
            slots.insert(slots.begin() + first, std::move_iterator(old.begin()),
                         std::move_iterator(old.end()));
        });
    }
    /// @}

    /// The index must name an entry; a gap lies before an entry or at the end.
    void checkIndex(std::size_t index) const;
    void checkGap(std::size_t index) const;

    /// `other` as the source of a copy into this `Self`; see `copyContents`.
    template <class Self>
    const Self& asSource(const AbstractOwnedCollection& other) const {
        checkSameKind(other);
        return static_cast<const Self&>(other);
    }

private:
    friend class meta::Type::Impl;

    void checkSameKind(const AbstractOwnedCollection& other) const;

    ModelElement::Impl* m_owner;
    meta::Property m_property;
    ModelElement m_keptOwner; ///< Only for a collection from a factory, which is no member of its owner.
};

} // namespace rz::zero
