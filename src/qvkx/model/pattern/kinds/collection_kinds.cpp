#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

#include <qvkx_host/model/model.hpp>

namespace qvkx {
namespace {

/// None for a sequence.
std::vector<Value> keysOf(const rz::zero::ReferenceCollection& children) {
    const auto* keyed = dynamic_cast<const rz::zero::GenericKeyedInterface*>(children.getGenericInterface());
    return keyed ? keyed->genericKeys() : std::vector<Value>();
}

} // namespace

std::unique_ptr<Slot> CollectionSlot::snapshot(const meta::Property& property) const {
    std::unique_ptr<CollectionSlot> old = createDetached(property);
    old->entries().copyContents(entries());
    return old;
}

void CollectionSlot::restore(Site, const Slot& old) {
    entries().restoreContents(static_cast<const CollectionSlot&>(old).entries());
}

void ChildrenSlot::open(Site site) const {
    site.checkNotProxy();
    if (site.property->getValueFlags() == ValueFlags::List || !site.owner.isAlive())
        return;
    resolveAsReadersSee(entries(), site.owner);
}

void ChildrenSlot::adopt(Site site, const ModelElement& child) {
    open(site);
    entries().genericAdd(child);
}

Value ChildrenSlot::read(Site site, Proxies proxies) {
    if (proxies == Proxies::Resolve)
        entries().resolveAll();
    return box(site.property);
}

// Beyond the empty collection, only a single child that is still there, under the same key, counts as
// unchanged.
bool ChildrenSlot::equals(const Slot& old) const {
    const auto& before = static_cast<const ChildrenSlot&>(old).entries();
    return before.size() <= 1 && entries().size() <= 1 && keysOf(before) == keysOf(entries()) &&
           before.getAllValuesAndProxies() == entries().getAllValuesAndProxies();
}

void ChildrenSlot::inverseAdd(Site, const ModelElement& other) {
    entries().basicAdd(other);
}

void ChildrenSlot::inverseRemove(Site, const ModelElement& other) {
    entries().basicRemoveAll(other);
}

bool ChildrenSlot::inverseContainsProxyTo(Site, const ModelElement& other) {
    return entries().containsElement(other) || entries().basicContainsProxyTo(other);
}

void ChildrenSlot::destroyChildren(Site site) {
    for (const ModelElement& child : entries().getAllValuesAndProxies()) {
        if (!child->isProxy())
            child->destroy();
        else if (child->basicContainer() == &site.owner)
            child->_basicSetUncontained();
    }
    entries().basicClearAll();
}

} // namespace qvkx
