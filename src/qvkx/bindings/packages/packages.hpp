#pragma once

#include <string_view>

// The library's script packages. The host initialises each when it first needs it, and the package then adds
// the script class of each of its types, in the order of the metamodel.

namespace brel {
class COSPackage;
}

struct kx_data_adapterPackage {
    static constexpr std::string_view name = "kx.data.adapter";
    static void initializePackage(brel::COSPackage& package);
};

struct kxidPackage {
    static constexpr std::string_view name = "kxid";
    static void initializePackage(brel::COSPackage& package);
};

struct kxid_brokerPackage {
    static constexpr std::string_view name = "kxid.broker";
    static void initializePackage(brel::COSPackage& package);
};
