#pragma once

#include <qvkx/model/pattern/element.hpp>

namespace kx::data::adapter {

struct MetaDataEntryProperties : qvkx::Properties {
    QVKX_PROPERTY(Name, name, MapKey, LowerCaseName);
    QVKX_PROPERTY(Value, value, Child<rz::zero::ModelElement>, LowerCaseName);
};

/// Something that an adapter knows about a source beside its variables: an element of any class, by name.
class MetaDataEntry : public qvkx::Element<MetaDataEntry, MetaDataEntryProperties> {
public:
    class Impl;
};

class MetaDataEntry::Impl : public qvkx::ElementBody<MetaDataEntry> {
public:
    static constexpr auto description() {
        return qvkx::describe<MetaDataEntry>("f37153d8-e3c1-3a77-99a8-e7530cb280e3").hidden();
    }
};

} // namespace kx::data::adapter
