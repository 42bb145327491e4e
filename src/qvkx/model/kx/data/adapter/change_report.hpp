#pragma once

#include <qvkx/model/kx/data/adapter/change_tuple.hpp>
#include <qvkx/model/pattern/element.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

namespace kx::data::adapter {

struct ChangeReportProperties : qvkx::Properties {
    QVKX_PROPERTY(Changes, changes, ChildSequence<ChangeTuple>, LowerCaseName);
};

/// Tells a writer which items of a source have changed.
class ChangeReport : public qvkx::Element<ChangeReport, ChangeReportProperties> {
public:
    class Impl;
};

class ChangeReport::Impl : public qvkx::ElementBody<ChangeReport> {
public:
    static constexpr auto description() {
        return qvkx::describe<ChangeReport>("08648f7c-351c-3bc5-855d-db7e5494ff62").hidden();
    }
};

} // namespace kx::data::adapter
