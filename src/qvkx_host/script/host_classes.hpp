#pragma once

#include <span>
#include <string_view>

// Internal to the host: the script classes that it brings itself.

namespace brel {
class COSPackage;
}

namespace qvkx::host {

struct HostPackage {
    std::string_view name;
    void (*initialize)(brel::COSPackage&);
};

std::span<const HostPackage> hostPackages() noexcept;

} // namespace qvkx::host
