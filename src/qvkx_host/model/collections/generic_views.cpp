#include <qvkx_host/model/collections/generic_views.hpp>

#include <qvkx_host/model/collections/reference_collection.hpp>
#include <qvkx_host/model/meta/registry.hpp>

namespace rz::zero {

std::size_t GenericCollectionInterface::genericSize() const {
    return m_collection.size();
}

bool GenericCollectionInterface::genericContains(const ModelElement& element) const {
    return m_collection.containsElement(element);
}

void GenericCollectionInterface::genericAdd(const ModelElement& element) {
    m_collection.genericAdd(element);
}

void GenericCollectionInterface::genericRemove(const ModelElement& element) {
    m_collection.genericRemove(element);
}

void GenericCollectionInterface::genericClear() {
    m_collection.clear();
}

void GenericCollectionInterface::genericEnsureAt(const ModelElement& element, std::size_t) {
    genericAdd(element);
}

void GenericCollectionInterface::genericBasicClear() {
    m_collection.basicClear();
}

meta::Type GenericKeyedInterface::getQualifierType() const {
    const meta::Property& property = collection().getCollectionProperty();
    if (property && property->getQualifiedBy())
        return property->getQualifiedBy()->getType();
    return meta::StandardTypes::stringMeta();
}

} // namespace rz::zero
