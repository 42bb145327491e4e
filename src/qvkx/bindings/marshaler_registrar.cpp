// The marshalers of the enumerations are registered for as long as the library is loaded.

#include <qvkx/bindings/frame/enum_marshaler.hpp>
#include <qvkx/model/kx/data/adapter/classes.hpp>

#include <qvkx_host/script/marshaler_registry.hpp>

namespace {

using namespace rz::zero::qi;

template <class... E>
void registerEnumValueMarshalers(qvkx::TypeList<E...>) {
    (MetaMarshalerRegistry::registerTypeMarshaler(std::make_shared<PolicyBasedEnumValueMarshaler<E>>()), ...);
}

template <class... E>
void unregisterEnumValueMarshalers(qvkx::TypeList<E...>) {
    (MetaMarshalerRegistry::unregisterTypeMarshaler(rz::zero::metaTypeOf<E>()), ...);
}

const struct MarshalerRegistrar {
    MarshalerRegistrar() { registerEnumValueMarshalers(kx::data::adapter::Enumerations()); }
    ~MarshalerRegistrar() { unregisterEnumValueMarshalers(kx::data::adapter::Enumerations()); }
} registrar;

} // namespace
