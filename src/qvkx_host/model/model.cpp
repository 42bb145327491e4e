#include <qvkx_host/model/model.hpp>

#include <qvkx_host/support/model_messages.hpp>

#include <mutex>

namespace rz::zero {
namespace {

using boost::uuids::uuid;

/// The live models that a proxy can name.
class ModelDirectory {
public:
    static ModelDirectory& getInstance() {
        static auto& directory = *new ModelDirectory;
        return directory;
    }

    void add(const Model::Impl& model) {
        const std::scoped_lock lock(m_mutex);
        if (!m_models.emplace(model.getUuid(), &model).second)
            reportException(rz0::messages::DuplicateUuid(qvkx::host::uuidToText(model.getUuid())));
    }

    void remove(const Model::Impl& model) noexcept {
        const std::scoped_lock lock(m_mutex);
        m_models.erase(model.getUuid());
    }

    const Model::Impl* find(const uuid& modelUuid) {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_models.find(modelUuid);
        return found == m_models.end() ? nullptr : found->second;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<uuid, const Model::Impl*, services::hashers::RZ0Hasher> m_models;
};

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
    ModelDirectory::getInstance().add(*model);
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

ModelElement Model::Impl::findElement(const uuid& uuid) const {
    const auto found = m_elements.find(uuid);
    return found == m_elements.end() ? ModelElement() : found->second;
}

ModelElement Model::Impl::resolveProxy(const ModelElement::Impl& owner, const ModelElement& proxy) const {
    if (!owner.isAlive() || !proxy || !proxy->isProxy())
        return {};
    const ProxyId& id = proxy->getProxyId();
    const uuid home = id.model ? uuidOrNil(*id.model) : getUuid();
    const Impl* model = home == getUuid() ? this : ModelDirectory::getInstance().find(home);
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
        ModelDirectory::getInstance().remove(*this);

    // Everything is dead before anything is released, since a value's destructor can look at any element.
    const Index elements = std::exchange(m_elements, {});
    for (const auto& [uuid, element] : elements)
        element.get()->leaveModel();
    m_journal.close();
    for (const auto& [uuid, element] : elements)
        element.get()->invalidate();
}

} // namespace rz::zero
