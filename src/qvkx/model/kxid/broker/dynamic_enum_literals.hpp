#pragma once

#include <qvkx/model/pattern/element.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

namespace kxid::broker {

struct DynamicEnumLiteralsProperties : qvkx::Properties {
    QVKX_PROPERTY(RestrictToAllowedLiterals, restrictToAllowedLiterals, Attribute<bool>, DeclaredDefault);
    QVKX_PROPERTY(AllowedLiterals, allowedLiterals, TextSet);
};

/// The literals of an enumeration that is filled while the program runs.
class DynamicEnumLiterals : public qvkx::Element<DynamicEnumLiterals, DynamicEnumLiteralsProperties> {
public:
    class Impl;
};

class DynamicEnumLiterals::Impl : public qvkx::ElementBody<DynamicEnumLiterals> {
public:
    /// True of every text unless the set is restricted. Case matters.
    virtual bool isValidLiteral(const std::u16string& literal) const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<DynamicEnumLiterals>("55a67371-7ec9-3653-89e8-332f9116040a",
            operation<&Impl::isValidLiteral>("isValidLiteral", "literal"));
        // clang-format on
    }
};

} // namespace kxid::broker
