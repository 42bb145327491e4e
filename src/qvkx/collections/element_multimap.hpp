#pragma once

#include <qvkx/collections/keyed_collection.hpp>

namespace rz::zero {

/// All of an `ElementMultimap` that does not depend on the class of its elements.
class ElementMultimapBase : public KeyedCollection {
public:
    GenericMultimapInterface* getGenericInterface() const final { return &m_view; }

protected:
    using KeyedCollection::KeyedCollection;

    Position firstUnder(std::u16string_view key) const;
    std::pair<Position, Position> allUnder(std::u16string_view key) const;
    void add(const ModelElement& element) final;

private:
    class View final : public GenericMultimapInterface {
    public:
        using GenericMultimapInterface::GenericMultimapInterface;

        std::vector<ModelElement> genericGet(const Value& key) const override;
        std::vector<Value> genericKeys() const override { return multimap().getAllKeys(); }

    private:
        const ElementMultimapBase& multimap() const {
            return static_cast<ElementMultimapBase&>(collection());
        }
    };

    mutable View m_view{*this};
};

/// Elements under a text property of their own, any number for each key.
///
/// See `ReferenceCollection` for containment, and `AbstractOwnedCollection` for undo, failure and threads.
template <class K, class T>
class ElementMultimap final : public TypedKeyedCollection<ElementMultimapBase, K, T> {
public:
    using TypedKeyedCollection<ElementMultimapBase, K, T>::TypedKeyedCollection;

    /// Files the element after all others with its key, unless it is among them.
    void insert(const T& element) { this->add(element); }
};

} // namespace rz::zero
