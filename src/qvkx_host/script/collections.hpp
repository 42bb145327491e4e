#pragma once

#include <qvkx_host/values/fwd.hpp>

/// \file
/// The live collections of elements as script objects. Each member raises "InvalidHandle" once the owner is
/// dead, and otherwise what the collection raises. Indices count from 0.
///
/// | Class of "rz.zero" | Members |
/// |---|---|
/// | all | "Size", "toArray", "contains", "add", "remove", "clear" |
/// | "Sequence", "PrimitiveSequence" | and "at" |
/// | "Map", "Multimap" | and "keys", "getByKey" |

namespace rz::zero {
class AbstractOwnedCollection;
}

namespace qvkx::host {

/// What properties declare, whatever the real kind of their collection: the base of each family of classes.
inline constexpr const char* elementCollectionClassName = "rz.zero.Set";
inline constexpr const char* primitiveCollectionClassName = "rz.zero.PrimitiveSet";

/// The collection's script object, which holds a handle to its owner. A detached collection raises
/// "InvalidValue".
ArrayPtr wrapCollection(rz::zero::AbstractOwnedCollection& collection);

} // namespace qvkx::host
