/*
 * Sets the name under which an entry is filed, provided the entry is alive.
 */
#include <qvkx/model/kx/data/adapter/cpp_adapter_v2_entry.hpp>

namespace kx::data::adapter {

void CPPAdapterV2Entry::Impl::setName(const std::u16string& name) {
    checkAlive();
    overwrite<CPPAdapterV2EntryProperties::AdapterName>(name);
}

} // namespace kx::data::adapter
