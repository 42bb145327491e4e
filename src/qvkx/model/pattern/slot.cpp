/*
 * Guards slots against changes to proxies and dead elements, and supplies the base answers for
 * kinds that do not override writing or the inverse calls.
 */
#include <qvkx/model/pattern/slot.hpp>

#include <qvkx_host/model/collections/reference_collection.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/model.hpp>

namespace qvkx {

using rz::zero::reportException;

void resolveAsReadersSee(rz::zero::ReferenceCollection& collection, const ModelElement::Impl& owner) {
    if (owner.getModel()->resolvesOnRead())
        collection.resolveAll();
}

void Site::checkNotProxy() const {
    if (owner.isProxy())
        reportException(rz0::messages::CannotModifyProxy());
}

void Site::checkWritable() const {
    // Asked first, so a proxy is reported as such before its being alive is checked.
    checkNotProxy();
    owner.checkAlive();
}

void Slot::write(Site site, const Value&, Proxies) {
    reportException(rz0::messages::CannotAssignCollection(site.property->getQualifiedName()));
}

void Slot::inverseAdd(Site site, const ModelElement& other) {
    // The qualified name bypasses virtual dispatch, as an override could hand the property
    // straight back to this slot.
    site.owner.ModelElement::Impl::inverseAdd(other, site.property);
}

void Slot::inverseRemove(Site site, const ModelElement& other) {
    site.owner.ModelElement::Impl::inverseRemove(other, site.property);
}

} // namespace qvkx
