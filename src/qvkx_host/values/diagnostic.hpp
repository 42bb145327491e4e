#pragma once

#include <qvkx_host/support/message.hpp>
#include <qvkx_host/values/fwd.hpp>

#include <cstddef>
#include <string>

/// \file
/// A diagnostic is a list of messages for the user; null is the empty list. Put one that comes as a plain
/// `kxsvDiagnostic` in a `qvkx::host::DiagnosticPtr`. It is not synchronised.

/// A diagnostic of one item.
qvkx::host::DiagnosticPtr kxsvCreateDiagnostic(const resource_core::BaseMsgID& message);

/// Appends the items of the second diagnostic to the first. While the first is null, the second takes its
/// place.
void kxsvConcatenateDiagnosticsNoCheck(qvkx::host::DiagnosticPtr& first, qvkx::host::DiagnosticPtr second);

std::size_t kxsvGetNumItemsInDiagnostic(const kxsvDiagnosticImpl* diagnostic) noexcept;

/// Valid until the diagnostic is changed or freed. Raises `PELKOR::values::IndexOutOfBounds`.
const resource_core::BaseMsgID& kxsvGetDiagnosticItem(const kxsvDiagnosticImpl* diagnostic,
                                                      std::size_t index);

/// The texts of the items in UTF-8, with a line break between each two.
std::string kxsvGetDiagnosticText(const kxsvDiagnosticImpl* diagnostic);
