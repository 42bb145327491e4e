/*
 * Creates, reads and changes cell and structure arrays. Both keep counted references to their
 * contents in one flat list, and in a structure array the fields of an element lie next to each
 * other. Setters do their checks first, then call `unshare` so that copies keep the old contents,
 * and only then replace the reference. Unset places all refer to one common empty array.
 */
#include <qvkx_host/values/container_array.hpp>

#include <qvkx_host/values/internal/array_data.hpp>
#include <qvkx_host/values/messages.hpp>
#include <qvkx_host/values/numeric_array.hpp>

#include <algorithm>

using namespace qvkx::host;
using namespace qvkx::host::detail;
using rz::zero::reportException;

namespace {

/// What every unset cell and field holds. Never freed.
const vqArray* unset() {
    // The count that the released owner held is never given back, so references can come and go
    // without freeing the array.
    static const vqArray* const empty = vqCreateNumericMatrix(0, 0, vqClassID::Double).release();
    return empty;
}

ArrayRef contentFor(ArrayPtr value) {
    // `share` takes over the owner's count, whereas the conversion from the plain pointer of
    // `unset` adds one.
    return value ? share(std::move(value)) : unset();
}

ArrayPtr createCells(const Shape& shape) {
    return makeArray({vqClassID::Cell, shape, Cells(shape.count, unset())});
}

const Fields& fieldsOf(const vqArray* array) {
    return std::get<Fields>(dataOf(array, vqClassID::Struct).elements);
}

/// Where a field of an element is among the values of a structure array.
std::size_t positionOf(const vqArray* array, std::size_t index, std::string_view name) {
    // This also rejects null and arrays of another class, before the index and the name are
    // checked.
    const auto& names = fieldsOf(array).names;
    checkIndex(dataOf(array), index);
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        reportException(PELKOR::values::NoSuchField(name));
    // With fields a, b and c, field b of element 2 is at 2 * 3 + 1 = 7.
    return index * names.size() + (found - names.begin());
}

} // namespace

ArrayPtr vqCreateCellArray(const Dimensions& dimensions) {
    return createCells(Shape(dimensions));
}

ArrayPtr vqCreateCellMatrix(std::size_t rows, std::size_t columns) {
    return createCells(Shape(rows, columns));
}

const vqArray* vqGetCell(const vqArray* array, std::size_t index) {
    const auto& data = dataOf(array, vqClassID::Cell);
    checkIndex(data, index);
    return std::get<Cells>(data.elements)[index].get();
}

void vqSetCell(vqArray* array, std::size_t index, ArrayPtr value) {
    checkIndex(dataOf(array, vqClassID::Cell), index);
    std::get<Cells>(unshare(*array).elements)[index] = contentFor(std::move(value));
}

ArrayPtr vqCreateStructArray(const Dimensions& dimensions, std::vector<std::string> fieldNames) {
    // Looks for each name among those before it. In a, b, a the third is found at position 0,
    // which raises the message.
    for (auto name = fieldNames.begin(); name != fieldNames.end(); ++name)
        if (std::find(fieldNames.begin(), name, *name) != name)
            reportException(PELKOR::values::DuplicateField(*name));

    Shape shape(dimensions);
    // The number of elements and the number of fields may each fit while their product does not.
    // Both are read here, before the shape and the names are moved away.
    Cells values(checkedProduct(shape.count, fieldNames.size()), unset());
    return makeArray({vqClassID::Struct, std::move(shape), Fields{std::move(fieldNames), std::move(values)}});
}

std::span<const std::string> vqGetFieldNames(const vqArray* array) {
    return fieldsOf(array).names;
}

bool vqIsField(const vqArray* array, std::string_view name) noexcept {
    // The class test comes first, because `vqGetFieldNames` would raise a message for null or
    // another class.
    return vqIsClass(array, vqClassID::Struct) && std::ranges::count(vqGetFieldNames(array), name) > 0;
}

const vqArray* vqGetField(const vqArray* array, std::size_t index, std::string_view name) {
    return fieldsOf(array).values[positionOf(array, index, name)].get();
}

void vqSetField(vqArray* array, std::size_t index, std::string_view name, ArrayPtr value) {
    // The position stays valid after `unshare`, as a copy of the data has the same layout.
    const auto position = positionOf(array, index, name);
    std::get<Fields>(unshare(*array).elements).values[position] = contentFor(std::move(value));
}
