#pragma once

#include <qvkx/model/kx/data/adapter/adapter.hpp>
#include <qvkx/model/kx/data/adapter/primitive_types.hpp>

namespace kx::data::adapter {

struct CPPAdapterProperties : qvkx::Properties {
    QVKX_PROPERTY(AdapterPtr, adapterPtr, Attribute<DictAdapterPtr>);
};

/// Hands every request to the `DictionaryAdapter` that it shares, and raises "InvalidValue" without one. That
/// interface can neither create nor discard an entity, so those requests do nothing and report nothing.
class CPPAdapter : public qvkx::Element<CPPAdapter, CPPAdapterProperties, Adapter> {
public:
    class Impl;
};

class CPPAdapter::Impl : public qvkx::ElementBody<CPPAdapter> {
public:
    std::u16string getName() const override;
    Texts getSupportedExtensions() const override;
    bool anySupported(const EntityKinds& kinds) const override;
    bool isReady(const Resource& source) const override;
    bool isURIReady(const std::u16string& uri) const override;
    AdapterType getType() const override;
    Adapter createCopy() const override;

    static constexpr auto description() {
        return qvkx::describe<CPPAdapter>("f973b74a-f6a8-3d50-8199-987b0d318911");
    }

private:
    Texts doGetSupportedEntityKinds() const override;
    bool doIsReadable(const Request& request) const override;
    bool doIsWritable(const Request& request) const override;
    Records doFind(const Request& request, const Texts& kinds) const override;
    ModelElement doRead(const Request& request, const std::u16string& id) const override;
    void doUpdate(const Request& request, const std::u16string& id,
                  const ModelElement& object) const override;
    std::u16string doCreate(const Request&, const ModelElement&) const override { return {}; }
    void doDiscard(const Request&, const std::u16string&) const override {}
    void doSave(const Request& request, const Entities& entities) const override;
    bool doIsEmpty(const Request& request) const override;
    std::u16string doGetCheckSum(const std::u16string& path) const override;
    Texts doGetExternalSources(const std::u16string& path) const override;

    /// A share of its own for each call, since the adapter may replace itself while it runs.
    DictAdapterPtr compiled() const;
};

} // namespace kx::data::adapter
