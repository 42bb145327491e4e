#pragma once

#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string>
#include <string_view>

/// \file
/// The identities of models and elements. Any thread may call these.

namespace qvkx::host {

/// A uuid that no other call in any thread has given. It costs a few nanoseconds, and is no secret: the uuids
/// of one thread count up from a random start.
boost::uuids::uuid freshUuid();

/// The version-3 uuid of a name: the same in every run.
boost::uuids::uuid nameBasedUuid(const boost::uuids::uuid& scope, std::string_view name);

/// Lower-case hexadecimal in the 8-4-4-4-12 form.
std::u16string uuidToText(const boost::uuids::uuid& uuid);

/// Reads the 8-4-4-4-12 form in either case, and nothing else.
std::optional<boost::uuids::uuid> uuidFromText(std::u16string_view text);

} // namespace qvkx::host
