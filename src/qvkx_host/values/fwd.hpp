#pragma once

#include <memory>

/// \file
/// The host's values by name only, for headers that just pass them on.

struct vqArray_tag;
using vqArray = vqArray_tag;

struct inWorkSpace_tag;

struct kxsvDiagnosticImpl;
/// Null means "no diagnostic".
using kxsvDiagnostic = kxsvDiagnosticImpl*;

/// Frees an array. Null is allowed.
void vqDestroyArray(vqArray* array) noexcept;

/// Frees a diagnostic. Null is allowed.
void kxsvDestroyDiagnostic(kxsvDiagnostic diagnostic) noexcept;

struct TVqArrayDeleter {
    void operator()(vqArray* array) const noexcept { vqDestroyArray(array); }
};

namespace qvkx::host {

struct DiagnosticDeleter {
    void operator()(kxsvDiagnostic diagnostic) const noexcept { kxsvDestroyDiagnostic(diagnostic); }
};

/// The sole owners of an array and of a diagnostic.
using ArrayPtr = std::unique_ptr<vqArray, TVqArrayDeleter>;
using DiagnosticPtr = std::unique_ptr<kxsvDiagnosticImpl, DiagnosticDeleter>;

} // namespace qvkx::host

/// A copy in constant time; null for null. The two share their data until one of them is changed.
qvkx::host::ArrayPtr vqCreateSharedDataCopy(const vqArray* array);
