#pragma once

#include <boost/uuid/uuid.hpp>

#include <atomic>
#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace rz::zero {

class AbstractOwnedCollection;
namespace meta {
class Class;
}

/// What models and elements have in common: an identity, a count of the handles that keep their memory, and a
/// life, which can end long before the last handle goes. The count is atomic; nothing else is thread-safe.
class ElementImpl {
public:
    /// The count during destruction, far enough from zero for a destructor to make and drop handles.
    static constexpr std::uint32_t REFCOUNT_DELETING = 1u << 30;

    /// Optional. Told of each collection of an element whose death has become final. Must not throw.
    static void (*m_callback)(ElementImpl* owner, AbstractOwnedCollection* collection);

    ElementImpl(const ElementImpl&) = delete;
    ElementImpl& operator=(const ElementImpl&) = delete;

    void addRef() const noexcept {
        if (!m_permanent)
            m_references.fetch_add(1, std::memory_order_relaxed);
    }
    void removeRef() const noexcept;

    bool isAlive() const noexcept { return m_alive; }
    const boost::uuids::uuid& getUuid() const noexcept { return m_uuid; }

    /// The most derived class.
    virtual const meta::Class& getMetaClass() const = 0;

protected:
    ElementImpl() = default;
    virtual ~ElementImpl() = default;

    /// Comes alive under the given uuid, or under a fresh one in place of the nil uuid.
    void comeAlive(const boost::uuids::uuid& uuid);
    void setAlive(bool alive) noexcept { m_alive = alive; }

    /// Keeps the memory for good, and so stops counting handles. Call it before other threads have any.
    void makePermanent() noexcept { m_permanent = true; }

private:
    boost::uuids::uuid m_uuid{};
    mutable std::atomic<std::uint32_t> m_references = 0;
    bool m_alive = false;
    bool m_permanent = false;
};

/// A counted pointer to a model or an element. It keeps the memory, not the life: a handle tests false when
/// it is empty and when what it names has died. Two handles are equal when they name the same thing.
class ElementHandle {
public:
    ElementHandle() = default;
    ElementHandle(const ElementHandle& other) noexcept : m_impl(other.m_impl) { addRef(); }
    ElementHandle(ElementHandle&& other) noexcept : m_impl(std::exchange(other.m_impl, nullptr)) {}
    ~ElementHandle() { removeRef(); }

    explicit operator bool() const noexcept { return m_impl && m_impl->isAlive(); }
    bool isEmpty() const noexcept { return !m_impl; }
    ElementImpl* get() const noexcept { return m_impl; }

    friend bool operator==(const ElementHandle&, const ElementHandle&) = default;

    /// For holders that cannot keep a handle. The caller balances the two.
    void addRef() const noexcept {
        if (m_impl)
            m_impl->addRef();
    }
    void removeRef() const noexcept {
        if (m_impl)
            m_impl->removeRef();
    }

protected:
    ElementHandle& operator=(ElementHandle other) noexcept {
        std::swap(m_impl, other.m_impl);
        return *this;
    }

    [[noreturn]] static void reportEmpty();

    ElementImpl* m_impl = nullptr;
};

namespace meta::internal {

/// The class registered for a handle type; raises "NoSuchType" without one. The reference is good for ever.
const Class& getClassFromMetaRegistry(const std::type_info& handleType);

/// Looks something up once for each `Key`. It takes no lock, so it cannot deadlock with the registry's mutex
/// as the guard of a static could; two first callers just both look.
template <class Key, class Result>
const Result& lookUpOnce(const Result& (*lookUp)(const std::type_info&)) {
    static constinit std::atomic<const Result*> known = nullptr;
    const Result* result = known.load(std::memory_order_acquire);
    if (!result) [[unlikely]]
        known.store(result = &lookUp(typeid(Key)), std::memory_order_release);
    return *result;
}

} // namespace meta::internal

/// Makes `Self` the handle of `Self::Impl`, and a kind of `Base`.
template <class Self, class Base>
class Handle : public Base {
public:
    /// Raises "NoSuchType" until the class is registered.
    static const meta::Class& metaClass() {
        return meta::internal::lookUpOnce<Self>(meta::internal::getClassFromMetaRegistry);
    }

    /// A new handle to `impl`; empty for null.
    template <class Impl>
    static Self of(const Impl* impl) noexcept {
        const typename Self::Impl* body = impl;
        return uncheckedCast(body);
    }

    /// The same thing as a `Self`, dead or alive; empty if it is none.
    static Self cast(const ElementHandle& other) noexcept {
        return uncheckedCast(dynamic_cast<const typename Self::Impl*>(other.get()));
    }

    /// For code that knows the class already, such as a typed collection.
    static Self uncheckedCast(const ElementImpl* impl) noexcept {
        Self handle;
        handle.m_impl = const_cast<ElementImpl*>(impl);
        handle.addRef();
        return handle;
    }

    /// Null for an empty handle.
    auto* get() const noexcept { return static_cast<typename Self::Impl*>(this->m_impl); }

    /// Both raise "InvalidValue" for an empty handle.
    auto& operator*() const { return *operator->(); }
    auto* operator->() const {
        if (!this->m_impl) [[unlikely]]
            ElementHandle::reportEmpty();
        return get();
    }
};

} // namespace rz::zero
