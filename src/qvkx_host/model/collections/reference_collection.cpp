#include <qvkx_host/model/collections/reference_collection.hpp>

#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>

namespace rz::zero {

bool ReferenceCollection::isComposite() const noexcept {
    return getCollectionProperty() && getCollectionProperty()->isComposite();
}

bool ReferenceCollection::containsElement(const ModelElement& element) const {
    return element && !element->isProxy() && element->getMetaClass()->conformsTo(m_entryClass) &&
           holds(element);
}

void ReferenceCollection::genericAdd(const ModelElement& element) {
    if (admit(element))
        add(element);
}

void ReferenceCollection::genericRemove(const ModelElement& element) {
    if (admit(element))
        remove(element);
}

void ReferenceCollection::destroyAllContents() {
    Operation operation(*this);
    const std::vector<ModelElement> contents = getAllValues();
    // First, or each child would search the collection on its way out.
    clear();
    for (const ModelElement& element : contents)
        element->destroy();
    operation.commit();
}

void ReferenceCollection::basicClear() {
    change([this] { dropEntries(); });
}

void ReferenceCollection::basicClearAll() {
    const auto dropAll = [this] {
        if (!empty())
            dropEntries();
        dropWaitingProxies();
    };
    if (owner() && !owner()->isAlive())
        dropAll();
    else
        change(dropAll);
}

// Checks

void ReferenceCollection::checkClass(const ModelElement& element) const {
    element->getMetaClass()->checkFits(m_entryClass);
}

void ReferenceCollection::checkCompatibleModel(const ModelElement& element) const {
    if (!owner())
        return;
    owner()->checkAlive();
    if (getCollectionProperty())
        owner()->checkCompatibleModel(element, getCollectionProperty());
}

bool ReferenceCollection::admit(const ModelElement& element) const {
    if (!element)
        return false;
    checkClass(element);
    return true;
}

// The other end

bool ReferenceCollection::isChild(const ModelElement& element) const {
    return element->basicContainer() == owner() && element->containmentFeature() == getCollectionProperty();
}

void ReferenceCollection::attach(const ModelElement& element) const {
    if (!owner())
        return;
    if (m_inverse)
        owner()->_inverseAddThis(*element, m_inverse, false);
    else if (isComposite())
        owner()->_setContainedByThis(*element, getCollectionProperty());
}

void ReferenceCollection::detach(const ModelElement& element) const {
    if (!owner() || !element)
        return;
    if (m_inverse)
        owner()->_inverseRemoveThis(*element, m_inverse);
    else if (isChild(element)) // one that was copied in, or came through a proxy, may be another's
        element->_basicSetUncontained();
}

bool ReferenceCollection::refersBack(const ModelElement& element) const {
    return !m_inverse || owner()->_inverseContainsThis(*element, m_inverse);
}

ModelElement ReferenceCollection::resolveProxy(const ModelElement& proxy, Reach reach) const {
    const Model model = getModel();
    if (!model || (reach == Reach::OwnModel && proxy->getProxyId().model))
        return {};
    ModelElement target = model->resolveProxy(*owner(), proxy);
    const bool fits = target && target->getMetaClass()->conformsTo(m_entryClass) &&
                      (!isComposite() || target->isInModelOf(*owner()));
    return fits ? target : ModelElement();
}

} // namespace rz::zero
