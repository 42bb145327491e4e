#pragma once

#include <qvkx/collections/keyed_collection.hpp>

namespace rz::zero {

/// What a map does with an element whose key another one has.
enum class CollisionResolution {
    RaiseOnCollision, ///< Raises "UniquenessConstraint".
    KeepExisting,
    ReplaceExisting, ///< The other one is detached, not destroyed.
};
using enum CollisionResolution;

/// All of an `ElementMap` that does not depend on the class of its elements.
class ElementMapBase : public KeyedCollection {
public:
    GenericMapInterface* getGenericInterface() const final { return &m_view; }

protected:
    using KeyedCollection::KeyedCollection;

    Position firstUnder(std::u16string_view key) const;
    std::pair<Position, Position> allUnder(std::u16string_view key) const;

    /// Null if the key is free.
    ModelElement::Impl* holderOf(std::u16string_view key) const;
    void insertElement(const ModelElement& element, CollisionResolution resolution);

private:
    class View final : public GenericMapInterface {
    public:
        using GenericMapInterface::GenericMapInterface;

        ModelElement genericGet(const Value& key) const override;
        std::vector<Value> genericKeys() const override { return map().getAllKeys(); }

    private:
        const ElementMapBase& map() const { return static_cast<ElementMapBase&>(collection()); }
    };

    void add(const ModelElement& element) final { insertElement(element, RaiseOnCollision); }
    bool addEntry(const ModelElement& element) final;

    mutable View m_view{*this};
};

/// Elements under a text property of their own, one for each key. A key whose holder has died is free: a
/// look-up misses it, and the next element with that key takes over the entry.
///
/// See `ReferenceCollection` for containment, and `AbstractOwnedCollection` for undo, failure and threads.
template <class K, class T>
class ElementMap final : public TypedKeyedCollection<ElementMapBase, K, T> {
public:
    using TypedKeyedCollection<ElementMapBase, K, T>::TypedKeyedCollection;

    /// Empty if the key is free.
    T operator[](std::u16string_view key) const { return T::uncheckedCast(this->holderOf(key)); }

    /// Does nothing if the map has the element under its key already.
    void insert(const T& element, CollisionResolution resolution = RaiseOnCollision) {
        this->insertElement(element, resolution);
    }
};

} // namespace rz::zero
