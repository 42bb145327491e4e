#pragma once

#include <qvkx/model/kx/data/adapter/enumerations.hpp>
#include <qvkx/model/pattern/element.hpp>

namespace kx::data::adapter {

struct AdapterConfigProperties : qvkx::Properties {
    QVKX_PROPERTY(AdapterName, adapterName, Attribute<std::u16string>, LowerCaseName);
    QVKX_PROPERTY(Section, section, Attribute<std::u16string>, LowerCaseName);
    QVKX_PROPERTY(AdapterType, adapterType, Attribute<adapter::AdapterType>, LowerCaseName | DeclaredDefault);
    QVKX_PROPERTY(SupportsReading, supportsReading, Attribute<bool>, LowerCaseName);
    QVKX_PROPERTY(SupportsWriting, supportsWriting, Attribute<bool>, LowerCaseName);
};

/// Describes one adapter that can serve a source.
class AdapterConfig : public qvkx::Element<AdapterConfig, AdapterConfigProperties> {
public:
    class Impl;
};

class AdapterConfig::Impl : public qvkx::ElementBody<AdapterConfig> {
public:
    static constexpr auto description() {
        return qvkx::describe<AdapterConfig>("fcd738f8-e237-3098-8df8-e5b48c485b97");
    }
};

} // namespace kx::data::adapter
