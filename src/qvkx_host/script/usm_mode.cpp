#include <qvkx_host/script/usm_mode.hpp>

#include <atomic>

namespace {
constinit std::atomic<bool> usmMode = false;
}

bool omGetBrelUsingUSM() noexcept {
    return usmMode;
}

void omSetBrelUsingUSM(bool usingUSM) noexcept {
    usmMode = usingUSM;
}
