#pragma once

#include <qvkx_host/model/journal.hpp>
#include <qvkx_host/model/proxy_id.hpp>
#include <qvkx_host/model/value.hpp>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace rz::zero {

/// The body of every element. Its model owns it; once dead it can still be read, and refuses every change
/// with "CannotModifyDeadElement". Each change runs in a transaction, so one that fails leaves nothing
/// behind. Like its model, an element is for one thread at a time.
class ModelElement::Impl : public ElementImpl {
public:
    class Changes;
    class Storage;

    /// On whose behalf reflection works. Every tag but the first reaches what is not public, and the last two
    /// leave proxies as they are.
    enum class ReflectionPrivateTag { PUBLIC_ACCESS, PRIVATE_ACCESS, IN_MEMORY_ONLY, NO_PROXY_RESOLVE };
    using enum ReflectionPrivateTag;

    /// Makes an element of class `T`. Raises "CannotCreateWithoutModel" for an empty or dead model, and
    /// "DuplicateUuid" for a uuid that the model has; the nil uuid stands for a fresh one.
    template <ElementClass T>
    static T instantiate(const Model& model, const boost::uuids::uuid& uuid) {
        T element = T::of(new typename T::Impl);
        static_cast<Impl&>(*element).create(model, uuid);
        return element;
    }

    /// A new handle to this element.
    ModelElement This() const noexcept { return ModelElement::of(this); }

    /// Empty once the element's death is final.
    Model getModel() const noexcept;
    bool isInModelOf(const Impl& other) const noexcept { return m_model == other.m_model; }

    /// Takes the element out of its container, and ends its life and that of all it contains. Plain
    /// references to it stay, and test false. Does nothing to a dead element.
    void destroy();

    /// @name Reflection
    /// A property that the class lacks, or that the tag may not reach, has no value, and reading or writing
    /// it raises "NoSuchProperty". Assigning to a collection raises "CannotAssignCollection".
    /// @{
    virtual bool hasPropertyValue(const meta::Property& property,
                                  ReflectionPrivateTag tag = PUBLIC_ACCESS) const;
    virtual Value getPropertyValue(const meta::Property& property,
                                   ReflectionPrivateTag tag = PUBLIC_ACCESS) const;
    virtual void setPropertyValue(const meta::Property& property, const Value& value,
                                  ReflectionPrivateTag tag = PUBLIC_ACCESS);

    /// The stored property with this 1-based index, or an empty handle.
    meta::Property getPropertyByIndex(std::size_t index) const;

    /// Raises "NotInvocable" for an operation that has no invoker, or that the tag may not reach.
    /// A `Value` never owns a host array: a result that the operation gives away (its C++ form returns an
    /// `ArrayPtr`) is the caller's to free, while one that it only lends must not be freed.
    boost::optional<Value> invoke(const meta::Operation& operation, const std::vector<Value>& arguments,
                                  ReflectionPrivateTag tag = PUBLIC_ACCESS);
    /// @}

    /// @name Containment
    /// @{
    const ModelElement& container() const noexcept { return m_container; }
    Impl* basicContainer() const noexcept { return m_container.get(); }

    /// The container's property that holds this element.
    const meta::Property& containmentFeature() const noexcept { return m_containmentFeature; }

    /// Raises "CannotCreateCrossModelAssociation" or "ContainmentCycle" if this element's `property` may not
    /// hold `other`. Empty and dead handles pass.
    void checkCompatibleModel(const ModelElement& other, const meta::Property& property) const;
    /// @}

    /// @name Proxies
    /// @{
    bool isProxy() const noexcept { return m_proxyId != nullptr; }

    /// What this proxy stands for. Raises "InvalidValue" if it is none.
    const ProxyId& getProxyId() const;

    /// What a proxy for this element carries, in the same model if `local` and otherwise in another.
    ProxyId getPersistentProxyId(bool local) const;

    /// The text of the uuid.
    std::u16string identifier() const;

    /// Turns this element into a stand-in for another. It lets go of its references, and refuses changes with
    /// "CannotModifyProxy" from then on.
    void convertToProxy(ProxyId target);
    /// @}

    /// @name For the code of properties and collections
    /// Only the first two check anything. The rest belongs inside the transaction that `beginChange` returns.
    /// @{

