#include <qvkx_host/model/element_index.hpp>

#include <qvkx_host/model/hash.hpp>

namespace rz::zero {

// Link by link, or an element that someone still holds would keep the rest of its chain.
ElementIndex::~ElementIndex() {
    for (ModelElement& first : m_buckets)
        while (!first.isEmpty())
            unlink(first);
}

ModelElement ElementIndex::find(const boost::uuids::uuid& uuid) const noexcept {
    const ModelElement::Impl* element = m_buckets.empty() ? nullptr : m_buckets[bucketOf(uuid)].get();
    while (element && element->getUuid() != uuid)
        element = element->m_nextInIndex.get();
    return ModelElement::of(element);
}

bool ElementIndex::add(ModelElement element) {
    if (!find(element->getUuid()).isEmpty())
        return false;
    if (m_size == m_buckets.size())
        grow();
    putBack(std::move(element));
    return true;
}

ModelElement ElementIndex::remove(const ModelElement::Impl& element) noexcept {
    ModelElement* link = &m_buckets[bucketOf(element.getUuid())];
    while (link->get() != &element)
        link = &link->get()->m_nextInIndex;
    --m_size;
    return unlink(*link);
}

void ElementIndex::putBack(ModelElement element) noexcept {
    link(std::move(element));
    ++m_size;
}

std::size_t ElementIndex::bucketOf(const boost::uuids::uuid& uuid) const noexcept {
    return services::hashers::RZ0Hasher()(uuid) % m_buckets.size();
}

void ElementIndex::link(ModelElement element) noexcept {
    ModelElement& first = m_buckets[bucketOf(element.get()->getUuid())];
    element.get()->m_nextInIndex = std::move(first);
    first = std::move(element);
}

ModelElement ElementIndex::unlink(ModelElement& link) noexcept {
    return std::exchange(link, std::move(link.get()->m_nextInIndex));
}

// The count stays odd, so that every bit of a hash has a say in the bucket.
void ElementIndex::grow() {
    auto former = std::exchange(m_buckets, std::vector<ModelElement>(2 * m_buckets.size() + 13));
    for (ModelElement& first : former)
        while (!first.isEmpty())
            link(unlink(first));
}

} // namespace rz::zero
