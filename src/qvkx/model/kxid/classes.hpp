#pragma once

#include <qvkx/model/kxid/discovered_entity.hpp>
#include <qvkx/model/kxid/entity_object_utils.hpp>
#include <qvkx/model/kxid/opaque.hpp>
#include <qvkx/model/kxid/opaque_copy.hpp>

namespace kxid {

/// The package's classes, in the order of the metamodel.
using Classes = qvkx::TypeList<DiscoveredEntity, EntityObjectUtils, Opaque, OpaqueCopy>;

} // namespace kxid