    /// Both raise "CannotModifyDeadElement".
    void checkAlive() const;
    Transaction beginChange() const;

    /// Announces that the property with this index is about to change. Index 0 is the container.
    void notifyModifying(std::size_t index) const;

    /// Notes how to take back a change that was just made to this element; see `Journal::record`.
    template <class Undo>
    void recordUndo(Undo undo, const void* part = nullptr) const {
        if (Journal* journal = recordingJournal())
            journal->record(*this, part, std::move(undo));
    }

    /// See `Journal::forget`.
    void forgetUndo(const void* part) const noexcept;

    /// Assigns to a member of this element in a way that can be undone.
    template <class T>
    void store(T& member, std::type_identity_t<T> value) const {
        std::swap(member, value);
        recordUndo([&member, old = std::move(value)]() mutable { std::swap(member, old); });
    }

    /// Makes this element the container of `child`, after taking the child out of the former one.
    void _setContainedByThis(Impl& child, const meta::Property& property);

    /// Change the link to the container, and not the container's property.
    void basicSetContainer(Impl* container, const meta::Property& property);
    void _basicSetUncontained() { basicSetContainer(nullptr, {}); }

    /// Puts this element into a property of `other`, and takes it out. With `refiling`, and always on the way
    /// out, the link to the container is left alone, so the pair can move a child to a new key.
    void _inverseAddThis(Impl& other, const meta::Property& property, bool refiling);
    void _inverseRemoveThis(Impl& other, const meta::Property& property) {
        other.inverseRemove(This(), property);
    }
    bool _inverseContainsThis(const Impl& other, const meta::Property& property) const {
        return other.inverseContainsProxyTo(This(), property);
    }

    /// This end of an association that the other end changed: no checks, and no word back. Adding and
    /// removing raise "NoSuchProperty" unless the class handles the property.
    virtual void inverseAdd(const ModelElement& other, const meta::Property& property);
    virtual void inverseRemove(const ModelElement& other, const meta::Property& property);

    /// Whether the property holds `other`, or a proxy for it, which is then resolved.
    virtual bool inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const;
    /// @}

    /// @name Old values
    /// For transactions that were asked to keep them. Undo does not need them.
    /// @{
    std::unique_ptr<Changes> createChanges() const;
    virtual std::unique_ptr<Storage> createStorage() const;

    /// Copies one property's present value into a storage that this element made.
    virtual void copyValue(Storage* storage, std::size_t index) const;

    /// Puts back the values that the storage marks as changed: no checks, no announcement, and no word to the
    /// other ends.
    virtual void copyStateFromStorage(const Storage* storage);
    /// @}

protected:
    Impl();
    ~Impl() override;

    /// Called once the element is in its model and has its first values.
    virtual void didCreate() {}

    /// Called by `destroy` before anything is undone or changed. If it throws, the element lives on.
    virtual void aboutToDestroy() {}

    /// Destroys what the element contains.
    virtual void doDestroy() {}

    /// Lets go of plain references as the element becomes a proxy.
    virtual void convertReferencesToProxies() {}

    /// Lets go of every other element, without a word to them.
    virtual void basicDisassociateAll() {}

    /// Called when the element's death is final. Drops its links, or dead elements that refer to each other
    /// would never be freed.
    virtual void invalidate() noexcept;

    [[noreturn]] void reportNoSuchProperty(const meta::Property& property) const;

private:
    friend class ElementIndex;
    friend class Model::Impl;
    friend class ModelElement::Builder;
    class Grave;

    /// How far `destroy` has come: not begun, in `aboutToDestroy`, or past it.
    enum class Phase : std::uint8_t { Settled, TakingLeave, Dismantling };

    void create(const Model& model, const boost::uuids::uuid& uuid);
    void enterModel(Model::Impl& model, const boost::uuids::uuid& uuid);
    void notifyCreated() { didCreate(); }
    void retire();
    void leaveModel() noexcept;
    Journal* recordingJournal() const noexcept;

    Phase m_phase = Phase::Settled;
    Model::Impl* m_model = nullptr;
    ModelElement m_nextInIndex;
    ModelElement m_container;
    meta::Property m_containmentFeature;
    std::unique_ptr<const ProxyId> m_proxyId;
};

} // namespace rz::zero
