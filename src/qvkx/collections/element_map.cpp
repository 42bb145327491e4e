/*
 * Gives each key one entry and treats a key whose element has died as free. Look-ups go through
 * `firstUnder`, which passes over such an entry. `insertElement` settles which element wins the
 * key before it starts the change, and `addEntry` clears a dead entry out of the way.
 */
#include <qvkx/collections/element_map.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/typed_value.hpp>

namespace rz::zero {

auto ElementMapBase::firstUnder(std::u16string_view key) const -> Position {
    const Position found = entries().find(key);
    return found != entries().end() && found->second.element ? found : entries().end();
}

auto ElementMapBase::allUnder(std::u16string_view key) const -> std::pair<Position, Position> {
    const Position first = entries().lower_bound(key);
    const bool taken = first != entries().end() && first->first == key && first->second.element;
    // Without a live holder both ends are `first`, which makes an empty range; a step of 0 is
    // valid even at the end.
    return {first, std::next(first, taken ? 1 : 0)};
}

ModelElement::Impl* ElementMapBase::holderOf(std::u16string_view key) const {
    const Position found = firstUnder(key);
    return found == entries().end() ? nullptr : found->second.element.get();
}

void ElementMapBase::insertElement(const ModelElement& element, CollisionResolution resolution) {
    if (!needsEntry(element))
        return;
    const ModelElement holder = ModelElement::of(holderOf(keyOf(element)));
    if (holder == element || (holder && resolution == KeepExisting))
        return;
    if (holder && resolution == RaiseOnCollision)
        reportException(rz0::messages::UniquenessConstraint());
    change([&] {
        // The holder has to go first, because `addEntry` refuses a key that a living element has.
        if (holder)
            evict(holder);
        addEntry(element);
        attach(element);
    });
}

bool ElementMapBase::addEntry(const ModelElement& element) {
    if (const Position found = entries().find(keyOf(element)); found != entries().end()) {
        const ModelElement holder = found->second.element;
        if (holder)
            return false;
        removeEntry(holder);
    }
    return KeyedCollection::addEntry(element);
}

ModelElement ElementMapBase::View::genericGet(const Value& key) const {
    return ModelElement::of(map().holderOf(key.getValue<std::u16string>()));
}

} // namespace rz::zero
