#pragma once

#include <qvkx_host/model/element_index.hpp>
#include <qvkx_host/model/transaction.hpp>
#include <qvkx_host/model/uuid.hpp>

#include <cstdint>
#include <string>

namespace rz::zero {

/// The body of a model; see `Model` for its life. A model and its elements are for one thread at a time.
class Model::Impl final : public ElementImpl {
public:
    const meta::Class& getMetaClass() const override { return metaClass(); }

    /// Empty unless this is a registry model.
    const std::u16string& getUri() const noexcept { return m_uri; }

    /// See `Transaction`.
    Transaction beginTransaction(bool keepOldValues = false) { return Transaction(*this, keepOldValues); }

    /// The number of live elements.
    std::size_t size() const noexcept { return m_elements.size(); }

    /// The live element with this uuid, or an empty handle.
    ModelElement findElement(const boost::uuids::uuid& uuid) const { return m_elements.find(uuid); }

    /// The live element that a proxy of `owner` stands for; empty if there is none, or only another proxy.
    ModelElement resolveProxy(const ModelElement::Impl& owner, const ModelElement& proxy) const;

    /// Grows each time an element becomes a proxy, and each time a transaction takes changes back, which can
    /// put a proxy back into a collection. A collection that was seen to hold no proxy need not look again
    /// while this stays the same.
    std::uint64_t proxyEpoch() const noexcept { return m_proxyEpoch; }

    /// Whether the getters of keyed collections resolve proxies; see `ResolutionPause`.
    bool resolvesOnRead() const noexcept { return m_resolutionPauses <= 0; }

    /// Ends the life of the model and of every element in it, for good: open transactions end with it, and no
    /// element's `aboutToDestroy` is called. Destroying it again does nothing.
    void destroy() noexcept;

private:
    friend class Model;
    friend class ModelElement::Impl;
    friend class Transaction;

    explicit Impl(const boost::uuids::uuid& uuid) { comeAlive(uuid); }
    ~Impl() override { destroy(); }

    ElementIndex m_elements;
    Journal m_journal;
    std::u16string m_uri;
    std::uint64_t m_proxyEpoch = 0;
    int m_resolutionPauses = 0;
    bool m_frozen = false;
    bool m_listed = false; ///< whether proxies in other models can find this one
};

/// Lets a frozen model be changed while it lives. Thawers nest.
class [[nodiscard]] Model::Thawer {
public:
    Thawer(const Thawer&) = delete;
    Thawer& operator=(const Thawer&) = delete;
    ~Thawer() { m_model.get()->m_frozen = m_wasFrozen; }

private:
    friend class Freezer;
    Thawer(Model model, bool frozen)
        : m_model(std::move(model)), m_wasFrozen(std::exchange(m_model->m_frozen, frozen)) {}

    Model m_model;
    bool m_wasFrozen;
};

/// Makes a model refuse every transaction, and so every change, while it lives.
class Model::Freezer {
public:
    explicit Freezer(Model model) : m_frost(std::move(model), true) {}

    Thawer thaw() { return Thawer(m_frost.m_model, false); }

private:
    Thawer m_frost; ///< one that works the other way round
};

/// While one lives, reading a map or multimap of the model leaves its proxies as they are.
class [[nodiscard]] Model::ResolutionPause {
public:
    explicit ResolutionPause(Model model) : m_model(std::move(model)) { ++m_model->m_resolutionPauses; }
    ResolutionPause(const ResolutionPause&) = delete;
    ResolutionPause& operator=(const ResolutionPause&) = delete;
    ~ResolutionPause() { --m_model.get()->m_resolutionPauses; }

private:
    Model m_model;
};

} // namespace rz::zero
