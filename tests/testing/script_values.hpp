#pragma once

#include <qvkx_host/host.hpp>

#include <initializer_list>
#include <string>
#include <utility>

namespace qvkx::test {

/// A 1-by-1 structure with copies of the values.
inline host::ArrayPtr structure(std::initializer_list<std::pair<std::string, host::Argument>> fields) {
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    host::ArrayPtr array = vqCreateStructArray({1, 1}, std::move(names));
    for (const auto& [name, value] : fields)
        vqSetField(array.get(), 0, name, vqCreateSharedDataCopy(value.get()));
    return array;
}

inline host::ArrayPtr number(double value) {
    return vqCreateNumericScalar(value);
}

/// The 0-by-0 "double" array.
inline host::ArrayPtr nothing() {
    return vqCreateNumericMatrix(0, 0, vqClassID::Double);
}

inline std::string textOf(const host::ArrayPtr& array) {
    return vqArrayToStdString(array.get());
}

/// The name of an enumeration's member.
inline std::string literalOf(const host::ArrayPtr& member) {
    return textOf(host::callMethod(member, "getLiteral"));
}

inline bool isTrue(const host::ArrayPtr& array) {
    return vqIsLogicalScalarTrue(array.get());
}

/// The class and the dimensions, as in "cell 1x0".
inline std::string formOf(const host::ArrayPtr& array) {
    return std::string(vqGetClassName(array.get())) + ' ' + std::to_string(vqGetM(array.get())) + 'x' +
           std::to_string(vqGetN(array.get()));
}

} // namespace qvkx::test
