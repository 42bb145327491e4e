#include <qvkx_host/model/collections/owned_collection.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>

namespace rz::zero {

AbstractOwnedCollection::Operation::Operation(const AbstractOwnedCollection& collection) {
    if (!collection.m_owner)
        return;
    collection.m_owner->checkAlive();
    m_transaction.emplace(*collection.m_owner->getModel());
}

void AbstractOwnedCollection::Operation::commit() {
    if (m_transaction)
        m_transaction->commit();
}

AbstractOwnedCollection::~AbstractOwnedCollection() {
    // One that is no member of its owner can go while a transaction that changed it is still open.
    if (m_owner)
        m_owner->forgetUndo(this);
}

void AbstractOwnedCollection::modifying() const {
    // A factory can make a collection for a property that its owner's class does not store.
    if (m_owner && m_property && m_owner->getMetaClass()->positionOf(m_property))
        m_owner->notifyModifying(m_property->getIndex());
}

void AbstractOwnedCollection::checkIndex(std::size_t index) const {
    if (index >= size())
        reportException(rz0::messages::IndexOutOfRange(index, size()));
}

void AbstractOwnedCollection::checkGap(std::size_t index) const {
    if (index != size())
        checkIndex(index);
}

void AbstractOwnedCollection::checkSameKind(const AbstractOwnedCollection& other) const {
    if (typeid(*this) != typeid(other))
        reportException(
            rz0::messages::CannotCastIncompatibleTypes(other.getCollectionType()->getQualifiedName()));
}

} // namespace rz::zero
