#pragma once

#include <qvkx_host/model/transaction.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace rz::zero::meta {

class AbstractMetaPackage;

/// A node in the tree of packages, types and members. Meta elements live in the meta registry's model, which
/// is frozen except while a metamodel is built. After that any thread may read them, and every setter raises
/// "ModelFrozen". While its build runs, an element that the build made changes without undo, since it dies
/// with the build should that fail.
class NamedElement::Impl : public ModelElement::Impl {
public:
    const std::u16string& getName() const noexcept { return m_name; }
    void setName(std::u16string name) { change(m_name, std::move(name)); }

    /// The names from the root down, joined with dots. A root package has no name.
    std::u16string getQualifiedName() const;

    /// Left out of the listings of scripts, which can use it all the same.
    bool isBrelHidden() const noexcept { return m_hidden; }
    void setIsBrelHidden(bool hidden) { change(m_hidden, hidden); }

    const NamedElement& getOwner() const noexcept { return m_owner; }

    /// What this element owns, in the order in which it came.
    template <class Member = NamedElement>
    std::vector<Member> getMembers() const {
        std::vector<Member> members;
        for (const NamedElement& candidate : m_members)
            if (Member member = Member::cast(candidate))
                members.push_back(std::move(member));
        return members;
    }

    /// Empty if there is none.
    template <class Member>
    Member findMember(std::u16string_view name) const {
        for (const NamedElement& candidate : m_members)
            if (candidate->m_name == name)
                if (Member member = Member::cast(candidate))
                    return member;
        return {};
    }

protected:
    template <class T>
    void change(T& member, std::type_identity_t<T> value) {
        if (m_unfinished) {
            checkAlive();
            member = std::move(value);
            return;
        }
        Transaction transaction = beginChange();
        if (value != member)
            store(member, std::move(value));
        transaction.commit();
    }

    template <class T>
    void append(std::vector<T>& list, std::type_identity_t<T> entry) {
        if (m_unfinished) {
            checkAlive();
            list.push_back(std::move(entry));
            return;
        }
        Transaction transaction = beginChange();
        list.push_back(std::move(entry));
        recordUndo([&list] { list.pop_back(); });
        transaction.commit();
    }

    /// An element gets its owner once, and is destroyed with it. A second owner raises "InvalidValue".
    void setOwner(const NamedElement& owner);

    void doDestroy() override;
    void basicDisassociateAll() override;

private:
    friend class AbstractMetaPackage;

    void appendQualifiedName(std::u16string& name) const;

    std::u16string m_name;
    NamedElement m_owner;
    std::vector<NamedElement> m_members;
    bool m_hidden = false;
    bool m_unfinished = false; ///< made by the build that is running
};

/// Holds types and other packages. A root package is registered under its URI.
class Package::Impl final : public NamedElement::Impl {
public:
    const Class& getMetaClass() const override { return Package::metaClass(); }

    const std::u16string& getUri() const noexcept { return m_uri; }
    void setUri(std::u16string uri) { change(m_uri, std::move(uri)); }

    const std::vector<std::u16string>& getImportedPackageURIs() const noexcept { return m_imports; }
    void setImportedPackageURIs(std::vector<std::u16string> uris) { change(m_imports, std::move(uris)); }

    void setParentPackage(const Package& parent) { setOwner(parent); }

private:
    std::u16string m_uri;
    std::vector<std::u16string> m_imports;
};

} // namespace rz::zero::meta
