#include <qvkx_host/model/meta/members.hpp>

#include <qvkx_host/model/meta/types.hpp>

namespace rz::zero::meta {

void Property::Impl::setOwningType(const Class& owner) {
    Transaction transaction = beginChange();
    setOwner(owner);
    owner->append(owner->m_allProperties, Property::of(this));
    transaction.commit();
}

void Operation::Impl::basicDisassociateAll() {
    m_invoker.reset();
    TypedElement::Impl::basicDisassociateAll();
}

} // namespace rz::zero::meta
