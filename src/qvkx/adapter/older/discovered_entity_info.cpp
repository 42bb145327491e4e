#include <qvkx/adapter/older/discovered_entity_info.hpp>

#include <qvkx_host/model/meta/types.hpp>

DiscoveredEntityInfo::~DiscoveredEntityInfo() = default;

std::u16string DiscoveredEntityInfo::getEntityClass() const {
    return m_object->getMetaClass()->getQualifiedName();
}
