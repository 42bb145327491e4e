/*
 * Provides the storage operations on which the array kinds are built: class facts, shapes,
 * creation, checks and copy on write. A `Shape` brings its extents into one standard form and
 * counts the elements, and `makeArray` wraps finished data in a handle. Code that changes an array
 * validates it with `dataOf` and the checks, then writes through `unshare`.
 */
#include <qvkx_host/values/internal/array_data.hpp>

#include <qvkx_host/values/messages.hpp>

#include <algorithm>
#include <array>
#include <numeric>

using rz::zero::reportException;

namespace qvkx::host::detail {
namespace {

struct ClassFacts {
    vqClassID id;
    std::string_view name;
    std::size_t elementSize;
};

constexpr ClassFacts classes[] = {
    {vqClassID::Double, "double", 8}, {vqClassID::Char, "char", 2},     {vqClassID::Logical, "logical", 1},
    {vqClassID::Int32, "int32", 4},   {vqClassID::Cell, "cell", 0},     {vqClassID::Struct, "struct", 0},
    {vqClassID::String, "string", 0}, {vqClassID::Object, "object", 0}, {vqClassID::Single, "single", 4},
    {vqClassID::Int8, "int8", 1},     {vqClassID::Int16, "int16", 2},   {vqClassID::Int64, "int64", 8},
    {vqClassID::UInt8, "uint8", 1},   {vqClassID::UInt16, "uint16", 2}, {vqClassID::UInt32, "uint32", 4},
    {vqClassID::UInt64, "uint64", 8}};

ClassFacts factsOf(vqClassID classId) {
    const auto* found = std::ranges::find(classes, classId, &ClassFacts::id);
    // A value outside the table gives a name and size 0 instead of a failure.
    return found != std::end(classes) ? *found : ClassFacts{classId, "unknown", 0};
}

} // namespace

std::string_view nameOf(vqClassID classId) {
    return factsOf(classId).name;
}

std::size_t elementSize(vqClassID classId) {
    return factsOf(classId).elementSize;
}

std::size_t checkedProduct(std::size_t left, std::size_t right) {
    // The signed type sets the limit: a product must fit in `std::ptrdiff_t`, though the factors
    // are unsigned.
    std::ptrdiff_t product = 0;
    if (__builtin_mul_overflow(left, right, &product))
        reportException(PELKOR::values::TooLarge());
    return static_cast<std::size_t>(product);
}

Shape::Shape(std::span<const std::size_t> dimensions) : extents(dimensions.begin(), dimensions.end()) {
    // No extents become 0-by-0, and a single 5 becomes 5-by-1.
    if (extents.size() < 2)
        extents.resize(2, extents.empty() ? 0 : 1);
    // 2-by-3-by-1-by-1 becomes 2-by-3, so equal shapes have equal extents, which `vqIsEqual`
    // depends on.
    while (extents.size() > 2 && extents.back() == 1)
        extents.pop_back();
    // From the back, so that the number of columns is known to fit even when there are no rows.
    count = std::accumulate(extents.rbegin(), extents.rend(), count, checkedProduct);
}

Shape::Shape(std::size_t rows, std::size_t columns) : Shape(std::array{rows, columns}) {}

ArrayPtr makeArray(ArrayData&& data) {
    return ArrayPtr(new vqArray{std::make_shared<ArrayData>(std::move(data))});
}

ArrayRef share(ArrayPtr array) noexcept {
    // The owner's count passes to the reference. Adding another would keep the array from ever
    // being freed.
    return ArrayRef(array.release(), /*add_ref=*/false);
}

const ArrayData& dataOf(const vqArray* array) {
    if (!array)
        reportException(PELKOR::values::NoArray());
    return *array->data;
}

const ArrayData& dataOf(const vqArray* array, vqClassID classId) {
    const auto& data = dataOf(array);
    if (data.classId != classId)
        reportException(PELKOR::values::WrongClass(nameOf(classId), vqGetClassName(array)));
    return data;
}

ArrayData& unshare(vqArray& array) {
    // A count of 1 cannot grow meanwhile, since a new copy would have to be made from this very
    // array, which nobody else may read during a change. Copying the data of a container copies
    // only the references to its contents. Pointers and spans taken earlier may still refer to the
    // old data.
    if (array.data.use_count() > 1)
        array.data = std::make_shared<ArrayData>(*array.data);
    else // a copy that another thread has just freed was read before we write
        std::atomic_thread_fence(std::memory_order_acquire);
    return *array.data;
}

void checkIndex(const ArrayData& data, std::size_t index) {
    // An empty array has a count of 0 and so refuses every index.
    if (index >= data.shape.count)
        reportException(PELKOR::values::IndexOutOfBounds(index, data.shape.count));
}

void checkCount(const Shape& shape, std::size_t count) {
    if (count != shape.count)
        reportException(PELKOR::values::SizeMismatch(shape.count, count));
}

} // namespace qvkx::host::detail
