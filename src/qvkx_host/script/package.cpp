#include <qvkx_host/script/package.hpp>

#include <qvkx_host/script/internal/host_classes.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/support/internal/process_wide.hpp>

#include <map>
#include <utility>

using namespace qvkx::host;

namespace brel {

struct COSPackage::Entry {
    std::string name;
    Definer define = {}; ///< taken out while it runs
    const COSClass* defined = nullptr;
};

struct COSPackage::Registry {
    /// Recursive, since a definition looks up other classes.
    using Locked = ProcessWide<Registry, std::recursive_mutex>;

    Registry() {
        for (const auto& [name, initialize] : hostPackages())
            add(name).m_pending.emplace_back(initialize);
    }

    COSPackage& add(std::string_view name) {
        if (!name.empty())
            add(splitQualifiedName(name).first);
        return packages[std::string(name)];
    }

    const COSClass& keep(ClassDefinition definition) {
        std::unique_ptr<COSClass> made(new COSClass(std::move(definition)));
        return *classes.emplace_back(std::move(made));
    }

    std::map<std::string, COSPackage, std::less<>> packages;
    std::vector<std::unique_ptr<COSClass>> classes; ///< the replaced ones too: arrays may still refer to them
};

void COSPackage::addPackage(std::string_view name, Initializer initializePackage) {
    const Registry::Locked registry;
    COSPackage& package = registry->add(name);
    if (initializePackage)
        package.m_pending.push_back(std::move(initializePackage));
}

COSPackage* COSPackage::getPackage(std::string_view name) {
    const Registry::Locked registry;
    const auto found = registry->packages.find(name);
    if (found == registry->packages.end())
        return nullptr;

    // Taken out first, since an initializer may look up what it has added.
    COSPackage& package = found->second;
    auto pending = std::exchange(package.m_pending, {});
    try {
        for (const Initializer& initialize : pending)
            initialize(package);
    } catch (...) {
        package.m_pending = std::move(pending);
        throw;
    }
    return &package;
}

COSPackage::Entry* COSPackage::find(std::string_view shortName) const {
    for (const auto& entry : m_entries)
        if (entry->name == shortName)
            return entry.get();
    return nullptr;
}

void COSPackage::addClass(std::string shortName, Definer define) {
    const Registry::Locked lock;
    if (!find(shortName))
        m_entries.push_back(std::make_unique<Entry>(Entry{std::move(shortName), std::move(define)}));
}

const COSClass* COSPackage::getClass(std::string_view shortName) {
    const Registry::Locked registry;
    Entry* entry = find(shortName);
    if (!entry || entry->defined)
        return entry ? entry->defined : nullptr;

    Definer define = std::exchange(entry->define, nullptr);
    if (!define)
        rz::zero::reportException(PELKOR::classes::CircularDefinition(shortName));
    try {
        return entry->defined = &registry->keep(define());
    } catch (...) {
        entry->define = std::move(define);
        throw;
    }
}

const COSClass& COSPackage::define(ClassDefinition definition) {
    const Registry::Locked registry;
    const COSClass& defined = registry->keep(std::move(definition));
    const auto [packageName, shortName] = splitQualifiedName(defined.name());
    COSPackage& package = registry->add(packageName);
    package.addClass(std::string(shortName), nullptr);
    return *(package.find(shortName)->defined = &defined);
}

std::vector<std::string> COSPackage::classNames() const {
    const Registry::Locked lock;
    std::vector<std::string> names;
    for (const auto& entry : m_entries)
        names.push_back(entry->name);
    return names;
}

} // namespace brel
