#pragma once

#include <qvkx_host/model/handle.hpp>
#include <qvkx_host/support/model_messages.hpp>

namespace qvkx {

/// Raises "InvalidValue" for an empty or dead model or element.
inline void requireAlive(const rz::zero::ElementHandle& handle) {
    if (!handle)
        rz::zero::reportException(rz0::messages::InvalidValue());
}

} // namespace qvkx
