#pragma once

/// \file
/// What a host calls after it has loaded the library. Loading alone builds the metamodel, which is all that
/// compiled callers and compiled adapters need.

extern "C" {

/// Registers the script packages "kx.data.adapter", "kxid" and "kxid.broker", which script adapters and value
/// sources need too, and a shutdown object that closes the open sources. Only the first call that succeeds
/// does anything, unless the class system is in its USM mode. Any thread may call it.
void PKInitialize_kx_data_adapter();

/// Does nothing: the script classes stay registered.
void PKTerminate_kx_data_adapter();
}
