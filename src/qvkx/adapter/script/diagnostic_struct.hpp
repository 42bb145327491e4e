#pragma once

#include <qvkx/model/kx/data/adapter/enumerations.hpp>

#include <qvkx_host/values/fwd.hpp>

#include <string>

namespace qvkx {

class ScriptReply;

/// How a call of a script adapter or of a value source went. Scripts get it, and give it back, as a 1-by-1
/// structure with the fields "AdapterDiagnostic" and "DiagnosticMessage".
struct DiagnosticStruct {
    kx::data::adapter::AdapterDiagnostic diagnostic = kx::data::adapter::AdapterDiagnostic::NoDiagnostic;
    std::u16string message = {};
};

/// Needs the script class of the enumeration, which `PKInitialize_kx_data_adapter` registers.
host::ArrayPtr makeDiagnosticStruct(const DiagnosticStruct& content = {});

/// An "AdapterDiagnostic" that is empty or the number 0 means `NoDiagnostic`. Any other value that is not of
/// the enumeration is an attempt to report something, and so means `GenericFailure`. An output
/// that is not such a structure raises `WrongScriptOutput` or `MissingScriptOutput`.
DiagnosticStruct readDiagnosticStruct(const ScriptReply& reply, std::size_t output);

} // namespace qvkx
