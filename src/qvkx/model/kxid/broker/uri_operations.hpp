#pragma once

#include <qvkx/model/kxid/broker/resource_kind.hpp>

#include <string>
#include <vector>

namespace kxid::broker {

/// Operations on the URI of a source, which is a path, then an optional tag that names the kind of source,
/// then an optional value-override mark: `dir/file.kxdd#MODELWORKSPACE&VALUESRC`.
///
/// Every text is a URI, and case matters. Nothing is escaped: the first "#" or "&" ends the path, so a file
/// whose path holds either cannot be named. The operations on text and files are safe on any thread.
class URIOperations : public qvkx::Element<URIOperations> {
public:
    class Impl;

    /// The path as it is written.
    static std::u16string removeTag(const std::u16string& uri);

    /// The path in native form.
    static std::u16string getSourceUri(const std::u16string& uri);

    static std::u16string getFileNameWithExtension(const std::u16string& uri);

    /// Without its dot; empty if there is none.
    static std::u16string getExtension(const std::u16string& uri);

    /// Both give the tag with its "#"; empty if there is none. A "#" alone is no tag.
    static std::u16string extractTag(const std::u16string& uri);
    static std::u16string getResourceKindTag(const std::u16string& uri);

    /// The tag, or else a dot and the extension, as a new element of the model; empty if the registry of
    /// older adapters does not allow that kind.
    static ResourceKind getResourceKind(const std::u16string& uri, const rz::zero::Model& model);

    /// Both give the path with "/" as its separator, followed by the tag.
    static std::u16string toGenericForm(const std::u16string& uri);
    static std::u16string getInGenericFormat(const std::u16string& uri);

    /// Both give the path with the platform's separator, followed by the tag.
    static std::u16string toNativeForm(const std::u16string& uri);
    static std::u16string getInNativeFormat(const std::u16string& uri);

    /// Whether the URI ends with "&VALUESRC".
    static bool isValueOverrideSource(const std::u16string& uri);

    /// That mark if the URI ends with it, and otherwise nothing.
    static std::u16string extractValueOverrideSrcTag(const std::u16string& uri);

    /// Appends the mark, unless the URI ends with it.
    static std::u16string addAsValueOverrideSourceTag(const std::u16string& uri);

    /// What precedes the first "&".
    static std::u16string removeValueOverrideSrcTag(const std::u16string& uri);

    /// Questions about the path. What cannot be reached counts as absent.
    static bool exists(const std::u16string& uri);
    static bool isReadable(const std::u16string& uri);
    static bool isFile(const std::u16string& uri);
    static bool isFolder(const std::u16string& uri);

    /// Whether the path names a file, and its folder too.
    static bool isFilePath(const std::u16string& uri);

    /// Whether both have the same generic form.
    static bool isWithinScope(const std::u16string& uri, const std::u16string& otherUri);

    /// A URI stands for itself alone: it is always resolved, and resolves to no others.
    static bool isResolved(const std::u16string& uri);
    static std::vector<std::u16string> getResolvedURIs(const std::u16string& uri);

    /// False for the two workspace tags, and for a ".kxdd" file without a tag.
    static bool doContentsNeedCaching(const std::u16string& uri);
};

class URIOperations::Impl : public qvkx::ElementBody<URIOperations> {
public:
    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<URIOperations>("04c1e6f8-a684-3685-8c21-ef39206d3572",
            operation<&getSourceUri>("getSourceUri", "uri"),
            operation<&getInGenericFormat>("getInGenericFormat", "uri"),
            operation<&getInNativeFormat>("getInNativeFormat", "uri"),
            operation<&isFile>("isFile", "uri"),
            operation<&isFolder>("isFolder", "uri"),
            operation<&isFilePath>("isFilePath", "uri"),
            operation<&isResolved>("isResolved", "uri"),
            operation<&exists>("exists", "uri"),
            operation<&isReadable>("isReadable", "uri"),
            operation<&doContentsNeedCaching>("doContentsNeedCaching", "uri"),
            operation<&isWithinScope>("isWithinScope", "uri", "otherUri"),
            operation<&getResourceKindTag>("getResourceKindTag", "uri"),
            operation<&getResourceKind>("getResourceKind", "sourceUri", "_model"),
            operation<&toGenericForm>("toGenericForm", "uri"),
            operation<&toNativeForm>("toNativeForm", "uri"),
            operation<&removeTag>("removeTag", "uri"),
            operation<&extractTag>("extractTag", "uri"),
            operation<&getFileNameWithExtension>("getFileNameWithExtension", "uri"),
            operation<&getExtension>("getExtension", "uri"),
            operation<&getResolvedURIs>("getResolvedURIs", "uri"),
            operation<&removeValueOverrideSrcTag>("removeValueOverrideSrcTag", "uri"),
            operation<&extractValueOverrideSrcTag>("extractValueOverrideSrcTag", "uri"),
            operation<&isValueOverrideSource>("isValueOverrideSource", "uri"),
            operation<&addAsValueOverrideSourceTag>("addAsValueOverrideSourceTag", "uri"));
        // clang-format on
    }
};

} // namespace kxid::broker
