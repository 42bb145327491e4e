#pragma once

#include <qvkx_host/values/array.hpp>

/// \file
/// Arrays of arrays: cell arrays, and structure arrays, whose elements all have the same named fields. A cell
/// or field that was never set, or was set to null, holds the 0-by-0 "double" array, so no getter returns
/// null. The rules of array.hpp apply.

qvkx::host::ArrayPtr vqCreateCellArray(const qvkx::host::Dimensions& dimensions);
qvkx::host::ArrayPtr vqCreateCellMatrix(std::size_t rows, std::size_t columns);

const vqArray* vqGetCell(const vqArray* array, std::size_t index);
void vqSetCell(vqArray* array, std::size_t index, qvkx::host::ArrayPtr value);

/// The field names must differ.
qvkx::host::ArrayPtr vqCreateStructArray(const qvkx::host::Dimensions& dimensions,
                                         std::vector<std::string> fieldNames);

/// In the order in which they were given.
std::span<const std::string> vqGetFieldNames(const vqArray* array);

/// Whether the array is a structure array that has the field.
bool vqIsField(const vqArray* array, std::string_view name) noexcept;

/// A field that the structure does not have raises `NoSuchField`.
const vqArray* vqGetField(const vqArray* array, std::size_t index, std::string_view name);
void vqSetField(vqArray* array, std::size_t index, std::string_view name, qvkx::host::ArrayPtr value);
