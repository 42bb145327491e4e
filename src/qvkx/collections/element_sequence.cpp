/*
 * Keeps elements in order in `m_slots`, where a proxy has a slot like any other entry and reading
 * tries to resolve it. Ordinary edits make their checks first, then change the slots and attach or
 * detach elements, while the `basic` edits touch the slots alone. Slots are edited before anything
 * is detached, since `detachUnlessHeld` decides by what is still there. `m_distinctChildren`
 * permits a search from the back, so code that might repeat an element or bring in a proxy has to
 * clear it.
 */
#include <qvkx/collections/element_sequence.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/model.hpp>
#include <qvkx_host/model/typed_value.hpp>

#include <algorithm>
#include <unordered_set>

namespace rz::zero {

ElementSequenceBase::ElementSequenceBase(const meta::Class& entryClass, ModelElement::Impl* owner,
                                         meta::Property property, meta::Property inverse)
    : ReferenceCollection(entryClass, owner, std::move(property), std::move(inverse)),
      m_unique(getCollectionProperty() && getCollectionProperty()->isUnique()),
      m_distinctChildren(owner && isComposite() && !this->inverse()) {}

// Reading

const ModelElement& ElementSequenceBase::elementAt(std::size_t index) const {
    checkIndex(index);
    resolveProxyInPlace(index);
    // The reference leads into the slots, so a caller that goes on to edit them needs a copy, as
    // `replaceAt` takes.
    return m_slots[index];
}

std::vector<ModelElement> ElementSequenceBase::getAllValues() const {
    std::vector<ModelElement> elements;
    elements.reserve(size());
    for (std::size_t index = 0; index < size(); ++index)
        if (const ModelElement& element = elementAt(index); !element->isProxy())
            elements.push_back(element);
    return elements;
}

std::size_t ElementSequenceBase::slotOf(const ModelElement& element) const {
    if (!m_distinctChildren)
        return std::ranges::find(m_slots, element) - m_slots.begin();
    const auto found = std::find(m_slots.rbegin(), m_slots.rend(), element);
    // A reverse position becomes an index here: with 5 slots and a match in slot 3, `rend() -
    // found` is 4, and less 1 gives 3.
    return found == m_slots.rend() ? size() : m_slots.rend() - found - 1;
}

bool ElementSequenceBase::distinctChildrenRemain() const {
    if (!m_distinctChildren)
        return false;
    const Model model = getModel();
    // Without a model there is no epoch to compare, so the flag stands as it is.
    const std::uint64_t epoch = model ? model->proxyEpoch() : m_proxyEpochSeen;
    if (epoch == m_proxyEpochSeen)
        return true;
    if (std::ranges::any_of(m_slots, [](const ModelElement& slot) { return slot->isProxy(); }))
        return m_distinctChildren = false;
    // One scan serves until the epoch moves again: if 4 was seen and the model is at 6, this
    // search scans and stores 6, and the next one returns early.
    m_proxyEpochSeen = epoch;
    return true;
}

std::size_t ElementSequenceBase::search(const ModelElement& element) const {
    if (distinctChildrenRemain())
        return slotOf(element);
    // Each slot is resolved on the way, so that a proxy for the element matches too; the search
    // may therefore change slots although it is const.
    std::size_t index = 0;
    while (index < size() && elementAt(index) != element)
        ++index;
    return index;
}

bool ElementSequenceBase::holds(const ModelElement& element) const {
    // When the other end has room for one owner only, the element itself can tell, which saves a
    // scan of the slots.
    if (owner() && inverse() && !inverse()->isMany()) {
        const Value otherEnd = element->getPropertyValue(inverse(), ModelElement::Impl::PRIVATE_ACCESS);
        return otherEnd.getValue<ModelElement>().get() == owner();
    }
    return slotOf(element) < size();
}

// Adding and replacing

void ElementSequenceBase::attachNewcomer(const ModelElement& element) {
    // This is asked before `attach`, while it still tells whether the element was a child already
    // and so may stand in another slot.
    if (element->isProxy() || isChild(element))
        m_distinctChildren = false;
    attach(element);
}

void ElementSequenceBase::add(const ModelElement& element) {
    if (!element)
        return;
    checkCompatibleModel(element);
    if (m_unique && containsElement(element))
        return;
    change([&] {
        insertSlot(m_slots, size(), element);
        attachNewcomer(element);
    });
}

// The element comes by value because the insertion may move the slots, and a reference into them
// would then name another element or none.
std::size_t ElementSequenceBase::insertAt(std::size_t index, ModelElement element) {
    if (!element)
        return size();
    checkGap(index);
    checkCompatibleModel(element);
    // A unique sequence leaves an element where it stands and answers that slot, which `ensureAt`
    // relies on.
    if (const std::size_t held = m_unique ? slotOf(element) : size(); held < size())
        return held;
    change([&] {
        insertSlot(m_slots, index, element);
        attachNewcomer(element);
    });
    return index;
}

// The exchange is announced even when nothing moves, so that a caller sees every call as a change.
void ElementSequenceBase::ensureAt(std::size_t index, const ModelElement& element) {
    const std::size_t held = insertAt(index, element);
    // The index is checked after the insertion, which may have made it valid: with 3 slots, index
    // 3 is good for a new element but raises for one already held.
    checkIndex(index);
    change([&] {
        if (held != index) {
            // The two slots trade entries, so nothing is attached or detached: in a unique A, B,
            // C, ensuring C at 0 finds it held at 2 and gives C, B, A.
            replaceSlot(m_slots, held, m_slots[index]);
            replaceSlot(m_slots, index, element);
        }
    });
}

void ElementSequenceBase::replaceAt(std::size_t index, ModelElement element) {
    const ModelElement old = elementAt(index);
    if (element == old)
        return;
    if (!element)
        reportException(rz0::messages::CannotAddNonExistentObject());
    // The slot's own element has returned above, so a match here stands in another slot.
    if (m_unique && containsElement(element))
        reportException(rz0::messages::CannotAddSecondObject());
    checkCompatibleModel(element);

    // If there is an inverse, a proxy is neither attached nor detached. Skipping `attachNewcomer`
    // leaves `m_distinctChildren` correct, since it is false from the start in a sequence with an
    // inverse.
    const auto hasOtherEnd = [this](const ModelElement& entry) { return !inverse() || !entry->isProxy(); };
    change([&] {
        replaceSlot(m_slots, index, element);
        if (hasOtherEnd(element))
            attachNewcomer(element);
        if (hasOtherEnd(old))
            detachUnlessHeld({old});
    });
}

void ElementSequenceBase::basicAdd(const ModelElement& element) {
    checkClass(element);
    // A raw entry is not checked for repeats, so distinctness can no longer be assumed.
    m_distinctChildren = false;
    change([&] { insertSlot(m_slots, size(), element); });
}

void ElementSequenceBase::restoreContents(const AbstractOwnedCollection& other) {
    const auto& source = asSource<ElementSequenceBase>(other);
    m_distinctChildren = false;
    replaceAll(m_slots, source.m_slots);
}

// Removing

void ElementSequenceBase::remove(const ModelElement& element) {
    if (const std::size_t index = search(element); index < size())
        eraseAt(index);
}

void ElementSequenceBase::eraseAt(std::size_t index) {
    checkIndex(index);
    eraseAt(index, index + 1);
}

void ElementSequenceBase::eraseAt(std::size_t first, std::size_t last) {
    // With the next test this ensures `first <= last <= size()`; an empty range passes, so
    // clearing an empty sequence is valid.
    checkGap(last);
    if (first > last)
        reportException(rz0::messages::IndexOutOfRange(first, size()));
    change([&] {
        std::vector<ModelElement> removed;
        // The elements are collected while their slots still exist, and through `elementAt`, so
        // that a proxy that resolves in place gives its target to detach.
        if (inverse() || isComposite())
            for (std::size_t index = first; index < last; ++index)
                removed.push_back(elementAt(index));
        eraseSlots(m_slots, first, last);
        detachUnlessHeld(removed);
    });
}

void ElementSequenceBase::detachUnlessHeld(const std::vector<ModelElement>& removed) const {
    if (removed.empty() || !(inverse() || isComposite()))
        return;
    // A single element costs one scan at most, and distinct children need none, as their only slot
    // is gone.
    if (m_distinctChildren || removed.size() == 1) {
        for (const ModelElement& element : removed)
            if (m_distinctChildren || slotOf(element) == size())
                detach(element);
        return;
    }
    // For several elements, one set replaces a scan for each. Taking the first two slots from A,
    // B, A, C leaves A and C settled, so A stays attached and B is detached. Each detached element
    // joins the set, so one removed twice is detached once.
    std::unordered_set<const ElementImpl*> settled;
    for (const ModelElement& element : m_slots)
        settled.insert(element.get());
    for (const ModelElement& element : removed)
        if (settled.insert(element.get()).second)
            detach(element);
}

void ElementSequenceBase::basicRemove(const ModelElement& element) {
    if (const std::size_t index = slotOf(element); index < size())
        change([&] { eraseSlots(m_slots, index, index + 1); });
}

void ElementSequenceBase::basicRemoveAll(const ModelElement& element) {
    if (m_distinctChildren)
        return basicRemove(element);
    // Returning here keeps a call that finds nothing from counting as a change.
    if (slotOf(element) == size())
        return;
    change([&] {
        // Going backwards, an erasure shifts only slots that have been visited.
        for (std::size_t index = size(); index-- > 0;)
            if (m_slots[index] == element)
                eraseSlots(m_slots, index, index + 1);
    });
}

// Proxies

void ElementSequenceBase::resolveProxyInPlace(std::size_t index, Reach reach) const {
    if (!m_slots[index]->isProxy())
        return;
    const ModelElement target = resolveProxy(m_slots[index], reach);
    // A target that does not refer back is not taken in, and the proxy keeps its slot.
    if (target && (isComposite() || refersBack(target)))
        settle(index, target);
}

void ElementSequenceBase::settle(std::size_t index, const ModelElement& target) const {
    // The target may already stand in another slot.
    m_distinctChildren = false;
    replaceSlot(m_slots, index, target);
}

void ElementSequenceBase::resolveProxies(Reach reach) {
    for (std::size_t index = 0; index < size(); ++index)
        resolveProxyInPlace(index, reach);
}

bool ElementSequenceBase::basicContainsProxyTo(const ModelElement& element) {
    // An empty element ends the loop at once. Slots are read directly, so a proxy for some other
    // element stays as it is.
    for (std::size_t index = 0; element && index < size(); ++index)
        if (m_slots[index]->isProxy() && resolveProxy(m_slots[index]) == element) {
            settle(index, element);
            return true;
        }
    return false;
}

void ElementSequenceBase::replaceProxy(const ModelElement& element, std::size_t index) {
    checkIndex(index);
    if (!admit(element))
        return;
    checkCompatibleModel(element);
    Operation operation(*this);
    // The old entry is copied before its slot is overwritten, and detached only once that slot no
    // longer counts as holding it.
    const ModelElement old = m_slots[index];
    replaceSlot(m_slots, index, element);
    attachNewcomer(element);
    detachUnlessHeld({old});
    operation.commit();
}

// The view

ModelElement ElementSequenceBase::GenericSequence::genericAt(std::size_t index) const {
    return sequence().elementAt(index);
}

std::int32_t ElementSequenceBase::GenericSequence::genericIndexOf(const ModelElement& element) const {
    // This looks for the very element and resolves nothing, so a proxy for it does not count.
    const std::size_t index = sequence().slotOf(element);
    return element && index < genericSize() ? static_cast<std::int32_t>(index) : -1;
}

void ElementSequenceBase::GenericSequence::genericEnsureAt(const ModelElement& element, std::size_t index) {
    if (sequence().admit(element))
        sequence().ensureAt(index, element);
}

void ElementSequenceBase::GenericSequence::genericInsert(const ModelElement& element, std::size_t index) {
    if (sequence().admit(element))
        sequence().insertAt(index, element);
}

void ElementSequenceBase::GenericSequence::genericReplace(const ModelElement& element, std::size_t index) {
    if (sequence().admit(element))
        sequence().replaceAt(index, element);
}

void ElementSequenceBase::GenericSequence::genericRemoveAt(std::size_t index) {
    sequence().eraseAt(index);
}

} // namespace rz::zero
