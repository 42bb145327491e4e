#pragma once

#include <qvkx/collections/collection_with_proxies.hpp>
#include <qvkx/collections/typed_iterator.hpp>

#include <unordered_set>

namespace rz::zero {

/// All of an `UnorderedElementSet` that does not depend on the class of its elements.
class UnorderedElementSetBase : public CollectionWithProxies {
public:
    std::size_t size() const final { return m_entries.size(); }
    GenericCollectionInterface* getGenericInterface() const final { return &m_view; }
    std::vector<ModelElement> getAllValues() const final { return {m_entries.begin(), m_entries.end()}; }

protected:
    struct UuidHash {
        std::size_t operator()(const ModelElement& element) const;
    };
    using Entries = std::unordered_set<ModelElement, UuidHash>;
    using Position = Entries::const_iterator;

    using CollectionWithProxies::CollectionWithProxies;

    const Entries& entries() const noexcept { return m_entries; }
    std::pair<Position, bool> insertElement(ModelElement element);
    Position eraseAt(Position position);
    void eraseAt(Position first, Position last) { evictAll({first, last}); }

private:
    bool holds(const ModelElement& element) const final { return m_entries.contains(element); }
    void add(const ModelElement& element) final { insertElement(element); }
    bool addEntry(const ModelElement& element) final;
    void removeEntry(const ModelElement& element) final;
    void copyEntries(const CollectionWithProxies& source) final;
    void dropEntries() final { replaceAll(m_entries, {}); }

    Entries m_entries;
    mutable GenericCollectionInterface m_view{*this};
};

/// The elements of an unordered property, each once. Positions last as those of a `std::unordered_set` do.
///
/// See `ReferenceCollection` for containment, and `AbstractOwnedCollection` for undo, failure and threads.
template <class T>
class UnorderedElementSet final : public UnorderedElementSetBase {
    struct Read {
        T operator()(Position position) const { return T::uncheckedCast(position->get()); }
    };

public:
    using value_type = T;
    using const_iterator = internal::TypedIterator<Position, Read>;
    using iterator = const_iterator;

    UnorderedElementSet(ModelElement::Impl* owner, meta::Property property, meta::Property inverse = {})
        : UnorderedElementSetBase(T::metaClass(), owner, std::move(property), std::move(inverse)) {}

    iterator begin() const { return iterator(entries().begin()); }
    iterator end() const { return iterator(entries().end()); }
    iterator find(const T& element) const { return iterator(entries().find(element)); }

    /// Answers the element's position and whether it is new; `end()` for a proxy or an empty or dead handle.
    std::pair<iterator, bool> insert(const T& element) {
        const auto [position, added] = insertElement(element);
        return {iterator(position), added};
    }

    /// Answers the position that followed.
    iterator erase(iterator position) { return iterator(eraseAt(position.base())); }
    void erase(iterator first, iterator last) { eraseAt(first.base(), last.base()); }
};

} // namespace rz::zero
