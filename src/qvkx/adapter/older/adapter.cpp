#include <qvkx/model/kx/data/adapter/adapter.hpp>

#include <qvkx/adapter/older/discovered_entity_info.hpp>
#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

namespace kx::data::adapter {
namespace {

using kxid::DiscoveredEntity;
using kxid::broker::EntityKind;
using kxid::broker::Resource;
using qvkx::requireAlive;

/// One new element for each item: all of them, or none. Without items the model is not needed.
template <class Item, class Create>
auto createForEach(const std::vector<Item>& items, const rz::zero::Model& model, Create create) {
    std::vector<std::invoke_result_t<Create, const Item&>> elements;
    if (items.empty())
        return elements;
    elements.reserve(items.size());
    rz::zero::Transaction transaction = requireAlive(model)->beginTransaction();
    for (const Item& item : items)
        elements.push_back(create(item));
    transaction.commit();
    return elements;
}

std::vector<DiscoveredEntity> toEntities(const std::vector<DiscoveredEntityInfo>& records,
                                         const rz::zero::Model& model) {
    const AdapterRegistry registry = AdapterRegistry::getInstance();
    return createForEach(records, model, [&](const DiscoveredEntityInfo& record) {
        DiscoveredEntity entity = DiscoveredEntity::create(model);
        entity->setEntKind(registry->getEntityKindValue(record.getEntityClass()));
        entity->setEntityObject(requireAlive(record.getObject()));
        entity->setIDWithinSource(record.getId());
        return entity;
    });
}

} // namespace

std::u16string Adapter::Impl::pathOf(const Resource& source) {
    return Resource::removeTag(requireAlive(source)->getInNativeFormat());
}

std::u16string Adapter::Impl::pathOf(const std::u16string& uri) {
    return kxid::broker::URIOperations::getSourceUri(uri);
}

auto Adapter::Impl::namesOf(const EntityKinds& kinds) -> Texts {
    Texts names;
    for (const EntityKind& kind : kinds)
        names.push_back(requireAlive(kind)->getValue());
    return names;
}

auto Adapter::Impl::getSupportedEntityKinds() const -> EntityKinds {
    const Texts names = doGetSupportedEntityKinds();
    const AdapterRegistry registry = AdapterRegistry::getInstance();
    EntityKinds kinds;
    for (const std::u16string& name : names)
        if (EntityKind kind = registry->getEntityKindValue(name))
            kinds.push_back(std::move(kind));
    return kinds;
}

bool Adapter::Impl::isReadable(const Resource& source, AdapterDiagnostic* status,
                               std::u16string* diagnosticMsg) const {
    return doIsReadable({pathOf(source), status, diagnosticMsg});
}

bool Adapter::Impl::isURIReadable(const std::u16string& uri, AdapterDiagnostic* status,
                                  std::u16string* diagnosticMsg) const {
    return doIsReadable({pathOf(uri), status, diagnosticMsg});
}

bool Adapter::Impl::isWritable(const Resource& source, AdapterDiagnostic* status,
                               std::u16string* diagnosticMsg) const {
    return doIsWritable({pathOf(source), status, diagnosticMsg});
}

bool Adapter::Impl::isURIWritable(const std::u16string& uri, AdapterDiagnostic* status,
                                  std::u16string* diagnosticMsg) const {
    return doIsWritable({pathOf(uri), status, diagnosticMsg});
}

std::vector<DiscoveredEntity> Adapter::Impl::find(const Resource& source, const EntityKinds& kinds,
                                                  AdapterDiagnostic* status, std::u16string* diagnosticMsg,
                                                  const Model& model) const {
    return toEntities(doFind({pathOf(source), status, diagnosticMsg}, namesOf(kinds)), model);
}

std::vector<DiscoveredEntity> Adapter::Impl::findURI(const std::u16string& uri, const EntityKinds& kinds,
                                                     AdapterDiagnostic* status, std::u16string* diagnosticMsg,
                                                     const Model& model) const {
    return toEntities(doFind({pathOf(uri), status, diagnosticMsg}, namesOf(kinds)), model);
}

rz::zero::ModelElement Adapter::Impl::read(const Resource& source, const std::u16string& id,
                                           AdapterDiagnostic* status, std::u16string* diagnosticMsg) const {
    return doRead({pathOf(source), status, diagnosticMsg}, id);
}

rz::zero::ModelElement Adapter::Impl::readURI(const std::u16string& uri, const std::u16string& id,
                                              AdapterDiagnostic* status,
                                              std::u16string* diagnosticMsg) const {
    return doRead({pathOf(uri), status, diagnosticMsg}, id);
}

void Adapter::Impl::update(const Resource& source, const std::u16string& id, const ModelElement& object,
                           AdapterDiagnostic* status, std::u16string* diagnosticMsg) const {
    doUpdate({pathOf(source), status, diagnosticMsg}, id, object);
}

void Adapter::Impl::updateURI(const std::u16string& uri, const std::u16string& id, const ModelElement& object,
                              AdapterDiagnostic* status, std::u16string* diagnosticMsg) const {
    doUpdate({pathOf(uri), status, diagnosticMsg}, id, object);
}

std::u16string Adapter::Impl::create(const Resource& source, const ModelElement& object,
                                     AdapterDiagnostic* status, std::u16string* diagnosticMsg) const {
    return doCreate({pathOf(source), status, diagnosticMsg}, object);
}

std::u16string Adapter::Impl::createURI(const std::u16string& uri, const ModelElement& object,
                                        AdapterDiagnostic* status, std::u16string* diagnosticMsg) const {
    return doCreate({pathOf(uri), status, diagnosticMsg}, object);
}

void Adapter::Impl::discard(const Resource& source, const std::u16string& id, AdapterDiagnostic* status,
                            std::u16string* diagnosticMsg) const {
    doDiscard({pathOf(source), status, diagnosticMsg}, id);
}

void Adapter::Impl::discardURI(const std::u16string& uri, const std::u16string& id, AdapterDiagnostic* status,
                               std::u16string* diagnosticMsg) const {
    doDiscard({pathOf(uri), status, diagnosticMsg}, id);
}

void Adapter::Impl::save(const Resource& source, const Entities& entities, AdapterDiagnostic* status,
                         std::u16string* diagnosticMsg) const {
    doSave({pathOf(source), status, diagnosticMsg}, entities);
}

void Adapter::Impl::saveURI(const std::u16string& uri, const Entities& entities, AdapterDiagnostic* status,
                            std::u16string* diagnosticMsg) const {
    doSave({pathOf(uri), status, diagnosticMsg}, entities);
}

bool Adapter::Impl::isEmpty(const Resource& source, AdapterDiagnostic* status,
                            std::u16string* diagnosticMsg) const {
    return doIsEmpty({pathOf(source), status, diagnosticMsg});
}

bool Adapter::Impl::isEmptyURI(const std::u16string& uri, AdapterDiagnostic* status,
                               std::u16string* diagnosticMsg) const {
    return doIsEmpty({pathOf(uri), status, diagnosticMsg});
}

std::u16string Adapter::Impl::getCheckSum(const Resource& source) const {
    return doGetCheckSum(pathOf(source));
}

std::u16string Adapter::Impl::getCheckSumURI(const std::u16string& uri) const {
    return doGetCheckSum(pathOf(uri));
}

std::vector<Resource> Adapter::Impl::getResourceToExternalSources(const Resource& source,
                                                                  const Model& model) const {
    return createForEach(doGetExternalSources(pathOf(source)), model, [&](const std::u16string& uri) {
        return Resource::createResourceFromURI(uri, model);
    });
}

auto Adapter::Impl::getURIToExternalSources(const std::u16string& uri) const -> Texts {
    return doGetExternalSources(pathOf(uri));
}

} // namespace kx::data::adapter
