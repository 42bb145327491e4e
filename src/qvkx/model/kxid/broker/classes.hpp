#pragma once

#include <qvkx/model/pattern/type_list.hpp>

namespace kxid::broker {

/// The package's classes, in the order of the metamodel.
using Classes = qvkx::TypeList<>;

} // namespace kxid::broker
