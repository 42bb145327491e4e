#pragma once

#include <qvkx_host/model/transaction.hpp>

#include <boost/dynamic_bitset.hpp>

#include <memory>
#include <unordered_map>

namespace rz::zero {

/// Collects the values and children of an element that does not exist yet, and creates it with all of them,
/// or not at all. It keeps what it was given, and can create again. It is for one thread at a time.
class ModelElement::Builder {
public:
    class Orchestrator;

    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    virtual ~Builder() = default;

    virtual const meta::Class& getMetaClass() const = 0;

    const Model& getModel() const noexcept { return m_model; }
    void setModel(const Model& model) { m_model = model; }

    /// Sets a single property, public or not, or adds one entry to a collection. A refusal changes nothing:
    /// "NoSuchProperty" for a property that the class lacks, "InvalidValue" for one that takes no such value.
    virtual void setOrAdd(const meta::Property& property, const Value& value);

    /// The same for the builder of a contained child, which is taken over unless it is refused. One of the
    /// wrong class raises "CannotAddIncompatibleTypes".
    virtual void setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child);

    /// Raises what `ModelElement::Impl::instantiate` raises, and what the element's properties refuse.
    ModelElement create(const boost::uuids::uuid& uuid = {}) { return doCreate(false, uuid); }

    /// With `suppressNotify` the element gets its values, but neither its `didCreate` nor its children.
    ModelElement doCreate(bool suppressNotify, const boost::uuids::uuid& uuid);

    /// Whether the property with this index has been given.
    bool isGiven(std::size_t index) const noexcept { return index < m_given.size() && m_given[index]; }

    /// Creates a child's element within the build that this builder is running.
    ModelElement createChild(Builder& child);

protected:
    /// The indices of properties count from 1.
    Builder(Model model, std::size_t propertyCount) : m_model(std::move(model)), m_given(propertyCount + 1) {}

    void markGiven(std::size_t index) { m_given.set(index); }

    /// The three stages of creation: a body that is in no model yet, its values, and its children.
    virtual ModelElement allocate() const = 0;
    virtual void assignValues(Impl& element) = 0;
    virtual void cascadeCreation(Impl& element) = 0;

private:
    void checkDeclares(const meta::Property& property) const;

    Model m_model;
    boost::dynamic_bitset<> m_given;
    Orchestrator* m_orchestrator = nullptr;
};

/// One build: a tree of builders that create their elements in one transaction, each at most once.
class ModelElement::Builder::Orchestrator {
public:
    /// Raises "CannotCreateWithoutModel" unless the builder has a live model.
    explicit Orchestrator(Builder& root);
    ~Orchestrator();

    /// Makes a builder part of this build, in the root's model. It must outlive the orchestrator.
    void addBuilder(Builder& builder);

    /// Empty until the builder has created its element in this build.
    ModelElement getCreatedElement(Builder& builder) const;

    /// A build that ends without this leaves none of its elements behind.
    void commit() { m_transaction.commit(); }

private:
    friend class Builder;

    Model m_model;
    Transaction m_transaction;
    std::unordered_map<Builder*, ModelElement> m_created;
};

/// Lends a builder, named, temporary or on the heap, to a `createInto` call.
class ModelElement::BuilderWrapper {
public:
    BuilderWrapper(Builder& builder) noexcept : m_builder(builder) {}
    BuilderWrapper(Builder&& builder) noexcept : m_builder(builder) {}

    /// Raises "InvalidValue" for null.
    BuilderWrapper(const std::unique_ptr<Builder>& builder);

    Builder* operator->() const noexcept { return &m_builder; }

private:
    Builder& m_builder;
};

} // namespace rz::zero
