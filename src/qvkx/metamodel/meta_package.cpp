/*
 * Weaves five package records into one metamodel and keeps the resulting handles in a single
 * shared instance. `initialize` gathers the records and passes them on with the table of fixed
 * identifiers. Class lookups make sure that the instance exists, then ask the host's registry.
 */
#include <qvkx/metamodel/meta_package.hpp>

#include <qvkx/metamodel/packages.hpp>
#include <qvkx/metamodel/weaving/weaver.hpp>

#include <qvkx_host/model/handle.hpp>

namespace {

// The identifiers that peers know already. Every other member's is derived from its kind and name.
constexpr qvkx::weaving::FixedIdentifier fixedIdentifiers[] = {
    {"property kx.data.adapter.AdapterCacheV2.CPPCache", "0b6a2690-5e67-32e8-a3ff-9932d43cf9ed"},
    {"property kx.data.adapter.CPPAdapterV2Entry.AdapterName", "8b3f613e-ed96-32c0-8ef8-7e4ef34f85e9"},
    {"property kxid.DiscoveredEntity.EntKind", "7c4d978c-28c4-3851-b916-02eb2102fddb"},
    {"property kxid.broker.DynamicEnumLiterals.RestrictToAllowedLiterals",
     "dab97c91-2734-3c3c-8496-7237cab5d5bd"},
    {"operation kx.data.adapter.Adapter.getName", "7264ab3c-b7e0-30ae-a057-57e47678f56f"},
    {"operation kx.data.adapter.AdapterManagerV2.getData", "b70a849c-e748-365e-8784-7ce3f891d77a"},
    {"operation kxid.EntityObjectUtils.getOpaqueObject", "f23baf13-c421-3bbb-ac42-fe1c7a738c81"},
    {"operation kxid.broker.URIOperations.getResolvedURIs", "64fc643b-0ab8-34aa-9045-ff6ccac489c6"},
    {"argument kx.data.adapter.Adapter.isReadable.source", "498a5d92-7017-3731-90bd-e0955b5b6645"},
    {"argument kx.data.adapter.AdapterManagerV2.openSource.observer", "98e85a72-db79-351b-92b4-ab807c1b8148"},
    {"literal kx.data.adapter.AdapterDiagnostic.NoDiagnostic", "ee63659e-846a-3799-bd3f-3397fa6b1b47"},
    {"literal kx.data.adapter.ChangeType.Create", "3c9ed875-839a-30a6-ada7-2bb218574b00"},
};

// Initializing this reference calls `getInstance`, so building does not wait for a first caller.
// The identifier table is `constexpr` and therefore ready by then.
[[maybe_unused]] const auto& builtWhileLoading = MetaPackageKx_data_adapter::getInstance();

} // namespace

// The static is initialized once, on the first call. The object is never deleted, so references to
// it stay good even while other statics are destroyed at exit.
const MetaPackageKx_data_adapter& MetaPackageKx_data_adapter::getInstance() {
    static const auto& instance = *new MetaPackageKx_data_adapter;
    return instance;
}

const rz::zero::meta::Class& MetaPackageKx_data_adapter::getClass(const std::type_info& handleType) {
    // Called only for its effect: the metamodel must be built before the registry is asked about
    // its classes.
    getInstance();
    return rz::zero::meta::internal::getClassFromMetaRegistry(handleType);
}

void MetaPackageKx_data_adapter::initialize() {
    using namespace qvkx::weaving;
    // Each package follows the one that encloses it: `kx`, `kx.data`, then `kx.data.adapter`, and
    // `kxid` before `kxid.broker`.
    const PackageRecord packages[] = {
        {.name = "kx"}, {.name = "kx.data"}, adapterPackage(), entityPackage(), brokerPackage()};
    m_handles = weave({.uuid = "afdb7051-1b0c-3fe0-9f08-8e3eba4aaf96",
                       .uri = "http://schema.qvkx.example/rz0/kx_data_adapter/Y1904c",
                       .packages = packages,
                       .fixedIdentifiers = fixedIdentifiers});
}
