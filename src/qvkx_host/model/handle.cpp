#include <qvkx_host/model/handle.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/uuid.hpp>

namespace rz::zero {

void (*ElementImpl::m_callback)(ElementImpl*, AbstractOwnedCollection*) = nullptr;

void ElementImpl::removeRef() const noexcept {
    if (m_permanent || m_references.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    m_references.store(REFCOUNT_DELETING, std::memory_order_relaxed);
    delete this;
}

void ElementImpl::comeAlive(const boost::uuids::uuid& uuid) {
    m_uuid = uuid.is_nil() ? qvkx::host::freshUuid() : uuid;
    m_alive = true;
}

void ElementHandle::reportEmpty() {
    reportException(rz0::messages::InvalidValue());
}

} // namespace rz::zero
