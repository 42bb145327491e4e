#include <qvkx/adapter/sources/resource_kinds.hpp>

#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

namespace qvkx::resource_kinds {
namespace {

using namespace kxid::broker;

DynamicEnumLiterals allowedKinds() {
    return requireAlive(kx::data::adapter::AdapterRegistry::getInstance()->getResourceKindLiterals());
}

} // namespace

std::u16string of(const std::u16string& uri) {
    const std::u16string tag = URIOperations::getResourceKindTag(uri);
    return tag.empty() ? u'.' + URIOperations::getExtension(uri) : tag;
}

std::u16string of(const Resource::Impl& resource) {
    const std::u16string& tag = resource.getResourceKindTag();
    return tag.empty() ? u'.' + Resource::getExtension(resource.getURI()) : tag;
}

bool isAllowed(const std::u16string& kind) {
    return allowedKinds()->isValidLiteral(kind);
}

ResourceKind create(const std::u16string& kind, const rz::zero::Model& model) {
    if (!isAllowed(kind))
        return {};
    ResourceKind element = ResourceKind::create(requireAlive(model));
    element->init(allowedKinds());
    element->setValue(kind);
    return element;
}

} // namespace qvkx::resource_kinds
