#pragma once

#include <qvkx/collections/typed_iterator.hpp>
#include <qvkx_host/model/collections/reference_collection.hpp>

#include <cstdint>

namespace rz::zero {

/// All of an `ElementSequence` that does not depend on the class of its elements.
class ElementSequenceBase : public ReferenceCollection {
public:
    /// Proxies count.
    std::size_t size() const final { return m_slots.size(); }
    void reserve(std::size_t capacity) { m_slots.reserve(capacity); }

    void clear() final { eraseAt(0, size()); }
    void restoreContents(const AbstractOwnedCollection& other) final;

    GenericSequenceInterface* getGenericInterface() const final { return &m_view; }
    std::vector<ModelElement> getAllValues() const final;
    std::vector<ModelElement> getAllValuesAndProxies() const final { return m_slots; }

    void replaceProxy(const ModelElement& element, std::size_t index) final;
    bool basicContainsProxyTo(const ModelElement& element) final;
    void basicAdd(const ModelElement& element) final;
    void basicRemove(const ModelElement& element) final;
    void basicRemoveAll(const ModelElement& element) final;

protected:
    ElementSequenceBase(const meta::Class& entryClass, ModelElement::Impl* owner, meta::Property property,
                        meta::Property inverse);

    /// Resolves a proxy in the slot first.
    const ModelElement& elementAt(std::size_t index) const;

    /// The first slot that holds the element or a proxy for it, or `size()`.
    std::size_t search(const ModelElement& element) const;

    void add(const ModelElement& element) final;
    std::size_t insertAt(std::size_t index, ModelElement element);
    void replaceAt(std::size_t index, ModelElement element);
    void eraseAt(std::size_t first, std::size_t last);
    void eraseAt(std::size_t index);

private:
    class GenericSequence final : public GenericSequenceInterface {
    public:
        using GenericSequenceInterface::GenericSequenceInterface;

        ModelElement genericAt(std::size_t index) const override;
        std::int32_t genericIndexOf(const ModelElement& element) const override;
        void genericEnsureAt(const ModelElement& element, std::size_t index) override;
        void genericInsert(const ModelElement& element, std::size_t index) override;
        void genericReplace(const ModelElement& element, std::size_t index) override;
        void genericRemoveAt(std::size_t index) override;

    private:
        ElementSequenceBase& sequence() const { return static_cast<ElementSequenceBase&>(collection()); }
    };

    bool holds(const ModelElement& element) const final;
    void remove(const ModelElement& element) final;
    void resolveProxies(Reach reach) final;
    void dropEntries() final { replaceAll(m_slots, {}); }

    /// The first slot that holds this very element, or `size()`.
    std::size_t slotOf(const ModelElement& element) const;
    /// Whether `m_distinctChildren` holds, and no child has become a proxy since the slots were last seen.
    bool distinctChildrenRemain() const;

    void resolveProxyInPlace(std::size_t index, Reach reach = Reach::AnyModel) const;
    void settle(std::size_t index, const ModelElement& target) const;
    void ensureAt(std::size_t index, const ModelElement& element);
    void attachNewcomer(const ModelElement& element);
    void detachUnlessHeld(const std::vector<ModelElement>& removed) const;

    mutable std::vector<ModelElement> m_slots; // reading resolves proxies
    mutable GenericSequence m_view{*this};
    bool m_unique;

    /// Every slot holds a different child, so a search may start at the back and stop at the first match.
    /// Whatever might put an element in twice ends this for good, which leaves nothing to undo, and so does
    /// a child that has become a proxy, which a search must resolve.
    mutable bool m_distinctChildren;
    /// The model's `proxyEpoch` when the slots were last seen to hold no proxy.
    mutable std::uint64_t m_proxyEpochSeen = 0;
};

/// The elements of an ordered property. A proxy takes a slot like any element, and is resolved when the slot
/// is read. An element may stand twice unless the property is unique, and is detached when its last slot
/// goes.
///
/// Appending takes constant time. Searching, and so adding to a unique sequence, takes linear time. Removing
/// or destroying a child takes time in proportion to its distance from the end, unless the sequence has had a
/// repeated child, a proxy or a raw entry (`basicAdd`, `copyContents`), which make it search all slots. After
/// an element of the model has become a proxy, or a transaction of the model has taken changes back, the next
/// search looks at every slot once.
///
/// See `ReferenceCollection` for containment, and `AbstractOwnedCollection` for undo, failure and threads.
template <class T>
class ElementSequence final : public ElementSequenceBase {
    struct Read {
        T operator()(std::size_t index) const { return (*sequence)[index]; }
        const ElementSequence* sequence = nullptr;
    };

public:
    using value_type = T;

    /// Stands for an index, so no change leaves it dangling.
    using const_iterator = internal::TypedIterator<std::size_t, Read>;
    using iterator = const_iterator;

    ElementSequence(ModelElement::Impl* owner, meta::Property property, meta::Property inverse = {})
        : ElementSequenceBase(T::metaClass(), owner, std::move(property), std::move(inverse)) {}

    iterator begin() const { return positionAt(0); }
    iterator end() const { return positionAt(size()); }
    iterator find(const T& element) const { return positionAt(search(element)); }

    T operator[](std::size_t index) const { return T::uncheckedCast(elementAt(index).get()); }
    T front() const { return (*this)[0]; }
    T back() const { return (*this)[size() - 1]; }

    /// A unique sequence ignores an element that it holds.
    void push_back(const T& element) { add(element); }

    /// Answers where the element stands, which in a unique sequence may be where it stood before; `end()` for
    /// an empty or dead handle.
    iterator insertAt(iterator position, const T& element) {
        return positionAt(ElementSequenceBase::insertAt(position.base(), element));
    }

    /// Raises "CannotAddNonExistentObject" for an empty or dead handle, and "CannotAddSecondObject" if a
    /// unique sequence holds the element in another slot.
    void replaceAt(iterator position, const T& element) {
        ElementSequenceBase::replaceAt(position.base(), element);
    }

    /// Answers the position of the element that followed.
    iterator erase(iterator position) {
        eraseAt(position.base());
        return position;
    }
    void erase(iterator first, iterator last) { eraseAt(first.base(), last.base()); }

private:
    iterator positionAt(std::size_t index) const { return iterator(index, {this}); }
};

} // namespace rz::zero
