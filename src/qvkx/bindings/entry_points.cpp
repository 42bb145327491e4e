/*
 * Registers the library's script packages and its shutdown object with the host's class system,
 * normally once per process.
 */
#include <qvkx/bindings/entry_points.hpp>

#include <qvkx/adapter/script/discovered_entity_info_class.hpp>
#include <qvkx/bindings/internal/shutdown_object.hpp>
#include <qvkx/bindings/packages/packages.hpp>

#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/script/usm_mode.hpp>

#include <mutex>

namespace {

template <class... Packages>
void registerPackages() {
    (brel::COSPackage::addPackage(Packages::name, Packages::initializePackage), ...);
}

void registerEntityInfoAndShutdown() {
    // Looks up a package by name and dereferences the result, so `registerPackages` has to run
    // before this.
    registerDiscoveredEntityInfoClass(*brel::COSPackage::getPackage(kxidPackage::name));
    ShutdownRegistry::RegisterObject(std::make_unique<kxDataAdapterShutdownObject>());
}

void registerScriptPackages() {
    // The framework's meta classes are made ready before any class of the library's packages needs them.
    brel::COSClass::getClass(qvkx::host::scriptNameOf(rz::zero::meta::Argument::metaClass()));
    registerPackages<kx_data_adapterPackage, kxidPackage, kxid_brokerPackage>();
    registerEntityInfoAndShutdown();
}

} // namespace

void PKInitialize_kx_data_adapter() {
    static std::once_flag registered;
    // In USM mode each call registers everything again. Otherwise `call_once` lets one thread
    // register while others wait, and if that throws, the next call tries again.
    if (omGetBrelUsingUSM())
        registerScriptPackages();
    else
        std::call_once(registered, registerScriptPackages);
}

void PKTerminate_kx_data_adapter() {}
