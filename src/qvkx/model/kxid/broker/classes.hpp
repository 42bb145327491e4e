#pragma once

#include <qvkx/model/kxid/broker/dynamic_enum_literals.hpp>
#include <qvkx/model/kxid/broker/dynamic_enum_value.hpp>
#include <qvkx/model/kxid/broker/entity_kind.hpp>
#include <qvkx/model/kxid/broker/entity_kind_entry.hpp>
#include <qvkx/model/kxid/broker/resource.hpp>
#include <qvkx/model/kxid/broker/resource_kind.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

namespace kxid::broker {

/// The package's classes, in the order of the metamodel.
using Classes = qvkx::TypeList<DynamicEnumLiterals, DynamicEnumValue, EntityKind, EntityKindEntry, Resource,
                               ResourceKind, URIOperations>;

} // namespace kxid::broker
