#pragma once

#include <qvkx/metamodel/weaving/records.hpp>

// The contents of the three packages, each in a unit of its own. The order of their types fixes the positions
// of the meta-package object's handles.

namespace qvkx::weaving {

PackageRecord adapterPackage();
PackageRecord entityPackage();
PackageRecord brokerPackage();

} // namespace qvkx::weaving
