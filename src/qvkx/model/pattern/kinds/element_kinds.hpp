#pragma once

#include <qvkx/model/pattern/kinds/children.hpp>

// The kinds of property that hold one element.

namespace qvkx {

/// The work of `Reference`, for any class.
class ReferenceSlot : public Slot {
public:
    using Slot::Slot;

    bool has() const override { return bool(m_element); }
    Value read(Site site, Proxies proxies) override;
    Value box(const meta::Property& property) override;
    std::unique_ptr<Slot> snapshot(const meta::Property& property) const override;
    bool equals(const Slot& old) const override;
    void restore(Site site, const Slot& old) override;

    void inverseAdd(Site site, const ModelElement& other) override;
    void inverseRemove(Site site, const ModelElement& other) override;
    bool inverseContainsProxyTo(Site site, const ModelElement& other) override;
    void disassociate(Site site) override { basicSet(site, {}); }

    /// No check, no announcement, and no word to either element.
    void basicSet(Site site, const ModelElement& element) { site.owner.store(m_element, element); }

protected:
    /// Drops an element whose death is final, and puts the element that a proxy stands for in its place.
    const ModelElement& settle(Site site);

    void replace(Site site, const ModelElement& element, Proxies proxies);

    /// The change itself, once it has passed every check.
    virtual void link(Site site, const ModelElement& element);

    ModelElement m_element;

private:
    ModelElement targetOfProxy(Site site) const;
};

/// The work of `Child`, for any class.
class ChildSlot : public ReferenceSlot, public Nursery {
public:
    static constexpr bool composite = true;

    using ReferenceSlot::ReferenceSlot;

    void adopt(Site site, const ModelElement& child) override;
    void inverseAdd(Site site, const ModelElement& other) override;
    void inverseRemove(Site site, const ModelElement& other) override;
    void destroyChildren(Site site) override;

private:
    void link(Site site, const ModelElement& element) override;
    void release(Site site);
};

/// Gives the slot `Untyped` a getter and a setter for handles of class `T`.
template <class T, class Untyped>
class TypedElementSlot : public Untyped {
public:
    using Entry = T;
    using Argument = const T&;

    using Untyped::Untyped;

    T get(Site site) { return T::uncheckedCast(this->settle(site).get()); }
    void set(Site site, const T& element) { this->replace(site, element, Proxies::Resolve); }

    void write(Site site, const Value& value, Proxies proxies) override {
        this->replace(site, value.getValue<T>(), proxies);
    }
};

/// Names an element of any model without owning it. Once that element has died, it reads as false.
template <class T>
class Reference final : public TypedElementSlot<T, ReferenceSlot> {
public:
    class Pending final : public Slot::Pending {
    public:
        using Argument = T;

        void set(T element) { m_element = std::move(element); }
        T get(ModelElement::Builder&, bool given) const { return given ? m_element : T(); }

        bool takeValue(const Value& value) override {
            set(value.getValue<T>());
            return true;
        }
        void assign(Slot& slot, Site site) const override {
            static_cast<Reference&>(slot).set(site, m_element);
        }

    private:
        T m_element;
    };

    using TypedElementSlot<T, ReferenceSlot>::TypedElementSlot;
};

/// Contains an element of the same model, which is destroyed with its owner. One that is replaced lives on.
template <class T>
class Child final : public TypedElementSlot<T, ChildSlot> {
public:
    class Pending final : public PendingChildren {
    public:
        /// Creates the child, which only a running build can do.
        T get(ModelElement::Builder& parent, bool) const {
            return m_builders.empty() ? T() : T::cast(parent.createChild(*m_builders.front()));
        }
    };

    using TypedElementSlot<T, ChildSlot>::TypedElementSlot;
};

} // namespace qvkx
