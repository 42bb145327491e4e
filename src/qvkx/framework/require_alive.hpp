#pragma once

#include <qvkx_host/model/messages.hpp>

namespace qvkx {

/// Answers the handle or pointer, for use within the same expression. Raises "InvalidValue" if it is empty,
/// or if what it names has died.
template <class Handle>
const Handle& requireAlive(const Handle& handle) {
    if (!handle) [[unlikely]]
        rz::zero::reportException(rz0::messages::InvalidValue());
    return handle;
}

} // namespace qvkx
