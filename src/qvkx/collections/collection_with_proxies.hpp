#pragma once

#include <qvkx_host/model/collections/reference_collection.hpp>

#include <memory>
#include <unordered_map>

namespace rz::zero {

/// What sets, maps and multimaps share. They hold an element at most once, and have no place for a proxy
/// until they know its element, so proxies wait in a table of their own, one for each `ProxyId`. There they
/// are neither counted nor found, and only `getAllValuesAndProxies` lists them.
///
/// Adding a proxy that names another model raises "CannotCreateCrossModelAssociation" if the property forbids
/// that.
class CollectionWithProxies : public ReferenceCollection {
public:
    void clear() final;
    void restoreContents(const AbstractOwnedCollection& other) final;
    std::vector<ModelElement> getAllValuesAndProxies() const final;

    void replaceProxy(const ModelElement& element, std::size_t index) final;
    bool basicContainsProxyTo(const ModelElement& element) final;
    void basicAdd(const ModelElement& element) final;
    void basicAddWithProxy(const ModelElement& element) final;
    void basicRemove(const ModelElement& element) final;

protected:
    using ReferenceCollection::ReferenceCollection;

    /// The first steps of an insertion. False if they are all there is to it: the handle was empty or dead,
    /// or is a proxy, which now waits in the table.
    bool needsEntry(const ModelElement& element);

    /// Takes out an element that is held, for good. It belongs inside an operation.
    void evict(ModelElement element);
    void evictAll(const std::vector<ModelElement>& elements);

    /// @name The entries
    /// These just edit the contents and record their undo.
    /// @{

    /// False if the element has its entry already, or cannot have one.
    virtual bool addEntry(const ModelElement& element) = 0;
    virtual void removeEntry(const ModelElement& element) = 0;
    virtual void copyEntries(const CollectionWithProxies& source) = 0;
    /// @}

private:
    using ProxyTable = std::unordered_map<ProxyId, ModelElement>;

    void remove(const ModelElement& element) final;
    void resolveProxies(Reach reach) final;
    void dropWaitingProxies() final;

    void addProxy(const ModelElement& proxy);
    void removeProxy(const ModelElement& proxy);
    void dropProxy(const ProxyId& id);
    void dropProxiesTo(const ModelElement& element);
    std::vector<ModelElement> waitingProxies() const;

    std::unique_ptr<ProxyTable> m_proxies; ///< Null until the first proxy comes.
};

} // namespace rz::zero
