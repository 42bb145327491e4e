#include <qvkx_host/model/meta/named_element.hpp>

#include <qvkx_host/model/messages.hpp>

namespace rz::zero::meta {

std::u16string NamedElement::Impl::getQualifiedName() const {
    std::u16string name = m_owner.isEmpty() ? std::u16string() : m_owner->getQualifiedName();
    if (!name.empty())
        name += u'.';
    return name += m_name;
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
