#include <qvkx/model/kx/data/adapter/cpp_adapter.hpp>

#include <qvkx/adapter/older/dictionary_adapter.hpp>
#include <qvkx/framework/require_alive.hpp>

namespace kx::data::adapter {
namespace {

/// Deletes the records that a compiled adapter gave away, whatever becomes of them.
struct GivenRecords {
    explicit GivenRecords(std::vector<DiscoveredEntityInfo*> records) : all(std::move(records)) {}
    GivenRecords(const GivenRecords&) = delete;
    GivenRecords& operator=(const GivenRecords&) = delete;
    ~GivenRecords() {
        for (DiscoveredEntityInfo* record : all)
            delete record;
    }

    const std::vector<DiscoveredEntityInfo*> all;
};

} // namespace

DictAdapterPtr CPPAdapter::Impl::compiled() const {
    return qvkx::requireAlive(getAdapterPtr());
}

std::u16string CPPAdapter::Impl::getName() const {
    return compiled()->getName();
}

auto CPPAdapter::Impl::getSupportedExtensions() const -> Texts {
    return compiled()->getSupportedExtensions();
}

bool CPPAdapter::Impl::anySupported(const EntityKinds& kinds) const {
    return compiled()->anySupported(namesOf(kinds));
}

bool CPPAdapter::Impl::isReady(const Resource& source) const {
    return compiled()->isReady(pathOf(source));
}

bool CPPAdapter::Impl::isURIReady(const std::u16string& uri) const {
    return compiled()->isReady(pathOf(uri));
}

AdapterType CPPAdapter::Impl::getType() const {
    return AdapterType::CPPAdapter;
}

Adapter CPPAdapter::Impl::createCopy() const {
    return CPPAdapter::Builder(getModel()).setAdapterPtr(getAdapterPtr()).create();
}

auto CPPAdapter::Impl::doGetSupportedEntityKinds() const -> Texts {
    return compiled()->getSupportedEntityKinds();
}

bool CPPAdapter::Impl::doIsReadable(const Request& request) const {
    return compiled()->isReadable(request.path, request.status, request.diagnosticMsg);
}

bool CPPAdapter::Impl::doIsWritable(const Request& request) const {
    return compiled()->isWritable(request.path, request.status, request.diagnosticMsg);
}

auto CPPAdapter::Impl::doFind(const Request& request, const Texts& kinds) const -> Records {
    const DictAdapterPtr adapter = compiled();
    const GivenRecords given(adapter->find(request.path, kinds, request.status, request.diagnosticMsg));
    Records records;
    records.reserve(given.all.size());
    for (DiscoveredEntityInfo* record : given.all)
        records.push_back(std::move(*qvkx::requireAlive(record)));
    return records;
}

auto CPPAdapter::Impl::doRead(const Request& request, const std::u16string& id) const -> ModelElement {
    return compiled()->read(request.path, id, request.status, request.diagnosticMsg);
}

void CPPAdapter::Impl::doUpdate(const Request& request, const std::u16string& id,
                                const ModelElement& object) const {
    compiled()->update(request.path, id, object, request.status, request.diagnosticMsg);
}

void CPPAdapter::Impl::doSave(const Request& request, const Entities& entities) const {
    compiled()->save(request.path, entities, request.status, request.diagnosticMsg);
}

bool CPPAdapter::Impl::doIsEmpty(const Request& request) const {
    return compiled()->isEmpty(request.path, request.status, request.diagnosticMsg);
}

std::u16string CPPAdapter::Impl::doGetCheckSum(const std::u16string& path) const {
    return compiled()->getCheckSum(path);
}

auto CPPAdapter::Impl::doGetExternalSources(const std::u16string& path) const -> Texts {
    return compiled()->getURIToExternalSources(path);
}

} // namespace kx::data::adapter
