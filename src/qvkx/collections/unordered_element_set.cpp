/*
 * Changes the contents of a set of elements so that each step can be undone. `insertElement` and
 * `eraseAt` open the change, while `addEntry` and `removeEntry` touch the set and record its
 * reversal. Hashing by UUID decides the bucket of a handle.
 */
#include <qvkx/collections/unordered_element_set.hpp>

#include <qvkx_host/model/hash.hpp>

namespace rz::zero {

std::size_t UnorderedElementSetBase::UuidHash::operator()(const ModelElement& element) const {
    // An empty handle has no element to ask for a UUID.
    return element.isEmpty() ? 0 : services::hashers::RZ0Hasher()(element->getUuid());
}

// By value, since the caller's handle may live in the entry that the element leaves behind.
auto UnorderedElementSetBase::insertElement(ModelElement element) -> std::pair<Position, bool> {
    if (!needsEntry(element))
        return {m_entries.end(), false};
    const bool isNew = !holds(element);
    if (isNew)
        change([&] {
            addEntry(element);
            attach(element);
        });
    return {m_entries.find(element), isNew};
}

auto UnorderedElementSetBase::eraseAt(Position position) -> Position {
    if (position == m_entries.end())
        checkIndex(size()); // which raises
    // The position moves on before the eviction, because erasing an entry invalidates iterators to
    // it.
    change([&] { evict(*position++); });
    return position;
}

bool UnorderedElementSetBase::addEntry(const ModelElement& element) {
    const bool added = m_entries.insert(element).second;
    // A duplicate records nothing, or undoing it would erase the entry that was there before.
    if (added)
        recordUndo([this, element] { m_entries.erase(element); });
    return added;
}

void UnorderedElementSetBase::removeEntry(const ModelElement& element) {
    recordUndo([this, node = m_entries.extract(element)]() mutable { m_entries.insert(std::move(node)); });
}

void UnorderedElementSetBase::copyEntries(const CollectionWithProxies& source) {
    replaceAll(m_entries, static_cast<const UnorderedElementSetBase&>(source).m_entries);
}

} // namespace rz::zero
