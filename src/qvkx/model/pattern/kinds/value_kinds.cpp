/*
 * Stores values that are not elements, and handles the two kinds for which plain assignment is not
 * enough. A map key cannot just be overwritten: its child is taken out of the container's map and
 * filed again under the new key, all in one transaction. A host array is copied on its way into a
 * slot, a builder's pending value or a snapshot, so each owns its own.
 */
#include <qvkx/model/pattern/kinds/value_kinds.hpp>

#include <qvkx_host/model/collections/reference_collection.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/model.hpp>

namespace qvkx {
namespace {

// Needs a child that has a container. The map is fetched with its proxies kept, then resolved only
// if the owner's model does so on reading.
void checkKeyIsFree(const ModelElement::Impl& child, const std::u16string& key) {
    const Value live =
        child.container()->getPropertyValue(child.containmentFeature(), child.NO_PROXY_RESOLVE);
    auto& map = static_cast<rz::zero::ReferenceCollection&>(live.getCollection());
    resolveAsReadersSee(map, *child.container());
    const auto& view = dynamic_cast<const rz::zero::GenericMapInterface&>(*map.getGenericInterface());
    // The child itself may hold the key, and a dead holder does not block it.
    if (const ModelElement holder = view.genericGet(Value::of(key)); holder && holder.get() != &child)
        rz::zero::reportException(rz0::messages::UniquenessConstraint());
}

} // namespace

template class Attribute<std::u16string>;

void MapKey::set(Site site, const std::u16string& key) {
    site.checkWritable();
    if (key == m_value)
        return;
    ModelElement::Impl& child = site.owner;
    const meta::Property& feature = child.containmentFeature();
    // Outside a map keyed by this property the key is an ordinary value.
    if (!child.container() || feature->getQualifiedBy() != site.property)
        return site.change(m_value, key);

    // The check reads the map as its owner's getter does, and that refuses a proxy before anything else.
    const bool unique = feature->isQualificationUnique();
    if (unique && child.container()->isProxy())
        rz::zero::reportException(rz0::messages::CannotModifyProxy());

    std::u16string newKey = key; // which may be a key of the map that is about to change
    // Opened first, so that a refusal takes back whatever the check resolved.
    rz::zero::Transaction transaction = child.beginChange();
    if (unique)
        checkKeyIsFree(child, newKey);
    // The order matters: going from "a" to "b", the child leaves while its key is still "a", and
    // is added once it reads "b".
    child._inverseRemoveThis(*child.container(), feature);
    site.change(m_value, std::move(newKey));
    child._inverseAddThis(*child.container(), feature, true);
    transaction.commit();
}

bool HostArray::Pending::takeValue(const Value& value) {
    set(value.getValue<const vqArray*>());
    return true;
}

void HostArray::Pending::assign(Slot& slot, Site) const {
    // Copies again, since the pending value is const here and keeps its own array.
    static_cast<HostArray&>(slot).m_array = vqCreateSharedDataCopy(m_array.get());
}

void HostArray::set(Site site, const vqArray* array) {
    site.checkWritable();
    // Compares addresses: setting what get returned changes nothing, while another array with
    // equal contents counts as a change.
    if (array != m_array.get())
        site.change(m_array, vqCreateSharedDataCopy(array));
}

void HostArray::write(Site site, const Value& value, Proxies) {
    set(site, value.getValue<const vqArray*>());
}

Value HostArray::box(const meta::Property& property) {
    return Value::create(property->getType(), m_array.get());
}

std::unique_ptr<Slot> HostArray::snapshot(const meta::Property& property) const {
    auto old = std::make_unique<HostArray>(nullptr, property);
    old->m_array = vqCreateSharedDataCopy(m_array.get());
    return old;
}

// Contents are never compared, so only "none" ever counts as unchanged.
bool HostArray::equals(const Slot& old) const {
    return m_array == static_cast<const HostArray&>(old).m_array;
}

void HostArray::restore(Site site, const Slot& old) {
    // The snapshot keeps its array, so it can be restored more than once.
    site.owner.store(m_array, vqCreateSharedDataCopy(static_cast<const HostArray&>(old).m_array.get()));
}

} // namespace qvkx
