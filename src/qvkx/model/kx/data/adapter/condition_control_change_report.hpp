#pragma once

#include <qvkx/model/kx/data/adapter/condition_control_change_entry.hpp>
#include <qvkx/model/pattern/element.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

namespace kx::data::adapter {

struct ConditionControlChangeReportProperties : qvkx::Properties {
    QVKX_PROPERTY(Variants, variants, ChildMultimap<ConditionControlChangeEntry>);
};

/// Tells an adapter which variant controls have changed since it last read conditional data.
class ConditionControlChangeReport
    : public qvkx::Element<ConditionControlChangeReport, ConditionControlChangeReportProperties> {
public:
    class Impl;
};

class ConditionControlChangeReport::Impl : public qvkx::ElementBody<ConditionControlChangeReport> {
public:
    static constexpr auto description() {
        return qvkx::describe<ConditionControlChangeReport>("d82b5d64-4cb3-3423-8b81-3447fa631f7e");
    }
};

} // namespace kx::data::adapter
