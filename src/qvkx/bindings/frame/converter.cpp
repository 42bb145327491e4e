/*
 * Holds the conversions between script arrays and C++ values that need no template.
 */
#include <qvkx/bindings/frame/converter.hpp>

#include <qvkx_host/script/enumeration.hpp>
#include <qvkx_host/values/container_array.hpp>

#include <boost/lexical_cast.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace qvkx::bindings {

boost::uuids::uuid Converter<boost::uuids::uuid>::fromScript(const vqArray* array) {
    return boost::lexical_cast<boost::uuids::uuid>(vqArrayToStdString(array));
}

ArrayPtr Converter<ArrayPtr>::toScript(ArrayPtr array) {
    return array ? std::move(array) : vqCreateCellMatrix(0, 0);
}

// Further values are ignored: an array that holds the literals 2 and 5 gives 2.
std::int32_t enumerationFromScript(const vqArray* array, const rz::zero::meta::Type& enumeration) {
    const auto values = host::enumerationValues(array, host::scriptNameOf(enumeration));
    return values.empty() ? 0 : values.front();
}

// The class has to be known to scripts by then, as it is required by name.
ArrayPtr enumerationToScript(std::span<const std::int32_t> values, const rz::zero::meta::Type& enumeration) {
    return host::createEnumeration(brel::COSClass::require(host::scriptNameOf(enumeration)), values);
}

} // namespace qvkx::bindings
