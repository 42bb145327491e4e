#include <qvkx/model/kxid/broker/resource.hpp>

#include <qvkx/adapter/sources/resource_kinds.hpp>
#include <qvkx/adapter/sources/uri_text.hpp>
#include <qvkx/framework/require_alive.hpp>

#include <qvkx_host/support/filesystem.hpp>

namespace kxid::broker {

namespace files = fl::filesystem;
namespace uri_text = qvkx::uri_text;

Resource Resource::createResourceFromURI(const std::u16string& uri, const rz::zero::Model& model) {
    Resource resource = create(qvkx::requireAlive(model));
    resource->setInGenericFormat(uri);
    return resource;
}

std::u16string Resource::toGenericForm(const std::u16string& uri) {
    return uri_text::toGenericForm(uri);
}

std::u16string Resource::toNativeForm(const std::u16string& uri) {
    return uri_text::toNativeForm(uri);
}

std::u16string Resource::removeTag(const std::u16string& uri) {
    return std::u16string(uri_text::pathOf(uri));
}

std::u16string Resource::extractTag(const std::u16string& uri) {
    return uri_text::tagOf(uri);
}

std::u16string Resource::getFileNameWithExtension(const std::u16string& uri) {
    return uri_text::fileNameOf(uri);
}

std::u16string Resource::getExtension(const std::u16string& uri) {
    return uri_text::extensionOf(uri);
}

void Resource::Impl::setInGenericFormat(const std::u16string& uri) {
    const std::u16string tag = extractTag(uri); // first, as `uri` may be one of the two properties
    setURI(toGenericForm(removeTag(uri)));
    setResourceKindTag(tag);
}

std::u16string Resource::Impl::getInNativeFormat() const {
    return toNativeForm(getURI()) + getResourceKindTag();
}

std::u16string Resource::Impl::getInGenericFormat() const {
    return getURI() + getResourceKindTag();
}

bool Resource::Impl::isFile() const {
    return files::status(getURI()) == files::FileType::Regular;
}

bool Resource::Impl::isFolder() const {
    return files::status(getURI()) == files::FileType::Directory;
}

bool Resource::Impl::isResolved() const {
    return true;
}

bool Resource::Impl::isValueOverrideSource() const {
    return getIsValueOverrideSrc();
}

bool Resource::Impl::doContentsNeedCaching() const {
    return uri_text::needsCaching(getInNativeFormat());
}

void Resource::Impl::setAsValueOverrideSource() {
    setIsValueOverrideSrc(true);
}

bool Resource::Impl::isWithinScope(const Resource& resource) const {
    return qvkx::requireAlive(resource)->getInGenericFormat() == getInGenericFormat();
}

std::vector<Resource> Resource::Impl::getResolvedResources(const rz::zero::Model&) const {
    return {};
}

ResourceKind Resource::Impl::getResourceKind(const rz::zero::Model& model) const {
    return qvkx::resource_kinds::create(qvkx::resource_kinds::of(*this), model);
}

} // namespace kxid::broker
