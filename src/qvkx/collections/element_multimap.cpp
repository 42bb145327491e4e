/*
 * Files elements by key with room for equal keys, finds them by the bounds of their run, and adds
 * only what is not yet filed under its present key.
 */
#include <qvkx/collections/element_multimap.hpp>

#include <qvkx_host/model/typed_value.hpp>

namespace rz::zero {

auto ElementMultimapBase::firstUnder(std::u16string_view key) const -> Position {
    const Position first = entries().lower_bound(key);
    return first != entries().end() && first->first == key ? first : entries().end();
}

// Given a view, the container's own `equal_range` would walk the whole run.
auto ElementMultimapBase::allUnder(std::u16string_view key) const -> std::pair<Position, Position> {
    return {entries().lower_bound(key), entries().upper_bound(key)};
}

void ElementMultimapBase::add(const ModelElement& element) {
    // An element held under a former key passes this test, and `addEntry` then moves it to its
    // present one.
    if (!needsEntry(element) || isFiled(element))
        return;
    change([&] {
        addEntry(element);
        attach(element);
    });
}

std::vector<ModelElement> ElementMultimapBase::View::genericGet(const Value& key) const {
    const auto [first, last] = multimap().allUnder(key.getValue<std::u16string>());
    return elementsIn(first, last);
}

} // namespace rz::zero
