#include <qvkx/model/kxid/broker/uri_operations.hpp>

#include <qvkx/adapter/sources/resource_kinds.hpp>
#include <qvkx/adapter/sources/uri_text.hpp>

#include <qvkx_host/support/filesystem.hpp>

namespace kxid::broker {
namespace {

namespace files = fl::filesystem;
namespace uri_text = qvkx::uri_text;

constexpr std::u16string_view valueOverrideMark = u"&VALUESRC";

std::u16string_view pathAndTagOf(std::u16string_view uri) {
    return uri.substr(0, uri.find(u'&'));
}

std::u16string_view pathOf(std::u16string_view uri) {
    return uri_text::pathOf(pathAndTagOf(uri));
}

} // namespace

// The parts of a URI

std::u16string URIOperations::removeTag(const std::u16string& uri) {
    return std::u16string(pathOf(uri));
}

std::u16string URIOperations::getSourceUri(const std::u16string& uri) {
    return files::detail::make_native_form(pathOf(uri));
}

std::u16string URIOperations::getFileNameWithExtension(const std::u16string& uri) {
    return uri_text::fileNameOf(pathAndTagOf(uri));
}

std::u16string URIOperations::getExtension(const std::u16string& uri) {
    return uri_text::extensionOf(pathAndTagOf(uri));
}

std::u16string URIOperations::extractTag(const std::u16string& uri) {
    return uri_text::tagOf(pathAndTagOf(uri));
}

std::u16string URIOperations::getResourceKindTag(const std::u16string& uri) {
    return extractTag(uri);
}

// Forms

std::u16string URIOperations::toGenericForm(const std::u16string& uri) {
    return uri_text::toGenericForm(pathAndTagOf(uri));
}

std::u16string URIOperations::getInGenericFormat(const std::u16string& uri) {
    return toGenericForm(uri);
}

std::u16string URIOperations::toNativeForm(const std::u16string& uri) {
    return uri_text::toNativeForm(pathAndTagOf(uri));
}

std::u16string URIOperations::getInNativeFormat(const std::u16string& uri) {
    return toNativeForm(uri);
}

// The value-override mark

bool URIOperations::isValueOverrideSource(const std::u16string& uri) {
    return uri.ends_with(valueOverrideMark);
}

std::u16string URIOperations::extractValueOverrideSrcTag(const std::u16string& uri) {
    return std::u16string(isValueOverrideSource(uri) ? valueOverrideMark : u"");
}

std::u16string URIOperations::addAsValueOverrideSourceTag(const std::u16string& uri) {
    return isValueOverrideSource(uri) ? uri : uri + std::u16string(valueOverrideMark);
}

std::u16string URIOperations::removeValueOverrideSrcTag(const std::u16string& uri) {
    return std::u16string(pathAndTagOf(uri));
}

// The file behind a URI

bool URIOperations::exists(const std::u16string& uri) {
    return files::exists(pathOf(uri));
}

bool URIOperations::isReadable(const std::u16string& uri) {
    return files::access(pathOf(uri), files::AccessMode::Readable);
}

bool URIOperations::isFile(const std::u16string& uri) {
    return files::status(pathOf(uri)) == files::FileType::Regular;
}

bool URIOperations::isFolder(const std::u16string& uri) {
    return files::status(pathOf(uri)) == files::FileType::Directory;
}

bool URIOperations::isFilePath(const std::u16string& uri) {
    return !files::detail::extract_parent_path(getSourceUri(uri)).empty() && isFile(uri);
}

// The source that a URI stands for

bool URIOperations::isWithinScope(const std::u16string& uri, const std::u16string& otherUri) {
    return toGenericForm(uri) == toGenericForm(otherUri);
}

bool URIOperations::isResolved(const std::u16string&) {
    return true;
}

std::vector<std::u16string> URIOperations::getResolvedURIs(const std::u16string&) {
    return {};
}

bool URIOperations::doContentsNeedCaching(const std::u16string& uri) {
    return uri_text::needsCaching(pathAndTagOf(uri));
}

ResourceKind URIOperations::getResourceKind(const std::u16string& uri, const rz::zero::Model& model) {
    return qvkx::resource_kinds::create(qvkx::resource_kinds::of(uri), model);
}

} // namespace kxid::broker
