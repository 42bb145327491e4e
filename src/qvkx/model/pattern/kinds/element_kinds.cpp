/*
 * Keeps one element handle per slot, as a plain reference or an owned child, and swaps a stored
 * proxy for its target on a resolving access. Setters go through replace, which checks, opens a
 * transaction and calls the virtual link; the child slot's link also updates the container of the
 * old and the new child. The inverse calls use the base link by its qualified name, which leaves
 * the element passed in as it is. Settling and restoring go straight to basicSet and announce
 * nothing.
 */
#include <qvkx/model/pattern/kinds/element_kinds.hpp>

#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>

namespace qvkx {
namespace {

// An empty handle passes, since clearing a slot needs no class.
void checkFits(const ModelElement& element, const meta::Property& property) {
    if (!element.isEmpty())
        element->getMetaClass()->checkFits(meta::Class::uncheckedCast(property->getType().get()));
}

} // namespace

ModelElement ReferenceSlot::targetOfProxy(Site site) const {
    if (!m_element || !m_element->isProxy() || !site.owner.isAlive())
        return {};
    ModelElement target = site.owner.getModel()->resolveProxy(site.owner, m_element);
    // A target of the wrong class, or of another model where the property forbids that, counts as
    // unresolved, so the proxy stays stored.
    const bool fits = target && target->getMetaClass()->conformsTo(site.property->getType()) &&
                      (site.property->allowsCrossModel() || target->isInModelOf(site.owner));
    return fits ? target : ModelElement();
}

const ModelElement& ReferenceSlot::settle(Site site) {
    // False but not empty means dead; a dead element that still has a model stays stored.
    if (!m_element && !m_element.isEmpty() && m_element->getModel().isEmpty())
        basicSet(site, {});
    else if (const ModelElement target = targetOfProxy(site))
        basicSet(site, target);
    return m_element;
}

void ReferenceSlot::replace(Site site, const ModelElement& element, Proxies proxies) {
    site.checkWritable();
    // Settling first means that setting the very element a stored proxy stands for opens no
    // transaction.
    if (element == (proxies == Proxies::Resolve ? settle(site) : m_element))
        return;
    site.owner.checkCompatibleModel(element, site.property);
    rz::zero::Transaction transaction = site.owner.beginChange();
    link(site, ModelElement(element)); // a copy, since linking may change what the caller's handle lives in
    transaction.commit();
}

void ReferenceSlot::link(Site site, const ModelElement& element) {
    site.announce();
    basicSet(site, element);
}

Value ReferenceSlot::read(Site site, Proxies proxies) {
    if (proxies == Proxies::Resolve)
        settle(site);
    return box(site.property);
}

Value ReferenceSlot::box(const meta::Property& property) {
    return Value::createElementValue(property, m_element);
}

std::unique_ptr<Slot> ReferenceSlot::snapshot(const meta::Property& property) const {
    auto old = std::make_unique<ReferenceSlot>(nullptr, property);
    old->m_element = m_element;
    return old;
}

bool ReferenceSlot::equals(const Slot& old) const {
    return m_element == static_cast<const ReferenceSlot&>(old).m_element;
}

void ReferenceSlot::restore(Site site, const Slot& old) {
    basicSet(site, static_cast<const ReferenceSlot&>(old).m_element);
}

void ReferenceSlot::inverseAdd(Site site, const ModelElement& other) {
    checkFits(other, site.property);
    ReferenceSlot::link(site, other);
}

void ReferenceSlot::inverseRemove(Site site, const ModelElement&) {
    ReferenceSlot::link(site, {});
}

bool ReferenceSlot::inverseContainsProxyTo(Site site, const ModelElement& other) {
    // Once swapped in, the target also passes the comparison below.
    if (other && other == targetOfProxy(site))
        basicSet(site, other);
    return !other.isEmpty() && other == m_element;
}

void ChildSlot::release(Site site) {
    // A child that already names another container or property must keep it.
    if (m_element && m_element->basicContainer() == &site.owner &&
        m_element->containmentFeature() == site.property)
        m_element->_basicSetUncontained();
}

void ChildSlot::link(Site site, const ModelElement& element) {
    // Must come first, as it reads the old child from m_element.
    release(site);
    ReferenceSlot::link(site, element);
    if (element)
        site.owner._setContainedByThis(*element, site.property);
}

void ChildSlot::adopt(Site site, const ModelElement& child) {
    checkFits(child, site.property);
    replace(site, child, Proxies::Resolve);
}

void ChildSlot::inverseAdd(Site site, const ModelElement& other) {
    checkFits(other, site.property);
    // Adding the child already held must not uncontain it.
    if (other != m_element)
        release(site);
    ReferenceSlot::link(site, other);
}

void ChildSlot::inverseRemove(Site site, const ModelElement& other) {
    // A call for A when B is already stored must not clear B.
    if (other == m_element)
        ReferenceSlot::inverseRemove(site, other);
}

void ChildSlot::destroyChildren(Site site) {
    // Holds its own handle, because destroying the child may change m_element.
    if (const ModelElement child = m_element) {
        site.announce();
        child->destroy();
        basicSet(site, {});
    }
}

} // namespace qvkx
