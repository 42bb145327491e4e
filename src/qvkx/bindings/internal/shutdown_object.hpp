#pragma once

#include <qvkx_host/support/shutdown.hpp>

/// Closes the open sources while their adapters can still call the host, and then lets go of the compiled
/// adapters. The older registry and the script classes stay as they are.
class kxDataAdapterShutdownObject final : public ShutdownObject {
public:
    kxDataAdapterShutdownObject() : ShutdownObject("kxdataadaptershutdown") {}

    /// What an adapter's `close` throws passes on once every source is closed and the registry is destroyed.
    void onShutdown() override;
};
