#pragma once

#include <qvkx/framework/enumeration.hpp>

namespace kx::data::adapter {

// clang-format off

/// How a request ended.
QVKX_ENUMERATION(AdapterDiagnostic, "5fe2c91a-b2a1-3745-bb84-ee4c14a84090", Listed,
    NoDiagnostic, GenericFailure, Unsupported, Inaccessible, NoPermission, UnrecognizedFormat, HardError,
    AmbiguousSource);

/// Whether an adapter is compiled or a script class.
QVKX_ENUMERATION(AdapterType, "0f40bd84-e4d9-3112-ba83-02023181b729", Listed,
    CPPAdapter, BRELAdapter);

/// What happened to an item of a source.
QVKX_ENUMERATION(ChangeType, "96e7e68d-dd59-3a6d-9f81-067fb4700702", Hidden,
    Create, Modify, Delete);

// clang-format on

} // namespace kx::data::adapter
