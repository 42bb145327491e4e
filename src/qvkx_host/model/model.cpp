#include <qvkx_host/model/model.hpp>

#include <qvkx_host/model/hash.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/support/internal/process_wide.hpp>

#include <unordered_map>

namespace rz::zero {
namespace {

using boost::uuids::uuid;

/// The live models that a proxy can name.
using Directory =
    qvkx::host::ProcessWide<std::unordered_map<uuid, const Model::Impl*, services::hashers::RZ0Hasher>>;

const Model::Impl* findModel(const uuid& modelUuid) {
    const Directory models;
    const auto found = models->find(modelUuid);
    return found == models->end() ? nullptr : found->second;
}

/// No model or element has the nil uuid, so a text that is no uuid finds nothing.
uuid uuidOrNil(std::u16string_view text) {
    return qvkx::host::uuidFromText(text).value_or(uuid{});
}

} // namespace

Model Model::createTransientModel(const uuid& uuid) {
    return of(new Impl(uuid));
}

Model Model::create(const uuid& uuid) {
    Model model = createTransientModel(uuid);
    if (!Directory()->emplace(model->getUuid(), model.get()).second)
        reportException(rz0::messages::DuplicateUuid(qvkx::host::uuidToText(model->getUuid())));
    model->m_listed = true;
    return model;
}

Model Model::createRegistryModel(std::u16string uri, const uuid& uuid) {
    Model model = create(uuid);
    model->m_uri = std::move(uri);
    return model;
}

// Filed under the body's type: that of the handle stands for models held as property values.
const meta::Class& Model::metaClass() {
    return meta::internal::lookUpOnce<Impl>(meta::internal::getClassFromMetaRegistry);
}

ModelElement Model::Impl::resolveProxy(const ModelElement::Impl& owner, const ModelElement& proxy) const {
    if (!owner.isAlive() || !proxy || !proxy->isProxy())
        return {};
    const ProxyId& id = proxy->getProxyId();
    const uuid home = id.model ? uuidOrNil(*id.model) : getUuid();
    const Impl* model = home == getUuid() ? this : findModel(home);
    if (!model)
        return {};
    ModelElement target = model->findElement(uuidOrNil(id.element.identifier));
    return target && !target->isProxy() ? target : ModelElement();
}

void Model::Impl::destroy() noexcept {
    if (!isAlive())
        return;
    setAlive(false);
    if (m_listed)
        Directory()->erase(getUuid());

    // Everything is dead before anything is released, since a value's destructor can look at any element.
    const ElementIndex elements = std::move(m_elements);
    elements.forEach([](ModelElement::Impl& element) { element.leaveModel(); });
    m_journal.close();
    elements.forEach([](ModelElement::Impl& element) { element.invalidate(); });
}

} // namespace rz::zero
