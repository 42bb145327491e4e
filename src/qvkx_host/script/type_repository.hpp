#pragma once

#include <qvkx_host/values/fwd.hpp>

#include <functional>
#include <string>

namespace brel {

/// The conversions between types. One from "any" is tried on each input or property value that is not of the
/// declared type. Any thread may use it.
class COSTypeRepository {
public:
    /// Gives null for a value that it does not apply to.
    using Conversion = std::function<qvkx::host::ArrayPtr(const vqArray*)>;

    /// Empty if there is none.
    static Conversion getConversion(const std::string& from, const std::string& to);

    /// Takes the place of an earlier one.
    static void addConversion(const std::string& from, const std::string& to, Conversion conversion);
};

} // namespace brel
