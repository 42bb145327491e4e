#include <qvkx/adapter/older/dictionary_adapter.hpp>

#include <algorithm>

DictionaryAdapter::~DictionaryAdapter() = default;

void DictionaryAdapter::save(const std::u16string&, const std::vector<kxid::DiscoveredEntity>&,
                             AdapterDiagnostic* status, std::u16string*) const {
    if (status)
        *status = AdapterDiagnostic::Unsupported;
}

bool DictionaryAdapter::isReady(const std::u16string&) const {
    return true;
}

bool DictionaryAdapter::anySupported(const std::vector<std::u16string>& entityKinds) const {
    const std::vector<std::u16string> supported = getSupportedEntityKinds();
    return std::ranges::find_first_of(supported, entityKinds) != supported.end();
}
