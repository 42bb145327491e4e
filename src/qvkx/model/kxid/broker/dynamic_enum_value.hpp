#pragma once

#include <qvkx/model/kxid/broker/dynamic_enum_literals.hpp>

namespace kxid::broker {

struct DynamicEnumValueProperties : qvkx::Properties {
    QVKX_PROPERTY(EnumValue, enumValue, Attribute<std::u16string>, NonPublic);
    QVKX_PROPERTY(Literals, literals, Reference<DynamicEnumLiterals>, NonPublic);
};

/// A text that is checked against a set of literals when it is set, and not again when the set changes.
/// Create it, `init` it, and then set its value.
class DynamicEnumValue : public qvkx::Element<DynamicEnumValue, DynamicEnumValueProperties> {
public:
    class Impl;
    static constexpr bool isAbstract = true;
};

class DynamicEnumValue::Impl : public qvkx::ElementBody<DynamicEnumValue> {
public:
    virtual std::u16string getValue() const;

    /// Throws `std::invalid_argument` for a text that the literals do not allow, and raises "InvalidValue"
    /// without live literals. Either way the value stays.
    virtual void setValue(const std::u16string& value);

    /// Compares the texts alone, whatever the classes and literals.
    virtual bool isEqual(const DynamicEnumValue& otherEnumValue) const;
    virtual void init(const DynamicEnumLiterals& literals);

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<DynamicEnumValue>("8077276a-bacd-30ac-b427-57bea89034b4",
            operation<&Impl::getValue>("getValue"),
            operation<&Impl::setValue>("setValue", "value"),
            operation<&Impl::isEqual>("isEqual", "otherEnumValue"),
            operation<&Impl::init>("init", "literals"));
        // clang-format on
    }

protected:
    /// `setValue`, with the text of its refusal.
    void setAllowedValue(const std::u16string& value, const char* refusal);
};

} // namespace kxid::broker
