#pragma once

#include <qvkx/collections/collection_with_proxies.hpp>
#include <qvkx/collections/typed_iterator.hpp>

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace rz::zero {

/// Reads the key of an element of a keyed collection's class.
using KeyGetter = const std::u16string& (*)(const ModelElement::Impl&);

/// What maps and multimaps share. An element is filed under the key that it has when it comes. Keys order by
/// UTF-16 code unit, and equal keys by arrival. The collection does not watch keys, but it finds and removes
/// an element by identity, whatever its key has become and however many others have the same.
class KeyedCollection : public CollectionWithProxies {
public:
    std::size_t size() const final { return m_contents.entries.size(); }
    std::vector<ModelElement> getAllValues() const final {
        return elementsIn(entries().begin(), entries().end());
    }

    /// Each key once, in order, as a "String".
    std::vector<Value> getAllKeys() const;

protected:
    struct Entry {
        ModelElement element;
        std::any typed; ///< The same as a handle of the collection's class, for `it->second` to refer to.
    };
    using Entries = std::multimap<std::u16string, Entry, std::less<>>;
    using Position = Entries::const_iterator;

    KeyedCollection(const meta::Class& entryClass, KeyGetter keyGetter, ModelElement::Impl* owner,
                    meta::Property property, meta::Property inverse) noexcept
        : CollectionWithProxies(entryClass, owner, std::move(property), std::move(inverse)),
          m_keyGetter(keyGetter) {}

    static std::vector<ModelElement> elementsIn(Position first, Position last);

    const Entries& entries() const noexcept { return m_contents.entries; }
    const std::u16string& keyOf(const ModelElement& element) const { return m_keyGetter(*element); }
    Position positionOf(const ModelElement& element) const;

    /// Whether the element has an entry under its present key.
    bool isFiled(const ModelElement& element) const;

    Position eraseAt(Position position);
    void eraseAt(Position first, Position last) { evictAll(elementsIn(first, last)); }

    /// Files the element last under its key, giving up an entry under a former key.
    bool addEntry(const ModelElement& element) override;
    void removeEntry(const ModelElement& element) final;

private:
    struct Contents {
        void swap(Contents& other) noexcept {
            entries.swap(other.entries);
            positions.swap(other.positions);
        }

        Entries entries;
        std::unordered_map<const ElementImpl*, Position> positions;
    };

    virtual std::any typedHandle(const ModelElement& element) const = 0;

    bool holds(const ModelElement& element) const final {
        return m_contents.positions.contains(element.get());
    }
    void copyEntries(const CollectionWithProxies& source) final;
    void dropEntries() final { replaceAll(m_contents, {}); }

    Contents m_contents;
    KeyGetter m_keyGetter;
};

/// The typed face of a map or multimap. A position, and a reference to its `->first` or `->second`, last
/// until the entry leaves, as those of a `std::map` do. `*` gives a reference to the key and a new handle.
template <class Base, class K, class T>
class TypedKeyedCollection : public Base {
    static_assert(std::same_as<K, std::u16string>, "Elements are keyed by a std::u16string property.");

    struct Read {
        std::pair<const K&, const T&> operator()(typename Base::Position position) const {
            return {position->first, std::any_cast<const T&>(position->second.typed)};
        }
    };

public:
    using key_type = K;
    using mapped_type = T;
    using value_type = std::pair<const K&, T>;
    using const_iterator = internal::TypedIterator<typename Base::Position, Read, value_type>;
    using iterator = const_iterator;
    using KeyGetter = zero::KeyGetter;

    TypedKeyedCollection(KeyGetter keyGetter, ModelElement::Impl* owner, meta::Property property,
                         meta::Property inverse = {})
        : Base(T::metaClass(), keyGetter, owner, std::move(property), std::move(inverse)) {}

    iterator begin() const { return iterator(this->entries().begin()); }
    iterator end() const { return iterator(this->entries().end()); }

    /// The first entry under the key, or `end()`.
    iterator find(std::u16string_view key) const { return iterator(this->firstUnder(key)); }

    std::pair<iterator, iterator> equal_range(std::u16string_view key) const {
        const auto [first, last] = this->allUnder(key);
        return {iterator(first), iterator(last)};
    }

    /// The entry of this very element, or `end()`.
    iterator findElement(const T& element) const { return iterator(this->positionOf(element)); }

    /// The first two answer the position that followed.
    iterator removeElement(iterator position) { return iterator(this->eraseAt(position.base())); }
    iterator erase(iterator position) { return removeElement(position); }
    void erase(iterator first, iterator last) { this->eraseAt(first.base(), last.base()); }

private:
    std::any typedHandle(const ModelElement& element) const final { return T::uncheckedCast(element.get()); }
};

} // namespace rz::zero
