#pragma once

#include <qvkx/model/kxid/broker/dynamic_enum_value.hpp>

namespace kxid::broker {

/// The kind of a source: its tag, such as "#BASEWORKSPACE", or else a dot and its file extension.
class ResourceKind : public qvkx::Element<ResourceKind, qvkx::Properties, DynamicEnumValue> {
public:
    class Impl;
};

class ResourceKind::Impl : public qvkx::ElementBody<ResourceKind> {
public:
    void setValue(const std::u16string& value) override;

    static constexpr auto description() {
        return qvkx::describe<ResourceKind>("f97d3e17-32dc-3dd3-a281-404a639757ac");
    }
};

} // namespace kxid::broker
