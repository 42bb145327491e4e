/*
 * Holds one prototype for each adapter name and answers most questions by asking the prototypes
 * themselves. A source is matched in two steps: its extension selects the prototypes that list it,
 * then `findPrototype` picks one by section. `getNewCPPAdapter` makes a fresh instance from a
 * prototype. Loops that call prototypes go over a copied list, since that code can register or
 * unregister adapters.
 */
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>

#include <qvkx/adapter/current/adapter_map.hpp>
#include <qvkx/adapter/current/cpp_adapter_v2.hpp>
#include <qvkx/adapter/map_contents.hpp>
#include <qvkx/adapter/singleton.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

#include <qvkx_host/support/text.hpp>

#include <algorithm>

namespace kx::data::adapter {
namespace {

namespace adapter_map = qvkx::adapter_map;

bool listsExtension(CPPAdapterV2& prototype, std::u16string_view extension) {
    return std::ranges::any_of(prototype.getSupportedExtensions(), [&](const std::u16string& listed) {
        return fl::i18n::equalsIgnoringCase(listed, extension);
    });
}

} // namespace

AdapterRegistryV2 AdapterRegistryV2::getInstance() {
    return qvkx::singleton<AdapterRegistryV2>();
}

// The name given here becomes the key. A null adapter or a name already taken gives false.
bool AdapterRegistryV2::Impl::registerCPPAdapter(const CPPAdapterV2Ptr& adapter) {
    return adapter && adapter_map::add(*this, getCPPRegistryMutable(), adapter->getAdapterName(), adapter);
}

bool AdapterRegistryV2::Impl::unregisterCPPAdapter(const std::u16string& adapterName) {
    return adapter_map::discard(getCPPRegistry()[adapterName]);
}

CPPAdapterV2Ptr AdapterRegistryV2::Impl::getNewCPPAdapter(const std::u16string& adapterName) const {
    // The local pointer keeps the prototype alive should its own `newInstance` unregister it.
    const CPPAdapterV2Ptr prototype = getCPPAdapterForStaticUse(adapterName);
    return prototype ? CPPAdapterV2Ptr(prototype->newInstance()) : nullptr;
}

CPPAdapterV2Ptr AdapterRegistryV2::Impl::getCPPAdapterForStaticUse(const std::u16string& adapterName) const {
    return adapter_map::find(getCPPRegistry(), adapterName);
}

std::vector<CPPAdapterV2Ptr>
AdapterRegistryV2::Impl::getCPPAdapterStaticForSource(const std::u16string& sourceURI) const {
    // Adapters list their extensions with a dot, so "json" is compared as ".json".
    const std::u16string extension = u'.' + kxid::broker::URIOperations::getExtension(sourceURI);
    std::vector<CPPAdapterV2Ptr> serving;
    // The pointers are moved out of the temporary copy, not out of the registry.
    for (CPPAdapterV2Ptr& prototype : adapter_map::adaptersOf(getCPPRegistry()))
        if (listsExtension(*prototype, extension))
            serving.push_back(std::move(prototype));
    return serving;
}

// The first match in key order wins: of two prototypes with the same section, the one whose name
// sorts first. Unlike the extension, the section must match in case.
CPPAdapterV2Ptr AdapterRegistryV2::Impl::findPrototype(const std::u16string& source,
                                                       const std::u16string& section) const {
    for (const CPPAdapterV2Ptr& prototype : getCPPAdapterStaticForSource(source))
        if (prototype->getSectionName() == section)
            return prototype;
    return nullptr;
}

std::vector<std::u16string> AdapterRegistryV2::Impl::getDisplayList() const {
    std::vector<std::u16string> lines;
    for (const CPPAdapterV2Ptr& prototype : adapter_map::adaptersOf(getCPPRegistry())) {
        const std::vector<std::u16string> extensions = prototype->getSupportedExtensions();
        const std::u16string name = prototype->getAdapterName();
        // An adapter named "Json" that lists ".json" gives the line ".json : Json".
        for (const std::u16string& extension : extensions)
            lines.push_back(extension + u" : " + name);
    }
    return lines;
}

std::vector<std::u16string> AdapterRegistryV2::Impl::getAllAdapterNames() const {
    std::vector<std::u16string> names;
    for (const CPPAdapterV2Ptr& prototype : adapter_map::adaptersOf(getCPPRegistry()))
        names.push_back(prototype->getAdapterName());
    return names;
}

// Looks at the key alone and runs no adapter code.
bool AdapterRegistryV2::Impl::isAdapterRegisteredByName(const std::u16string& adapterName) const {
    return bool(getCPPRegistry()[adapterName]);
}

// The caller gives the dot: nothing is put in front of the extension, unlike in
// `getCPPAdapterStaticForSource`.
bool AdapterRegistryV2::Impl::isAdapterRegisteredByExtension(const std::u16string& adapterExtension) const {
    for (const CPPAdapterV2Ptr& prototype : adapter_map::adaptersOf(getCPPRegistry()))
        if (listsExtension(*prototype, adapterExtension))
            return true;
    return false;
}

// Prototypes are just released; unlike the cache, the registry does not call their `close`.
void AdapterRegistryV2::Impl::aboutToDestroy() {
    for (const CPPAdapterV2Entry& entry : qvkx::entriesOf(getCPPRegistry()))
        adapter_map::discard(entry);
}

} // namespace kx::data::adapter
