#pragma once

#include <qvkx_host/model/fwd.hpp>
#include <qvkx_host/script/method.hpp>

// The two ways in which a script makes an element. Both may be given a structure of initial values and a
// uuid, raise "InvalidValue" for anything else, and leave no element behind when they fail.

namespace qvkx::bindings {

/// Takes a live model, or raises "CannotCreateWithoutModel". Then the structure, which must have one element,
/// and the uuid may come in either order.
host::Method bindConstructor(const rz::zero::meta::Class& metaClass);

/// Makes a child in a containment property of its object. The structure, of which the first element counts,
/// comes before the uuid.
host::Method bindCreateInto(const rz::zero::meta::Property& property);

} // namespace qvkx::bindings
