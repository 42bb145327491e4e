#pragma once

#include <qvkx/model/pattern/element.hpp>

namespace kx::data::adapter {

struct ConditionControlChangeEntryProperties : qvkx::Properties {
    QVKX_PROPERTY(Name, name, MapKey, LowerCaseName);
    QVKX_PROPERTY(PreviousValue, previousValue, Attribute<std::u16string>, LowerCaseName);
};

/// A variant control that has changed, and what it was before.
class ConditionControlChangeEntry
    : public qvkx::Element<ConditionControlChangeEntry, ConditionControlChangeEntryProperties> {
public:
    class Impl;
};

class ConditionControlChangeEntry::Impl : public qvkx::ElementBody<ConditionControlChangeEntry> {
public:
    static constexpr auto description() {
        return qvkx::describe<ConditionControlChangeEntry>("b960cf0e-5f4d-37e3-b822-193741a76350");
    }
};

} // namespace kx::data::adapter
