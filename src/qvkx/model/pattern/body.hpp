#pragma once

#include <qvkx/model/pattern/property.hpp>

#include <qvkx_host/model/storage.hpp>

#include <array>

namespace qvkx {

/// Answers everything that the host asks of an element by going through its slots. Compiled once.
class ReflectiveBody : public ModelElement::Impl {
public:
    class Storage;

    bool hasPropertyValue(const meta::Property& property,
                          ReflectionPrivateTag tag = PUBLIC_ACCESS) const final;
    Value getPropertyValue(const meta::Property& property,
                           ReflectionPrivateTag tag = PUBLIC_ACCESS) const final;
    void setPropertyValue(const meta::Property& property, const Value& value,
                          ReflectionPrivateTag tag = PUBLIC_ACCESS) final;

    void inverseAdd(const ModelElement& other, const meta::Property& property) final;
    void inverseRemove(const ModelElement& other, const meta::Property& property) final;
    bool inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const final;

    /// Empties the plain references through their setters. A class that has none does nothing.
    void disassociateIncoming();

    std::unique_ptr<ModelElement::Impl::Storage> createStorage() const final;
    void copyValue(ModelElement::Impl::Storage* storage, std::size_t index) const final;
    void copyStateFromStorage(const ModelElement::Impl::Storage* storage) final;

protected:
    /// By position in the meta class's `getAllProperties`; null past the end.
    virtual Slot* slotAt(std::size_t) const { return nullptr; }

    /// Reading is allowed to resolve a proxy, so even a const element has a site that can be changed.
    Site siteOf(const meta::Property& property) const {
        return {const_cast<ReflectiveBody&>(*this), property};
    }

private:
    friend class ReflectiveBuilder;
    template <class X, class P>
    friend class BodyCell;

    void doDestroy() final;
    void convertReferencesToProxies() final;
    void basicDisassociateAll() final;
    void invalidate() noexcept final;

    Slot* findSlot(const meta::Property& property) const;
    Slot& requireSlot(const meta::Property& property, bool withinReach = true) const;

    template <class Visit>
    void forEachSlot(Visit visit) const;
};

/// The old values of an element's changed properties.
class ReflectiveBody::Storage final : public ModelElement::Impl::Storage {
public:
    explicit Storage(const ReflectiveBody& element);

    void revertUnchanged(const ModelElement::Impl* element) override;
    Value getOldValue(const meta::Property& property,
                      ReflectionPrivateTag tag = PUBLIC_ACCESS) const override;

private:
    friend class ReflectiveBody;

    /// Null unless the property at this position is marked as changed.
    Slot* oldSlotAt(std::size_t position) const;

    std::vector<std::unique_ptr<Slot>> m_slots;
};

template <class X, class List = typename X::OwnProperties>
class ElementBody;

template <class X, class List>
class BuilderOf;

/// The slot of property `P` in the body of class `X`, and what `QVKX_PROPERTY` forwards to.
template <class X, class P>
class BodyCell {
    using Kind = typename P::Kind;

public:
    explicit BodyCell(ModelElement::Impl& owner)
        requires IsStored<P>
        : m_slot(&owner, metaProperty<X, P>()) {}
    explicit BodyCell(ModelElement::Impl& owner) : m_slot(&owner, metaProperty<X, P>(), compute) {}

protected:
    bool has() const { return m_slot.has(); }
    decltype(auto) get() const { return m_slot.get(site()); }
    decltype(auto) view() const {
        if constexpr (IsMany<P>)
            return std::as_const(get());
        else
            return get();
    }
    void set(typename Kind::Argument value) { m_slot.set(site(), value); }
    void basicSet(typename Kind::Argument value) { m_slot.basicSet(site(), value); }
    auto createInto(ModelElement::BuilderWrapper child, const boost::uuids::uuid& uuid) {
        return Kind::Entry::uncheckedCast(m_slot.createInto(site(), child, uuid).get());
    }

private:
    template <class, class>
    friend class ElementBody;

    Site site() const { return static_cast<const ElementBody<X>&>(*this).siteOf(metaProperty<X, P>()); }

    static typename Kind::Entry compute(const ModelElement::Impl& owner) {
        return P::read(static_cast<const typename X::Impl&>(owner));
    }

    mutable Kind m_slot;
};

template <class X>
using SuperBody = std::conditional_t<std::same_as<typename X::Superclass, ModelElement>, ReflectiveBody,
                                     typename X::Superclass::Impl>;

/// The base of `X::Impl`: the superclass's body, and the slots and typed members of the class's own
/// properties.
template <class X, class... P>
class ElementBody<X, TypeList<P...>> : public SuperBody<X>, public P::template OnBody<X>... {
public:
    using BuilderImpl = BuilderOf<X, typename X::AllProperties>;

    X This() const noexcept { return X::uncheckedCast(this); }
    const meta::Class& getMetaClass() const override { return X::metaClass(); }

protected:
    ElementBody() : P::template OnBody<X>(static_cast<ModelElement::Impl&>(*this))... {}

    /// Lets the class's own code set a read-only property: no check, no announcement, and no re-keying.
    template <class Own>
    void overwrite(typename Own::Kind::Argument value) {
        BodyCell<X, Own>::basicSet(value);
    }

    Slot* slotAt(std::size_t position) const override {
        constexpr std::size_t inherited = X::AllProperties::size - sizeof...(P);
        const std::array<Slot*, sizeof...(P)> own{&this->BodyCell<X, P>::m_slot...};
        const std::size_t offset = position - inherited; // wraps around for an inherited one
        return offset < own.size() ? own[offset] : SuperBody<X>::slotAt(position);
    }
};

} // namespace qvkx
