#pragma once

#include <qvkx_host/values/fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

/// Between the members of a JSON object and the variables of a workspace:
///
///     number            "double" scalar
///     true, false       "logical" scalar
///     text              "char" row
///     list of numbers   "double" row; a list of one is a cell around the number, so that it stays a list
///
/// Whatever would not come back as it went is refused.
namespace json_format {

/// Says what is wrong, and with which member.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Replaces the workspace's variables with the object's members. An `Error` leaves the workspace as it was.
void read(std::string_view text, inWorkSpace_tag* workspace);

/// The variables as one object. Throws `Error`.
std::string write(const inWorkSpace_tag* workspace);

/// Sets one variable. A value that is not JSON, and does not begin like a list, an object or a quoted text,
/// is taken as a text. Throws `Error`.
void assign(const std::string& name, const std::string& value, inWorkSpace_tag* workspace);

} // namespace json_format
