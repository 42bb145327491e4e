#pragma once

#include <qvkx/model/kx/data/adapter/adapter.hpp>
#include <qvkx/model/kx/data/adapter/adapter_error.hpp>

/// How `AdapterManagerV2` serves a source on which no compiled adapter is open: an older adapter's entities
/// become variables, and back. What the adapter throws passes through.
namespace qvkx::fallback {

using kx::data::adapter::Adapter;
using kx::data::adapter::AdapterError;

/// The older adapter that is named as the section and can read the source, or write it; empty if none is.
Adapter findReader(const std::u16string& source, const std::u16string& section);
Adapter findWriter(const std::u16string& source, const std::u16string& section);

/// Empties the workspace, and fills it unless the adapter reports a failure.
void read(const Adapter& adapter, const std::u16string& source, inWorkSpace_tag& workspace,
          const AdapterError& error);

/// Hands every variable to the adapter's `save`: a single element as it is, and any other value in an
/// `Opaque`. A variable whose element has died raises "InvalidValue", and then nothing is saved.
void write(const Adapter& adapter, const std::u16string& source, const inWorkSpace_tag& workspace,
           const AdapterError& error);

} // namespace qvkx::fallback
