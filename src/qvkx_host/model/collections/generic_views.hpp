#pragma once

#include <qvkx_host/model/value.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rz::zero {

class ReferenceCollection;

/// A collection of elements as code sees it that does not know their class. As it stands it is the view of a
/// set; the three questions tell which of the derived views it is. The collection owns its view, and a call
/// fails as the collection's own operation does.
///
/// Empty and dead handles are ignored. An element of another class is never found, and a change that is given
/// one raises "CannotAddIncompatibleTypes".
class GenericCollectionInterface {
public:
    explicit GenericCollectionInterface(ReferenceCollection& collection) noexcept
        : m_collection(collection) {}
    GenericCollectionInterface(const GenericCollectionInterface&) = delete;
    GenericCollectionInterface& operator=(const GenericCollectionInterface&) = delete;
    virtual ~GenericCollectionInterface() = default;

    virtual bool isSequenceInterface() const { return false; }
    virtual bool isMapInterface() const { return false; }
    virtual bool isMultimapInterface() const { return false; }

    std::size_t genericSize() const;
    bool genericContains(const ModelElement& element) const;

    void genericAdd(const ModelElement& element);
    void genericRemove(const ModelElement& element);
    void genericClear();

    /// Only a sequence heeds the index. A unique one that holds the element swaps it into place.
    virtual void genericEnsureAt(const ModelElement& element, std::size_t index);

    /// The collection's `basicClear`, except that a keyed one does a `genericClear`.
    virtual void genericBasicClear();

protected:
    ReferenceCollection& collection() const noexcept { return m_collection; }

private:
    ReferenceCollection& m_collection;
};

class GenericSequenceInterface : public GenericCollectionInterface {
public:
    using GenericCollectionInterface::GenericCollectionInterface;

    bool isSequenceInterface() const final { return true; }

    /// A proxy is resolved first, and returned if that fails.
    virtual ModelElement genericAt(std::size_t index) const = 0;
    virtual void genericInsert(const ModelElement& element, std::size_t index) = 0;
    virtual void genericReplace(const ModelElement& element, std::size_t index) = 0;
    virtual void genericRemoveAt(std::size_t index) = 0;

    /// Of the first slot that holds this very element; -1 if there is none.
    virtual std::int32_t genericIndexOf(const ModelElement& element) const = 0;
};

/// What the views of maps and multimaps share. A key that is not a single "String" raises
/// "CannotCastIncompatibleTypes".
class GenericKeyedInterface : public GenericCollectionInterface {
public:
    using GenericCollectionInterface::GenericCollectionInterface;

    void genericBasicClear() final { genericClear(); }

    /// The type of the keys.
    meta::Type getQualifierType() const;

    /// Each key once, in order.
    virtual std::vector<Value> genericKeys() const = 0;
};

class GenericMapInterface : public GenericKeyedInterface {
public:
    using GenericKeyedInterface::GenericKeyedInterface;

    bool isMapInterface() const final { return true; }

    /// Empty if no live element has the key.
    virtual ModelElement genericGet(const Value& key) const = 0;
};

class GenericMultimapInterface : public GenericKeyedInterface {
public:
    using GenericKeyedInterface::GenericKeyedInterface;

    bool isMultimapInterface() const final { return true; }

    /// In order of arrival.
    virtual std::vector<ModelElement> genericGet(const Value& key) const = 0;
};

} // namespace rz::zero
