#pragma once

#include <qvkx_host/model/builder.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/typed_value.hpp>

#include <memory>

namespace rz::zero {
class ReferenceCollection;
}

namespace qvkx {

using rz::zero::ModelElement;
using rz::zero::Value;
using rz::zero::ValueFlags;
namespace meta = rz::zero::meta;

/// Resolves the collection's proxies when, and only when, the model of its owner resolves them on reading,
/// so that the caller sees what the collection's getter shows.
void resolveAsReadersSee(rz::zero::ReferenceCollection& collection, const ModelElement::Impl& owner);

/// One property of one element. A slot is told its site at each call, and so need not store it.
struct Site {
    ModelElement::Impl& owner;
    const meta::Property& property;

    /// Raises "CannotModifyProxy".
    void checkNotProxy() const;

    /// What every setter asks first; also raises "CannotModifyDeadElement".
    void checkWritable() const;

    void announce() const { owner.notifyModifying(property->getIndex()); }

    /// Changes a slot's member in a transaction of its own.
    template <class T>
    void change(T& member, std::type_identity_t<T> value) const {
        rz::zero::Transaction transaction = owner.beginChange();
        announce();
        owner.store(member, std::move(value));
        transaction.commit();
    }
};

/// Whether an access may put the elements that proxies stand for in their place.
enum class Proxies : bool { Keep, Resolve };

/// Holds the value of one property of one element. Each kind of property is one class derived from it, which
/// adds the typed `get` and `set`, and hides those of the traits below that it differs in.
class Slot {
public:
    /// What a builder holds for the property until the element exists. This base takes nothing.
    class Pending {
    public:
        struct Argument {};

        virtual ~Pending() = default;

        /// Both answer false, and take nothing, if the property takes no such thing.
        virtual bool takeValue(const Value&) { return false; }
        virtual bool takeChild(const meta::Property&, std::unique_ptr<ModelElement::Builder>&) {
            return false;
        }

        /// The two stages in which the new element's slot is filled: values first, children last.
        virtual void assign(Slot&, Site) const {}
        virtual void cascade(Slot&, Site, ModelElement::Builder&) const {}
    };

    /// @name Traits
    /// A kind also names its `Entry`, the C++ type of one value.
    /// @{
    struct Argument {};
    static constexpr ValueFlags valueFlags = ValueFlags::Single;
    static constexpr bool composite = false;
    static constexpr bool derived = false;
    /// @}

    /// The owner is null for the slot of an old value, and otherwise still under construction.
    Slot(ModelElement::Impl*, const meta::Property&) noexcept {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    virtual ~Slot() = default;

    /// @name Reflection
    /// @{
    virtual bool has() const { return true; }
    virtual Value read(Site site, Proxies) { return box(site.property); }
    virtual void write(Site site, const Value& value, Proxies proxies);

    /// The value just as it is stored.
    virtual Value box(const meta::Property& property) = 0;
    /// @}

    /// @name Old values
    /// `old` is a snapshot of this slot. Restoring it checks nothing and announces nothing, so that it works
    /// on a dead element too.
    /// @{
    virtual std::unique_ptr<Slot> snapshot(const meta::Property& property) const = 0;
    virtual bool equals(const Slot& old) const = 0;
    virtual void restore(Site site, const Slot& old) = 0;
    /// @}

    /// @name Other elements
    /// The element's operations of like names, for this one property. This base, for a slot that holds no
    /// element, adds and removes as the framework does for a property that the class does not handle.
    /// @{
    virtual void inverseAdd(Site site, const ModelElement& other);
    virtual void inverseRemove(Site site, const ModelElement& other);
    virtual bool inverseContainsProxyTo(Site, const ModelElement&) { return false; }
    virtual void destroyChildren(Site) {}
    virtual void disassociate(Site) {}

    /// Null for a single value.
    virtual rz::zero::AbstractOwnedCollection* collection() { return nullptr; }
    /// @}
};

} // namespace qvkx
