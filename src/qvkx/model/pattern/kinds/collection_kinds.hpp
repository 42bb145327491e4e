#pragma once

#include <qvkx/collections/element_map.hpp>
#include <qvkx/collections/element_multimap.hpp>
#include <qvkx/collections/element_sequence.hpp>
#include <qvkx/collections/primitive_sequence.hpp>
#include <qvkx/collections/primitive_set.hpp>
#include <qvkx/model/pattern/kinds/children.hpp>
#include <qvkx/model/pattern/kinds/value_kinds.hpp>
#include <qvkx/model/pattern/type_list.hpp>

#include <initializer_list>

// The kinds of property that hold a collection. They are changed through the collection, never assigned.

namespace qvkx {

/// The work that every collection property shares.
class CollectionSlot : public Slot {
public:
    using Slot::Slot;

    bool has() const final { return !entries().empty(); }
    Value box(const meta::Property& property) final { return Value::createLive(property, entries()); }
    std::unique_ptr<Slot> snapshot(const meta::Property& property) const final;
    void restore(Site site, const Slot& old) final;
    rz::zero::AbstractOwnedCollection* collection() final { return &entries(); }

    /// Entries are not compared one by one: a collection counts as changed unless it was and is empty.
    bool equals(const Slot& old) const override { return !has() && !old.has(); }

protected:
    virtual rz::zero::AbstractOwnedCollection& entries() const = 0;
    virtual std::unique_ptr<CollectionSlot> createDetached(const meta::Property& property) const = 0;
};

/// The work that the collections of children share.
class ChildrenSlot : public CollectionSlot, public Nursery {
public:
    using Pending = PendingChildren;
    static constexpr bool composite = true;

    using CollectionSlot::CollectionSlot;

    void adopt(Site site, const ModelElement& child) final;
    Value read(Site site, Proxies proxies) final;
    bool equals(const Slot& old) const final;
    void inverseAdd(Site site, const ModelElement& other) final;
    void inverseRemove(Site site, const ModelElement& other) final;
    bool inverseContainsProxyTo(Site site, const ModelElement& other) final;
    void destroyChildren(Site site) final;
    void disassociate(Site) final { entries().basicClearAll(); }

protected:
    rz::zero::ReferenceCollection& entries() const override = 0;

    /// Refuses a proxy owner. A keyed collection resolves its proxies, since no key would find them.
    void open(Site site) const;
};

/// Holds a `Collection` in the slot `Base`.
template <class Kind, class Collection, class Base>
class TypedCollectionSlot : public Base {
public:
    template <class... Leading>
    TypedCollectionSlot(ModelElement::Impl* owner, const meta::Property& property, Leading... leading)
        : Base(owner, property), m_collection(leading..., owner, property) {}

    Collection& get(Site site) const {
        if constexpr (Base::composite)
            this->open(site);
        return m_collection;
    }

protected:
    using Untyped =
        std::conditional_t<Base::composite, rz::zero::ReferenceCollection, rz::zero::AbstractOwnedCollection>;

    Untyped& entries() const final { return m_collection; }
    std::unique_ptr<CollectionSlot> createDetached(const meta::Property& property) const final {
        return std::make_unique<Kind>(nullptr, property);
    }

private:
    mutable Collection m_collection;
};

/// Children in the order in which they were added.
template <class T>
class ChildSequence final
    : public TypedCollectionSlot<ChildSequence<T>, rz::zero::ElementSequence<T>, ChildrenSlot> {
public:
    using Entry = T;
    static constexpr ValueFlags valueFlags = ValueFlags::List;

    using ChildSequence::TypedCollectionSlot::TypedCollectionSlot;
};

/// Children filed under their `MapKey`.
template <class T, class Collection, ValueFlags flags>
class KeyedChildren final
    : public TypedCollectionSlot<KeyedChildren<T, Collection, flags>, Collection, ChildrenSlot> {
public:
    using Entry = T;
    static constexpr ValueFlags valueFlags = flags;

    KeyedChildren(ModelElement::Impl* owner, const meta::Property& property)
        : KeyedChildren::TypedCollectionSlot(owner, property, keyGetter(typename T::AllProperties())) {}

private:
    template <class Key, class... Others>
    static auto keyGetter(TypeList<Key, Others...>) {
        static_assert(std::same_as<typename Key::Kind, MapKey>, "make the entries' first property a MapKey");
        return +[](const ModelElement::Impl& entry) -> const std::u16string& {
            return Key::read(static_cast<const typename T::Impl&>(entry));
        };
    }
};

template <class T>
using ChildMap = KeyedChildren<T, rz::zero::ElementMap<std::u16string, T>, ValueFlags::Map>;

template <class T>
using ChildMultimap = KeyedChildren<T, rz::zero::ElementMultimap<std::u16string, T>, ValueFlags::Multimap>;

/// Texts in a sequence or a set.
template <class Collection, ValueFlags flags>
class TextsIn final : public TypedCollectionSlot<TextsIn<Collection, flags>, Collection, CollectionSlot> {
public:
    using Entry = std::u16string;
    static constexpr ValueFlags valueFlags = flags;

    class Pending final : public Slot::Pending {
    public:
        using Argument = Entry;

        void add(Entry text) { m_texts.push_back(std::move(text)); }
        void add(std::initializer_list<Entry> texts) { m_texts.insert(m_texts.end(), texts); }
        void clear() noexcept { m_texts.clear(); }

        bool takeValue(const Value& value) override {
            add(value.getValue<Entry>());
            return true;
        }
        void assign(Slot& slot, Site site) const override {
            Collection& collection = static_cast<TextsIn&>(slot).get(site);
            for (const Entry& text : m_texts) {
                if constexpr (flags == ValueFlags::List)
                    collection.push_back(text);
                else
                    collection.insert(text);
            }
        }

    private:
        std::vector<Entry> m_texts;
    };

    using TextsIn::TypedCollectionSlot::TypedCollectionSlot;
};

using TextSequence = TextsIn<rz::zero::PrimitiveSequence<std::u16string>, ValueFlags::List>;
using TextSet = TextsIn<rz::zero::PrimitiveSet<std::u16string>, ValueFlags::Set>;

} // namespace qvkx
