#include <qvkx_host/values/numeric_array.hpp>

#include <qvkx_host/values/internal/array_data.hpp>
#include <qvkx_host/values/messages.hpp>

using namespace qvkx::host;
using namespace qvkx::host::detail;
using rz::zero::reportException;

namespace qvkx::host::detail {

ArrayPtr createFrom(vqClassID classId, std::span<const std::size_t> dimensions, const void* elements,
                    std::size_t count) {
    Shape shape(dimensions);
    checkCount(shape, count);
    const auto* first = static_cast<const std::byte*>(elements);
    return makeArray({classId, std::move(shape), Bytes(first, first + count * elementSize(classId))});
}

const void* elementsOf(const vqArray* array, vqClassID classId) {
    return std::get<Bytes>(dataOf(array, classId).elements).data();
}

const void* elementAt(const vqArray* array, vqClassID classId, std::size_t index) {
    const auto& data = dataOf(array, classId);
    checkIndex(data, index);
    return &std::get<Bytes>(data.elements)[index * elementSize(classId)];
}

void* mutableElementAt(vqArray* array, vqClassID classId, std::size_t index) {
    checkIndex(dataOf(array, classId), index);
    return &std::get<Bytes>(unshare(*array).elements)[index * elementSize(classId)];
}

} // namespace qvkx::host::detail

namespace {

template <class T, class... Others>
double firstAsDouble(const vqArray* array) {
    if (vqGetClassID(array) == classOf<T>)
        return static_cast<double>(vqGetElement<T>(array, 0));
    if constexpr (sizeof...(Others) > 0)
        return firstAsDouble<Others...>(array);
    else
        reportException(PELKOR::values::WrongClass("numeric", vqGetClassName(array)));
}

} // namespace

ArrayPtr vqCreateNumericMatrix(std::size_t rows, std::size_t columns, vqClassID classId) {
    if (elementSize(classId) == 0)
        reportException(PELKOR::values::WrongClass("numeric", nameOf(classId)));
    const Shape shape(rows, columns);
    return makeArray({classId, shape, Bytes(checkedProduct(shape.count, elementSize(classId)))});
}

bool vqIsNumeric(const vqArray* array) noexcept {
    return array && std::holds_alternative<Bytes>(array->data->elements) &&
           !vqIsClass(array, vqClassID::Logical) && !vqIsClass(array, vqClassID::Char);
}

bool vqIsLogicalScalarTrue(const vqArray* array) noexcept {
    return vqIsClass(array, vqClassID::Logical) && vqGetNumberOfElements(array) == 1 &&
           vqGetElement<bool>(array, 0);
}

double vqGetScalar(const vqArray* array) {
    using namespace std;
    return firstAsDouble<double, float, bool, int8_t, int16_t, int32_t, int64_t, uint8_t, uint16_t, uint32_t,
                         uint64_t>(array);
}
