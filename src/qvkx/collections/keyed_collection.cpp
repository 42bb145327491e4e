/*
 * Files elements under their keys in `m_contents.entries`, while `m_contents.positions` leads from
 * each element to its entry. Both have to change together, so `addEntry` and `removeEntry` edit
 * the pair and record an undo that restores the pair.
 */
#include <qvkx/collections/keyed_collection.hpp>

#include <qvkx_host/model/typed_value.hpp>

namespace rz::zero {

std::vector<ModelElement> KeyedCollection::elementsIn(Position first, Position last) {
    std::vector<ModelElement> elements;
    elements.reserve(std::distance(first, last));
    for (; first != last; ++first)
        elements.push_back(first->second.element);
    return elements;
}

std::vector<Value> KeyedCollection::getAllKeys() const {
    std::vector<Value> keys;
    // Each step jumps past the whole run of a key, so entries under a, a, b give a and b.
    for (auto entry = entries().begin(); entry != entries().end();
         entry = entries().upper_bound(entry->first))
        keys.push_back(Value::of(entry->first));
    return keys;
}

auto KeyedCollection::positionOf(const ModelElement& element) const -> Position {
    const auto found = m_contents.positions.find(element.get());
    return found == m_contents.positions.end() ? entries().end() : found->second;
}

bool KeyedCollection::isFiled(const ModelElement& element) const {
    const Position position = positionOf(element);
    // False also for an element whose key has changed since it was filed.
    return position != entries().end() && position->first == keyOf(element);
}

auto KeyedCollection::eraseAt(Position position) -> Position {
    if (position == entries().end())
        checkIndex(size()); // which raises
    // The position moves on before the eviction, which would leave it dangling.
    change([&] { evict(position++->second.element); });
    return position;
}

bool KeyedCollection::addEntry(const ModelElement& element) {
    if (isFiled(element))
        return false;

    // The entry is made on the side, so that running out of memory cannot leave the two containers at odds.
    Entries side;
    side.emplace(keyOf(element), Entry{element, typedHandle(element)});
    const ElementImpl* added = element.get();
    // An element held under a former key gives up that entry first, as it can have only one
    // position.
    if (holds(element))
        removeEntry(element);
    // Making the position is the last step that needs memory; inserting the extracted node takes
    // none.
    Position& position = m_contents.positions[added];
    position = m_contents.entries.insert(side.extract(side.begin()));
    recordUndo([this, added] { m_contents.entries.erase(m_contents.positions.extract(added).mapped()); });
    return true;
}

// The element must have an entry, since the extracted node is used without a test.
void KeyedCollection::removeEntry(const ModelElement& element) {
    auto position = m_contents.positions.extract(element.get());
    const Position next = std::next(position.mapped());
    auto entry = m_contents.entries.extract(position.mapped());

    // Going back in right before its successor, it regains its place among equal keys.
    recordUndo([this, entry = std::move(entry), position = std::move(position),
                successor = next == entries().end() ? ModelElement() : next->second.element]() mutable {
        // An empty successor has no position, so `positionOf` answers the end, where the entry was
        // last.
        position.mapped() = m_contents.entries.insert(positionOf(successor), std::move(entry));
        m_contents.positions.insert(std::move(position));
    });
}

void KeyedCollection::copyEntries(const CollectionWithProxies& source) {
    Contents copy{static_cast<const KeyedCollection&>(source).entries(), {}};
    // Positions are made anew, because those of the source lead into its own entries.
    copy.positions.reserve(copy.entries.size());
    for (auto entry = copy.entries.cbegin(); entry != copy.entries.cend(); ++entry)
        copy.positions.emplace(entry->second.element.get(), entry);
    replaceAll(m_contents, std::move(copy));
}

} // namespace rz::zero
