#pragma once

#include <qvkx_host/script/class.hpp>

namespace brel {

/// A named group of classes. It is filled when it is first needed, and each class is defined when that is.
/// Packages are never destroyed, and any thread may use them.
class COSPackage {
public:
    using Initializer = std::function<void(COSPackage&)>;
    using Definer = std::function<qvkx::host::ClassDefinition()>;

    /// Makes the package known by its dotted name, with empty parents where there are none yet.
    /// `initializePackage` adds its classes; a package that exists already keeps those it has.
    static void addPackage(std::string_view name, Initializer initializePackage = {});

    /// Null if there is none. The package with the empty name holds the classes that have no other.
    static COSPackage* getPackage(std::string_view name);

    /// Adds a class under its short name, unless the package has it. A definer that throws is asked again.
    void addClass(std::string shortName, Definer define);

    /// By short name; null if there is none.
    const COSClass* getClass(std::string_view shortName);

    /// The short names, in the order in which they were added.
    std::vector<std::string> classNames() const;

private:
    friend const COSClass& qvkx::host::defineClass(qvkx::host::ClassDefinition);
    struct Entry;
    struct Registry;

    /// Defines the class at once, in place of any earlier one.
    static const COSClass& define(qvkx::host::ClassDefinition definition);
    Entry* find(std::string_view shortName) const;

    std::vector<Initializer> m_pending; ///< not run yet
    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace brel
