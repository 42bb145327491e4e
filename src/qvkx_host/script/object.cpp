#include <qvkx_host/script/object.hpp>

#include <qvkx_host/support/internal/process_wide.hpp>
#include <qvkx_host/support/script_messages.hpp>

#include <unordered_map>

using namespace qvkx::host;
using brel::factory::basic::BindingRegistry;

namespace {

/// By the address of the native object.
using Bindings = ProcessWide<std::unordered_map<const void*, std::weak_ptr<brel::COSInterface>>>;

class ScriptObject final : public brel::COSInterface {
public:
    ScriptObject(const brel::COSClass& objectClass, std::any state, const void* native = nullptr)
        : m_class(objectClass), m_state(std::move(state)), m_native(native) {}

    ~ScriptObject() override {
        if (!m_native)
            return;
        const Bindings bindings;
        // Another thread may have announced the native object anew since the last array let go of this one.
        if (const auto found = bindings->find(m_native); found != bindings->end() && found->second.expired())
            bindings->erase(found);
    }

    const ObjectClass& objectClass() const noexcept override { return m_class; }
    std::any& state() noexcept { return m_state; }

private:
    const brel::COSClass& m_class;
    std::any m_state;
    const void* m_native;
};

} // namespace

void qvkx::host::reportInvalidHandle() {
    vqErrMsgId(component_PELKOR::catalog_class::key_InvalidHandle());
}

ArrayPtr qvkx::host::createObject(const brel::COSClass& objectClass, std::any state) {
    return omCreateBRELScalar(std::make_shared<ScriptObject>(objectClass, std::move(state)));
}

std::any* qvkx::host::findState(const vqArray* array, std::size_t index) {
    auto* object = dynamic_cast<ScriptObject*>(omFindArrayElement(array, index));
    return object ? &object->state() : nullptr;
}

ArrayPtr BindingRegistry::announce(const void* native, const COSClass& objectClass, std::any state) {
    COSInterfacePtr object;
    {
        const Bindings bindings;
        auto& binding = (*bindings)[native];
        object = binding.lock();
        if (!object)
            binding = object = std::make_shared<ScriptObject>(objectClass, std::move(state), native);
    }
    return omCreateBRELScalar(std::move(object));
}

std::size_t BindingRegistry::size() {
    return Bindings()->size();
}
