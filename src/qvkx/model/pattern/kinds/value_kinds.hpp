#pragma once

#include <qvkx/model/pattern/slot.hpp>

#include <qvkx_host/values/fwd.hpp>

#include <string>

// The kinds of property that hold one value which is no element.

namespace qvkx {

/// A value that is copied and compared as C++ does it: a text, a truth value, an enumeration, a shared
/// pointer, a model, or a `boost::optional` of one. It starts as `T{}`.
template <class T>
class Attribute : public Slot {
public:
    using Entry = typename rz::zero::ValueShape<T>::Entry;
    using Argument = const T&;
    static constexpr ValueFlags valueFlags =
        rz::zero::OptionalValue<T> ? ValueFlags::Optional : ValueFlags::Single;

    class Pending final : public Slot::Pending {
    public:
        using Argument = T;

        void set(T value) { m_value = std::move(value); }
        T get(ModelElement::Builder&, bool given) const { return given ? m_value : T{}; }

        bool takeValue(const Value& value) override {
            set(value.getValue<T>());
            return true;
        }
        void assign(Slot& slot, Site) const override { static_cast<Attribute&>(slot).m_value = m_value; }

    private:
        T m_value{};
    };

    using Slot::Slot;

    const T& get(Site) const noexcept { return m_value; }
    void basicSet(Site site, T value) { site.owner.store(m_value, std::move(value)); }

    template <class Source>
    void set(Site site, Source&& value) {
        site.checkWritable();
        if (value != m_value)
            site.change(m_value, std::forward<Source>(value));
    }

    bool has() const override {
        if constexpr (rz::zero::OptionalValue<T>)
            return m_value.has_value();
        return true;
    }
    void write(Site site, const Value& value, Proxies) override { set(site, value.getValue<T>()); }
    Value box(const meta::Property& property) override { return Value::create(property->getType(), m_value); }

    std::unique_ptr<Slot> snapshot(const meta::Property& property) const override {
        auto old = std::make_unique<Attribute>(nullptr, property);
        old->m_value = m_value;
        return old;
    }
    bool equals(const Slot& old) const override { return m_value == valueOf(old); }
    void restore(Site site, const Slot& old) override { basicSet(site, valueOf(old)); }

protected:
    T m_value{};

private:
    static const T& valueOf(const Slot& slot) { return static_cast<const Attribute&>(slot).m_value; }
};

extern template class Attribute<std::u16string>;

/// The text under which a map or multimap files its child; the child's first property. Setting it moves the
/// child to the new key, and raises "UniquenessConstraint" if another live child of a map has that key, and
/// "CannotModifyProxy" if the owner of a map, not of a multimap, is a proxy.
class MapKey final : public Attribute<std::u16string> {
public:
    using Attribute::Attribute;

    void set(Site site, const std::u16string& key);
    void write(Site site, const Value& value, Proxies) override {
        set(site, value.getValue<std::u16string>());
    }
};

/// A host array, or none. Setting it stores a copy; reading lends that copy until the next change.
class HostArray final : public Slot {
public:
    using Entry = vqArray*;
    using Argument = const vqArray*;

    class Pending final : public Slot::Pending {
    public:
        using Argument = const vqArray*;

        void set(const vqArray* array) { m_array = vqCreateSharedDataCopy(array); }
        vqArray* get(ModelElement::Builder&, bool given) const { return given ? m_array.get() : nullptr; }

        bool takeValue(const Value& value) override;
        void assign(Slot& slot, Site) const override;

    private:
        host::ArrayPtr m_array;
    };

    using Slot::Slot;

    vqArray* get(Site) const noexcept { return m_array.get(); }
    void set(Site site, const vqArray* array);

    bool has() const override { return m_array != nullptr; }
    void write(Site site, const Value& value, Proxies) override;
    Value box(const meta::Property& property) override;
    std::unique_ptr<Slot> snapshot(const meta::Property& property) const override;
    bool equals(const Slot& old) const override;
    void restore(Site site, const Slot& old) override;

private:
    host::ArrayPtr m_array;
};

/// A value that is computed at each read by the `getX` that the class writes itself. Declare it after the
/// stored properties, and in a class without subclasses.
template <class T>
class Derived final : public Slot {
public:
    using Entry = T;
    static constexpr bool derived = true;

    Derived(ModelElement::Impl* owner, const meta::Property& property,
            T (*compute)(const ModelElement::Impl&))
        : Slot(owner, property), m_owner(*owner), m_compute(compute) {}

    Value box(const meta::Property& property) override {
        return Value::create(property->getType(), m_compute(m_owner));
    }

    // Without an index it is never announced as changing, and so has no old value.
    std::unique_ptr<Slot> snapshot(const meta::Property&) const override { return nullptr; }
    bool equals(const Slot&) const override { return true; }
    void restore(Site, const Slot&) override {}

private:
    const ModelElement::Impl& m_owner;
    T (*m_compute)(const ModelElement::Impl&);
};

} // namespace qvkx
