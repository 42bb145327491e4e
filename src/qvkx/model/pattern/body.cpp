#include <qvkx/model/pattern/body.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/model.hpp>

#include <algorithm>

namespace qvkx {
namespace {

using Tag = ReflectiveBody::ReflectionPrivateTag;
using HostStorage = ModelElement::Impl::Storage;

bool mayRead(const meta::Property& property, Tag tag) {
    return tag != Tag::PUBLIC_ACCESS || property->isPublicAccessor();
}

Proxies proxiesFor(Tag tag) {
    return tag == Tag::IN_MEMORY_ONLY || tag == Tag::NO_PROXY_RESOLVE ? Proxies::Keep : Proxies::Resolve;
}

bool isPlainReference(const meta::Property& property) {
    return property->getType()->isClass() && !property->isComposite() && !property->isDerived();
}

template <class Result, class Given>
Result& checkMadeFor(const ModelElement::Impl& element, Given* storage) {
    auto* result = dynamic_cast<Result*>(storage);
    if (!result || result->getMetaClass() != element.getMetaClass())
        rz::zero::reportException(rz0::messages::InvalidValue());
    return *result;
}

} // namespace

Slot* ReflectiveBody::findSlot(const meta::Property& property) const {
    const auto position = getMetaClass()->positionOf(property);
    return position ? slotAt(*position) : nullptr;
}

Slot& ReflectiveBody::requireSlot(const meta::Property& property, bool withinReach) const {
    Slot* slot = findSlot(property);
    if (!slot || !withinReach)
        reportNoSuchProperty(property);
    return *slot;
}

template <class Visit>
void ReflectiveBody::forEachSlot(Visit visit) const {
    std::size_t position = 0;
    for (const meta::Property& property : getMetaClass()->getAllProperties())
        visit(*slotAt(position++), siteOf(property));
}

// Reflection

bool ReflectiveBody::hasPropertyValue(const meta::Property& property, Tag tag) const {
    const Slot* slot = findSlot(property);
    return slot && mayRead(property, tag) && slot->has();
}

Value ReflectiveBody::getPropertyValue(const meta::Property& property, Tag tag) const {
    return requireSlot(property, mayRead(property, tag)).read(siteOf(property), proxiesFor(tag));
}

void ReflectiveBody::setPropertyValue(const meta::Property& property, const Value& value, Tag tag) {
    Slot& slot = requireSlot(property, tag != PUBLIC_ACCESS || property->isPublicMutator());
    if (property->isReadOnly())
        rz::zero::reportException(rz0::messages::CannotSetReadOnlyProperty(property->getQualifiedName()));
    slot.write(siteOf(property), value, proxiesFor(tag));
}

// Other elements

void ReflectiveBody::inverseAdd(const ModelElement& other, const meta::Property& property) {
    requireSlot(property).inverseAdd(siteOf(property), other);
}

void ReflectiveBody::inverseRemove(const ModelElement& other, const meta::Property& property) {
    requireSlot(property).inverseRemove(siteOf(property), other);
}

bool ReflectiveBody::inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const {
    Slot* slot = findSlot(property);
    return slot && slot->inverseContainsProxyTo(siteOf(property), other);
}

void ReflectiveBody::disassociateIncoming() {
    // With nothing to let go of, there is nothing to refuse either, not even to a dead element.
    if (std::ranges::none_of(getMetaClass()->getAllProperties(), isPlainReference))
        return;
    rz::zero::Transaction transaction = beginChange();
    forEachSlot([](Slot& slot, Site site) {
        if (isPlainReference(site.property))
            slot.write(site, Value::createAbsent(site.property->getType()), Proxies::Resolve);
    });
    transaction.commit();
}

void ReflectiveBody::convertReferencesToProxies() {
    forEachSlot([](Slot& slot, Site site) {
        if (isPlainReference(site.property))
            slot.disassociate(site);
    });
}

void ReflectiveBody::doDestroy() {
    forEachSlot([](Slot& slot, Site site) { slot.destroyChildren(site); });
}

void ReflectiveBody::basicDisassociateAll() {
    forEachSlot([](Slot& slot, Site site) { slot.disassociate(site); });
}

void ReflectiveBody::invalidate() noexcept {
    if (m_callback) {
        forEachSlot([this](Slot& slot, Site) {
            if (auto* collection = slot.collection())
                m_callback(this, collection);
        });
    }
    ModelElement::Impl::invalidate();
}

// Old values. Stored properties come first, so the one with index k is at position k - 1.

std::unique_ptr<HostStorage> ReflectiveBody::createStorage() const {
    return std::make_unique<Storage>(*this);
}

void ReflectiveBody::copyValue(HostStorage* storage, std::size_t index) const {
    auto& slots = checkMadeFor<Storage>(*this, storage).m_slots;
    if (const meta::Property property = getPropertyByIndex(index))
        slots[index - 1] = slotAt(index - 1)->snapshot(property);
    else
        ModelElement::Impl::copyValue(storage, index);
}

void ReflectiveBody::copyStateFromStorage(const HostStorage* storage) {
    const auto& oldValues = checkMadeFor<const Storage>(*this, storage);
    // In no transaction of its own, which would refuse an element that has died since the storage was taken,
    // and which could not even be begun once that death is final. The caller's transaction undoes it.
    forEachSlot([&, position = std::size_t()](Slot& slot, Site site) mutable {
        if (const Slot* old = oldValues.oldSlotAt(position++))
            slot.restore(site, *old);
    });
    ModelElement::Impl::copyStateFromStorage(storage);
}

ReflectiveBody::Storage::Storage(const ReflectiveBody& element)
    : HostStorage(element), m_slots(element.getMetaClass()->getStoredPropertyCount()) {}

Slot* ReflectiveBody::Storage::oldSlotAt(std::size_t position) const {
    return isChanged(position + 1) ? m_slots[position].get() : nullptr;
}

void ReflectiveBody::Storage::revertUnchanged(const ModelElement::Impl* element) {
    checkMadeFor<Storage>(*element, this);
    const auto& body = static_cast<const ReflectiveBody&>(*element);
    for (std::size_t position = 0; position < m_slots.size(); ++position)
        if (const Slot* old = oldSlotAt(position); old && body.slotAt(position)->equals(*old))
            m_changed.reset(position + 1);
    HostStorage::revertUnchanged(element);
}

Value ReflectiveBody::Storage::getOldValue(const meta::Property& property, Tag tag) const {
    const auto position = getMetaClass()->positionOf(property);
    if (Slot* old = position ? oldSlotAt(*position) : nullptr; old && mayRead(property, tag))
        return old->box(property);
    return HostStorage::getOldValue(property, tag);
}

} // namespace qvkx
