#include <qvkx_host/model/storage.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>

namespace rz::zero {

using Storage = ModelElement::Impl::Storage;

ModelElement::Impl::Changes::Changes(const Impl& element)
    : m_changed(element.getMetaClass()->getStoredPropertyCount() + 1),
      m_uuid(element.getUuid()),
      m_model(element.getModel()),
      m_metaClass(element.getMetaClass()) {}

void Storage::keep(const Impl& element, std::size_t index) {
    if (index >= m_changed.size())
        reportException(rz0::messages::IndexOutOfRange(index, m_changed.size()));
    if (m_changed[index])
        return;
    element.copyValue(this, index);
    m_changed.set(index);
}

void Storage::setOldContainer(ModelElement container, meta::Property feature) {
    m_container = std::move(container);
    m_containmentFeature = std::move(feature);
}

void Storage::revertUnchanged(const Impl* element) {
    if (m_container == element->container() && m_containmentFeature == element->containmentFeature())
        m_changed.reset(containerIndex);
}

Value Storage::getOldValue(const meta::Property& property, ReflectionPrivateTag) const {
    reportException(rz0::messages::NoOldValue(property->getQualifiedName()));
}

} // namespace rz::zero
