/*
 * Keeps a collection's entries together with a table of proxies that wait to be resolved. The
 * table is created with the first proxy and may be null until then. Resolution moves a target into
 * the entries and only then drops its proxy. Single additions to the table and removals from it
 * are recorded as undo steps. The basic variants leave the other end of the association alone,
 * whereas evict, clear and replaceProxy also call detach or attach.
 */
#include <qvkx/collections/collection_with_proxies.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>

namespace rz::zero {

// Entries

bool CollectionWithProxies::needsEntry(const ModelElement& element) {
    if (!element)
        return false;
    checkCompatibleModel(element);
    // Asking has a side effect: a proxy is put into the table here, and the caller is told that no
    // entry is needed.
    if (element->isProxy())
        addProxy(element);
    return !element->isProxy();
}

void CollectionWithProxies::basicAdd(const ModelElement& element) {
    checkClass(element);
    change([&] { addEntry(element); });
}

void CollectionWithProxies::basicAddWithProxy(const ModelElement& element) {
    checkClass(element);
    if (element->isProxy())
        addProxy(element);
    else
        basicAdd(element);
}

void CollectionWithProxies::remove(const ModelElement& element) {
    // An entry may have been turned into a proxy since it came.
    if (holds(element))
        change([&] { evict(element); });
    else if (element->isProxy())
        removeProxy(element);
}

// Announced even when the element is not held, as the other end has changed in any case.
void CollectionWithProxies::basicRemove(const ModelElement& element) {
    change([&] {
        if (holds(element)) {
            dropProxiesTo(element);
            removeEntry(element);
        }
    });
}

// The element is taken by value so that a handle remains after removeEntry. The detach comes last,
// when a call back from the other end no longer finds the element held here.
void CollectionWithProxies::evict(ModelElement element) {
    dropProxiesTo(element);
    removeEntry(element);
    detach(element);
}

void CollectionWithProxies::evictAll(const std::vector<ModelElement>& elements) {
    change([&] {
        for (const ModelElement& element : elements)
            if (holds(element)) // unless the other end of an earlier one took it along
                evict(element);
    });
}

void CollectionWithProxies::clear() {
    change([this] {
        // The list is taken before the entries go, as detach needs each element afterwards.
        const std::vector<ModelElement> removed = getAllValues();
        dropEntries();
        dropWaitingProxies();
        for (const ModelElement& element : removed)
            detach(element);
    });
}

void CollectionWithProxies::restoreContents(const AbstractOwnedCollection& other) {
    const auto& source = asSource<CollectionWithProxies>(other);
    copyEntries(source);
    // The table itself is copied, so later changes to one collection's proxies do not reach the
    // other.
    replaceAll(m_proxies, source.m_proxies ? std::make_unique<ProxyTable>(*source.m_proxies) : nullptr);
}

std::vector<ModelElement> CollectionWithProxies::getAllValuesAndProxies() const {
    std::vector<ModelElement> elements = getAllValues();
    const std::vector<ModelElement> proxies = waitingProxies();
    elements.insert(elements.end(), proxies.begin(), proxies.end());
    return elements;
}

// The table

void CollectionWithProxies::addProxy(const ModelElement& proxy) {
    const ProxyId& id = proxy->getProxyId();
    if (id.model && getCollectionProperty() && !getCollectionProperty()->allowsCrossModel())
        reportException(rz0::messages::CannotCreateCrossModelAssociation());
    change([&] {
        if (!m_proxies)
            replaceAll(m_proxies, std::make_unique<ProxyTable>());
        // The undo step is built before the insertion, so copying the id cannot fail with the
        // proxy already in the table. A second proxy with the same id is ignored and needs no
        // undo.
        auto undo = [this, id] { m_proxies->erase(id); };
        if (m_proxies->try_emplace(id, proxy).second)
            recordUndo(std::move(undo));
    });
}

void CollectionWithProxies::removeProxy(const ModelElement& proxy) {
    if (m_proxies)
        change([&] { dropProxy(proxy->getProxyId()); });
}

// Requires a table. The extracted node moves into the undo step, which puts the same node back; an
// unknown id records nothing.
void CollectionWithProxies::dropProxy(const ProxyId& id) {
    if (auto node = m_proxies->extract(id))
        recordUndo([this, node = std::move(node)]() mutable { m_proxies->insert(std::move(node)); });
}

// Without this, the next resolution would bring a removed element back.
void CollectionWithProxies::dropProxiesTo(const ModelElement& element) {
    for (const ModelElement& proxy : waitingProxies())
        if (resolveProxy(proxy) == element)
            dropProxy(proxy->getProxyId());
}

void CollectionWithProxies::dropWaitingProxies() {
    if (m_proxies)
        replaceAll(m_proxies, nullptr);
}

// A copy, since the other end may call back into this collection while one of them is being resolved.
std::vector<ModelElement> CollectionWithProxies::waitingProxies() const {
    std::vector<ModelElement> proxies;
    if (m_proxies) {
        proxies.reserve(m_proxies->size());
        for (const auto& [id, proxy] : *m_proxies)
            proxies.push_back(proxy);
    }
    return proxies;
}

// Resolution

void CollectionWithProxies::resolveProxies(Reach reach) {
    for (const ModelElement& proxy : waitingProxies()) {
        const ModelElement target = resolveProxy(proxy, reach);
        // addEntry comes last, so that it runs only for a target that passed the other tests.
        // Beyond the own model the target must also refer back. A proxy that fails a test goes on
        // waiting.
        if (target && !holds(target) && (reach == Reach::OwnModel || refersBack(target)) && addEntry(target))
            dropProxy(proxy->getProxyId());
    }
}

// More than a query: a match is taken in as an entry. An element that is already held gives false.
bool CollectionWithProxies::basicContainsProxyTo(const ModelElement& element) {
    if (!element || holds(element))
        return false;
    for (const ModelElement& proxy : waitingProxies())
        if (resolveProxy(proxy) == element && addEntry(element)) {
            dropProxy(proxy->getProxyId());
            return true;
        }
    return false;
}

void CollectionWithProxies::replaceProxy(const ModelElement& element, std::size_t) {
    if (!m_proxies || !admit(element) || holds(element))
        return;
    // The id has to equal the one the proxy was stored under, and its form depends on whether the
    // element is in the owner's model. Without an owner it counts as being there.
    const ProxyId id = element->getPersistentProxyId(!owner() || element->isInModelOf(*owner()));
    if (!m_proxies->contains(id))
        return;
    checkCompatibleModel(element);
    Operation operation(*this);
    if (addEntry(element)) {
        dropProxy(id);
        attach(element);
    }
    operation.commit();
}

} // namespace rz::zero
