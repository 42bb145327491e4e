#include <qvkx_host/model/meta/named_element.hpp>

#include <qvkx_host/model/messages.hpp>

namespace rz::zero::meta {

std::u16string NamedElement::Impl::getQualifiedName() const {
    // Room for every name and a dot before each, so that the text is allocated once.
    std::size_t size = 0;
    for (const Impl* element = this; element; element = element->m_owner.get())
        size += element->m_name.size() + 1;
    std::u16string name;
    name.reserve(size);
    appendQualifiedName(name);
    return name;
}

void NamedElement::Impl::appendQualifiedName(std::u16string& name) const {
    if (!m_owner.isEmpty())
        m_owner->appendQualifiedName(name);
    if (!name.empty())
        name += u'.';
    name += m_name;
}

void NamedElement::Impl::setOwner(const NamedElement& owner) {
    if (!m_owner.isEmpty())
        reportException(rz0::messages::InvalidValue());
    Transaction transaction = beginChange();
    // The owner takes the element first, since what follows cannot fail: an unfinished element, which keeps
    // no undo, is never left half owned.
    owner->append(owner->m_members, NamedElement::of(this));
    change(m_owner, owner);
    transaction.commit();
}

void NamedElement::Impl::doDestroy() {
    for (const NamedElement& member : m_members)
        member->destroy();
}

void NamedElement::Impl::basicDisassociateAll() {
    m_owner = {};
    m_members.clear();
}

} // namespace rz::zero::meta
