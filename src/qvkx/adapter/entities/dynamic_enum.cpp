#include <qvkx/model/kxid/broker/dynamic_enum_value.hpp>

#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kxid/broker/resource_kind.hpp>

#include <stdexcept>

namespace kxid::broker {

bool DynamicEnumLiterals::Impl::isValidLiteral(const std::u16string& literal) const {
    return !getRestrictToAllowedLiterals() || getAllowedLiterals().contains(literal);
}

std::u16string DynamicEnumValue::Impl::getValue() const {
    return getEnumValue();
}

void DynamicEnumValue::Impl::setValue(const std::u16string& value) {
    setAllowedValue(value, "Invalid Value");
}

void ResourceKind::Impl::setValue(const std::u16string& value) {
    setAllowedValue(value, "Not a valid Resource Type.");
}

void DynamicEnumValue::Impl::setAllowedValue(const std::u16string& value, const char* refusal) {
    if (!qvkx::requireAlive(getLiterals())->isValidLiteral(value))
        throw std::invalid_argument(refusal);
    setEnumValue(value);
}

bool DynamicEnumValue::Impl::isEqual(const DynamicEnumValue& otherEnumValue) const {
    return qvkx::requireAlive(otherEnumValue)->getValue() == getValue();
}

void DynamicEnumValue::Impl::init(const DynamicEnumLiterals& literals) {
    setLiterals(literals);
}

} // namespace kxid::broker
