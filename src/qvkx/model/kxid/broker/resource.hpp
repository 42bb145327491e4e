#pragma once

#include <qvkx/model/kxid/broker/resource_kind.hpp>

#include <vector>

namespace kxid::broker {

struct ResourceProperties : qvkx::Properties {
    QVKX_PROPERTY(URI, uRI, Attribute<std::u16string>, NonPublic);
    QVKX_PROPERTY(ResourceKindTag, resourceKindTag, Attribute<std::u16string>,
                  LowerCaseName | DeclaredDefault);
    QVKX_PROPERTY(IsValueOverrideSrc, isValueOverrideSrc, Attribute<bool>, NonPublic | DeclaredDefault);
};

/// A source, split into its path and its tag. Unlike `URIOperations` it gives "&" no meaning: a
/// value-override mark stays in the path or the tag that it follows.
class Resource : public qvkx::Element<Resource, ResourceProperties> {
public:
    class Impl;

    static Resource createResourceFromURI(const std::u16string& uri, const rz::zero::Model& model);

    /// The path with "/", or with the platform's separators, followed by the tag.
    static std::u16string toGenericForm(const std::u16string& uri);
    static std::u16string toNativeForm(const std::u16string& uri);

    /// What precedes the first "#".
    static std::u16string removeTag(const std::u16string& uri);

    /// The first "#" and all that follows; empty if nothing does.
    static std::u16string extractTag(const std::u16string& uri);

    static std::u16string getFileNameWithExtension(const std::u16string& uri);

    /// Without its dot.
    static std::u16string getExtension(const std::u16string& uri);
};

class Resource::Impl : public qvkx::ElementBody<Resource> {
public:
    /// Replaces the path and the tag.
    virtual void setInGenericFormat(const std::u16string& uri);
    virtual std::u16string getInNativeFormat() const;
    virtual std::u16string getInGenericFormat() const;
    virtual bool isFile() const;
    virtual bool isFolder() const;

    /// True: a resource names its source directly, and so `getResolvedResources` has nothing to list.
    virtual bool isResolved() const;
    virtual bool isValueOverrideSource() const;

    /// False for a workspace and for an untagged ".kxdd" file.
    virtual bool doContentsNeedCaching() const;
    virtual void setAsValueOverrideSource();

    /// Whether the two have the same path and tag.
    virtual bool isWithinScope(const Resource& resource) const;
    virtual std::vector<Resource> getResolvedResources(const rz::zero::Model& model) const;

    /// A new element of the model; empty if the registry of older adapters does not allow the kind.
    virtual ResourceKind getResourceKind(const rz::zero::Model& model) const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<Resource>("8ffeed92-dcbf-32e8-b832-f93b9bd93bc9",
            operation<&Impl::setInGenericFormat>("setInGenericFormat", "value"),
            operation<&Impl::getInNativeFormat>("getInNativeFormat"),
            operation<&Impl::getInGenericFormat>("getInGenericFormat"),
            operation<&Impl::isFile>("isFile"),
            operation<&Impl::isFolder>("isFolder"),
            operation<&Impl::isResolved>("isResolved"),
            operation<&Impl::isValueOverrideSource>("isValueOverrideSource"),
            operation<&Impl::doContentsNeedCaching>("doContentsNeedCaching"),
            operation<&Impl::setAsValueOverrideSource>("setAsValueOverrideSource"),
            operation<&Impl::isWithinScope>("isWithinScope", "resource"),
            operation<&Impl::getResolvedResources>("getResolvedResources", "_model"),
            operation<&Impl::getResourceKind>("getResourceKind", "_model"),
            operation<&createResourceFromURI>("createResourceFromURI", "uri", "_model"),
            operation<&toGenericForm>("toGenericForm", "value"),
            operation<&toNativeForm>("toNativeForm", "uri"),
            operation<&removeTag>("removeTag", "uri"),
            operation<&extractTag>("extractTag", "uri"),
            operation<&getFileNameWithExtension>("getFileNameWithExtension", "uri"),
            operation<&getExtension>("getExtension", "uri"));
        // clang-format on
    }
};

} // namespace kxid::broker
