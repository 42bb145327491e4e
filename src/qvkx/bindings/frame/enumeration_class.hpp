#pragma once

#include <qvkx_host/model/fwd.hpp>

namespace brel {
class COSPackage;
}

namespace qvkx::bindings {

/// Adds the enumeration's script class, and the conversions to it from the names of its literals. Its hidden
/// methods "getValue", "getLiteral" and "getPublicIdentifier" give a member's number and names; a number that
/// is no literal's has empty names.
void registerEnumerationClass(brel::COSPackage& package, const rz::zero::meta::Enum& enumeration);

} // namespace qvkx::bindings
