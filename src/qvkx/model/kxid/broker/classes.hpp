#pragma once

#include <qvkx/model/kxid/broker/uri_operations.hpp>

namespace kxid::broker {

/// The package's classes, in the order of the metamodel.
using Classes = qvkx::TypeList<URIOperations>;

} // namespace kxid::broker
