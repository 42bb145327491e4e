/*
 * Counts the references to arrays and answers questions about their class and shape. An array is a
 * small handle with its own reference count, and its data may be shared with other handles. The
 * getters reach the data through `dataOf`, which raises a message for null, while the tests check
 * for null first because they must not throw.
 */
#include <qvkx_host/values/array.hpp>

#include <qvkx_host/values/internal/array_data.hpp>

#include <functional>
#include <numeric>

using namespace qvkx::host;
using namespace qvkx::host::detail;

void intrusive_ptr_add_ref(const vqArray* array) noexcept {
    array->references.fetch_add(1, std::memory_order_relaxed);
}

void intrusive_ptr_release(const vqArray* array) noexcept {
    // The release half publishes this thread's use of the array, and the acquire half lets the
    // last holder see all of it before deleting.
    if (array->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete array;
}

void vqDestroyArray(vqArray* array) noexcept {
    if (array)
        intrusive_ptr_release(array);
}

ArrayPtr vqCreateSharedDataCopy(const vqArray* array) {
    // The new handle starts with a reference count of its own; only the data pointer is copied.
    return ArrayPtr(array ? new vqArray{array->data} : nullptr);
}

vqClassID vqGetClassID(const vqArray* array) {
    return dataOf(array).classId;
}

std::string_view vqGetClassName(const vqArray* array) {
    const auto& data = dataOf(array);
    return data.objectClass ? data.objectClass->name() : nameOf(data.classId);
}

std::span<const std::size_t> vqGetDimensions(const vqArray* array) {
    const auto& extents = dataOf(array).shape.extents;
    return {extents.data(), extents.size()};
}

std::size_t vqGetNumberOfElements(const vqArray* array) {
    return dataOf(array).shape.count;
}

std::size_t vqGetM(const vqArray* array) {
    return vqGetDimensions(array).front();
}

std::size_t vqGetN(const vqArray* array) {
    // A 2-by-3-by-4 array has 12 columns. The product cannot overflow unnoticed, because `Shape`
    // has already checked it.
    const auto columns = vqGetDimensions(array).subspan(1);
    return std::accumulate(columns.begin(), columns.end(), std::size_t{1}, std::multiplies());
}

bool vqIsEmpty(const vqArray* array) noexcept {
    return !array || array->data->shape.count == 0;
}

bool vqIsClass(const vqArray* array, vqClassID classId) noexcept {
    return array && array->data->classId == classId;
}

bool vqIsClass(const vqArray* array, std::string_view className) noexcept {
    return array && vqGetClassName(array) == className;
}

bool vqIsA(const vqArray* array, std::string_view className) noexcept {
    return omIsBREL(array) ? array->data->objectClass->isA(className) : vqIsClass(array, className);
}
