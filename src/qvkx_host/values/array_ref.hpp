#pragma once

#include <qvkx_host/values/fwd.hpp>

#include <boost/smart_ptr/intrusive_ptr.hpp>

/// For `ArrayRef` alone.
void intrusive_ptr_add_ref(const vqArray* array) noexcept;
void intrusive_ptr_release(const vqArray* array) noexcept;

namespace qvkx::host {

/// A counted reference to an array that no longer changes, so threads may share it. The last one frees it.
using ArrayRef = boost::intrusive_ptr<const vqArray>;

} // namespace qvkx::host
