#include <qvkx_host/script/package.hpp>

#include <qvkx_host/script/host_classes.hpp>
#include <qvkx_host/script/messages.hpp>

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

using namespace qvkx::host;

namespace brel {

struct COSPackage::Entry {
    std::string name;
    Definer define = {}; ///< taken out while it runs
    const COSClass* defined = nullptr;
};

struct COSPackage::Registry {
    static Registry& instance() {
        static auto* registry = new Registry;
        return *registry;
    }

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

    std::recursive_mutex mutex; ///< recursive, since a definition looks up other classes
    std::map<std::string, COSPackage, std::less<>> packages;
    std::vector<std::unique_ptr<COSClass>> classes; ///< the replaced ones too: arrays may still refer to them
};

void COSPackage::addPackage(std::string_view name, Initializer initializePackage) {
    Registry& registry = Registry::instance();
    const std::scoped_lock lock(registry.mutex);
    COSPackage& package = registry.add(name);
    if (initializePackage)
        package.m_pending.push_back(std::move(initializePackage));
}

COSPackage* COSPackage::getPackage(std::string_view name) {
    Registry& registry = Registry::instance();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.packages.find(name);
    if (found == registry.packages.end())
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
    const std::scoped_lock lock(Registry::instance().mutex);
    if (!find(shortName))
        m_entries.push_back(std::make_unique<Entry>(std::move(shortName), std::move(define)));
}

const COSClass* COSPackage::getClass(std::string_view shortName) {
    Registry& registry = Registry::instance();
    const std::scoped_lock lock(registry.mutex);
    Entry* entry = find(shortName);
    if (!entry || entry->defined)
        return entry ? entry->defined : nullptr;

    Definer define = std::exchange(entry->define, nullptr);
    if (!define)
        rz::zero::reportException(PELKOR::classes::CircularDefinition(shortName));
    try {
        return entry->defined = &registry.keep(define());
    } catch (...) {
        entry->define = std::move(define);
        throw;
    }
}

const COSClass& COSPackage::define(ClassDefinition definition) {
    Registry& registry = Registry::instance();
    const std::scoped_lock lock(registry.mutex);
    const COSClass& defined = registry.keep(std::move(definition));
    const auto [packageName, shortName] = splitQualifiedName(defined.name());
    COSPackage& package = registry.add(packageName);
    package.addClass(std::string(shortName), nullptr);
    return *(package.find(shortName)->defined = &defined);
}

std::vector<std::string> COSPackage::classNames() const {
    const std::scoped_lock lock(Registry::instance().mutex);
    std::vector<std::string> names;
    for (const auto& entry : m_entries)
        names.push_back(entry->name);
    return names;
}

std::vector<std::string> COSPackage::visibleClassNames() {
    std::vector<std::string> names = classNames();
    std::erase_if(names, [this](const std::string& name) { return getClass(name)->definition().hidden; });
    return names;
}

} // namespace brel

namespace {
constinit std::atomic<bool> usmMode = false;
}

bool omGetBrelUsingUSM() noexcept {
    return usmMode;
}

void omSetBrelUsingUSM(bool usingUSM) noexcept {
    usmMode = usingUSM;
}

std::pair<std::string_view, std::string_view> qvkx::host::splitQualifiedName(std::string_view name) noexcept {
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos)
        return {{}, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}
