#pragma once

#include <qvkx/adapter/older/discovered_entity_info.hpp>

#include <qvkx_host/values/fwd.hpp>

#include <optional>
#include <vector>

/// \file
/// The script class "kxid.DiscoveredEntityInfo", in which script adapters find and save entities. Each object
/// owns one record. It is constructed from nothing or from (Object, Id), has those two properties, and the
/// method "getEntityClass".

namespace brel {
class COSPackage;
}

/// Adds the class to the package "kxid".
void registerDiscoveredEntityInfoClass(brel::COSPackage& package);

namespace qvkx {

/// A row with one new object for each record; 1 by 0 for none. Needs `PKInitialize_kx_data_adapter`.
host::ArrayPtr wrapDiscoveredEntityInfos(std::vector<DiscoveredEntityInfo> records);

/// Copies of the records of an array of any shape. Any empty array holds none. There is no result for null,
/// or for an array that holds anything else.
std::optional<std::vector<DiscoveredEntityInfo>> unwrapDiscoveredEntityInfos(const vqArray* array);

} // namespace qvkx
