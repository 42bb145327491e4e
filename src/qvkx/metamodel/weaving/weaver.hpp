#pragma once

#include <qvkx/metamodel/weaving/records.hpp>

namespace qvkx::weaving {

/// Builds a metamodel in the host's meta registry, in place of an earlier one with its uuid, and answers its
/// elements in the order of the records. If it throws, nothing of the new one stays.
std::vector<meta::NamedElement> weave(const MetamodelRecord& metamodel);

} // namespace qvkx::weaving
