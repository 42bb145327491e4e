#pragma once

#include <qvkx_host/model/fwd.hpp>
#include <qvkx_host/script/method.hpp>

// Properties are bound by reflection, and converted by the marshaler of their type.

namespace qvkx::bindings {

/// Whether it is public, and of a type that has a marshaler.
bool isScriptProperty(const rz::zero::meta::Property& property);

/// The element's own collection. One of elements raises "CannotModifyProxy" on a proxy, as its typed getter
/// does.
rz::zero::AbstractOwnedCollection& collectionOf(const rz::zero::ModelElement& element,
                                                const rz::zero::meta::Property& property);

/// A collection is read-only, and reads as a script object over the element's own. An object whose element is
/// missing or dead raises "InvalidHandle", also when it is the value to be assigned.
host::Property bindProperty(const rz::zero::meta::Property& property);

} // namespace qvkx::bindings
