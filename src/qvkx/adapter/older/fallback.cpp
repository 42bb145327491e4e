#include <qvkx/adapter/older/fallback.hpp>

#include <qvkx/adapter/older/roster.hpp>
#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>

#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/array.hpp>
#include <qvkx_host/values/workspace.hpp>

namespace qvkx::fallback {
namespace {

using kx::data::adapter::AdapterDiagnostic;
using kx::data::adapter::AdapterRegistry;
using kxid::DiscoveredEntity;
using kxid::Opaque;
using rz::zero::Model;

void assignVariable(const DiscoveredEntity& entity, inWorkSpace_tag& workspace) {
    const std::string name = fl::i18n::toUtf8(entity->getIDWithinSource());
    const Opaque opaque = entity->getOpaqueObject();
    if (!opaque)
        inAssignInDesiredWS(host::wrapElement(entity->getEntityObject()).get(), name, &workspace);
    else if (const vqArray* value = opaque->getKxValue())
        inAssignInDesiredWS(value, name, &workspace);
}

ModelElement entityObjectOf(const vqArray* value, const std::string& name, const Model& model) {
    // An entity needs exactly one live object, or it could be saved but never found again. So an array of
    // several elements, or of none, travels whole, like any other value.
    if (vqIsA(value, "rz.zero.ModelElement") && vqGetNumberOfElements(value) == 1)
        return requireAlive(modelElementFromVqArray(value));
    Opaque opaque = Opaque::create(model);
    opaque->setKXValue(value);
    opaque->setName(name);
    return opaque;
}

std::vector<DiscoveredEntity> entitiesOf(const inWorkSpace_tag& workspace, const Model& model) {
    std::vector<DiscoveredEntity> entities;
    entities.reserve(inGetNumberOfVariables(&workspace));
    host::ArrayRef value;
    std::string name;
    for (WorkSpaceIterator variables(&workspace); variables.get_next_variable(value, name);) {
        const DiscoveredEntity& entity = entities.emplace_back(DiscoveredEntity::create(model));
        entity->setIDWithinSource(fl::i18n::toUtf16(name));
        entity->setEntityObject(entityObjectOf(value.get(), name, model));
    }
    return entities;
}

} // namespace

Adapter findReader(const std::u16string& source, const std::u16string& section) {
    return findByName(AdapterRegistry::getInstance()->getAdaptersForReadingURI(source), section);
}

Adapter findWriter(const std::u16string& source, const std::u16string& section) {
    return findByName(AdapterRegistry::getInstance()->getAdaptersForWritingURI(source), section);
}

// The entities of a request live in a model of their own. It dies with the request, so nothing in it is ever
// worth undoing, and no transaction is held open.

void read(const Adapter& adapter, const std::u16string& source, inWorkSpace_tag& workspace,
          const AdapterError& error) {
    inClearArraysInDesiredWS(&workspace);

    const Model model = Model::createTransientModel();
    AdapterDiagnostic status = AdapterDiagnostic::NoDiagnostic;
    std::u16string message;
    const auto entities =
        adapter->findURI(source, adapter->getSupportedEntityKinds(), &status, &message, model);
    if (entities.empty() || status != AdapterDiagnostic::NoDiagnostic)
        error->setError(status, message, adapter->getName(), source);
    else
        for (const DiscoveredEntity& entity : entities)
            assignVariable(entity, workspace);
}

void write(const Adapter& adapter, const std::u16string& source, const inWorkSpace_tag& workspace,
           const AdapterError& error) {
    const Model model = Model::createTransientModel();
    AdapterDiagnostic status = AdapterDiagnostic::NoDiagnostic;
    std::u16string message;
    adapter->saveURI(source, entitiesOf(workspace, model), &status, &message);
    if (status != AdapterDiagnostic::NoDiagnostic)
        error->setError(status, message, adapter->getName(), source);
}

} // namespace qvkx::fallback
