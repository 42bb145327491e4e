#include <qvkx_host/values/object_array.hpp>

#include <qvkx_host/values/internal/array_data.hpp>
#include <qvkx_host/values/messages.hpp>
#include <qvkx_host/values/numeric_array.hpp>

#include <algorithm>

using namespace qvkx::host;
using namespace qvkx::host::detail;
using brel::COSInterfacePtr;
using rz::zero::reportException;

ObjectClass::ObjectClass(std::string name, std::vector<const ObjectClass*> superclasses)
    : m_name(std::move(name)), m_superclasses(std::move(superclasses)) {}

bool ObjectClass::isA(std::string_view className) const noexcept {
    return m_name == className ||
           std::ranges::any_of(m_superclasses, [&](const ObjectClass* base) { return base->isA(className); });
}

namespace {

/// The slot of one element in an array of references.
const COSInterfacePtr& slotAt(const vqArray* array, std::size_t index) {
    const auto& data = dataOf(array, vqClassID::Object);
    checkIndex(data, index);
    const auto* objects = std::get_if<Objects>(&data.elements);
    if (!objects)
        reportException(PELKOR::values::NoObject(index, data.objectClass->name()));
    return (*objects)[index];
}

bool allAre(const vqArray* array, const ObjectClass& objectClass) {
    for (std::size_t index = 0; index < vqGetNumberOfElements(array); ++index)
        if (!omGetArrayElement(array, index)->objectClass().isA(objectClass.name()))
            return false;
    return true;
}

/// Moves `common` down to the most derived class, among the candidate and its ancestors, that fits every
/// element.
void narrow(const ObjectClass*& common, const ObjectClass& candidate, const vqArray* array) {
    if (!candidate.isA(common->name()))
        return;
    if (allAre(array, candidate))
        common = &candidate;
    else
        for (const ObjectClass* base : candidate.superclasses())
            narrow(common, *base, array);
}

} // namespace

bool omIsBREL(const vqArray* array) noexcept {
    return vqIsClass(array, vqClassID::Object);
}

const ObjectClass& omGetClass(const vqArray* array) {
    return *dataOf(array, vqClassID::Object).objectClass;
}

ArrayPtr omCreateBRELEmpty(const ObjectClass& objectClass) {
    return omCreateBRELMatrix(0, 0, objectClass);
}

ArrayPtr omCreateBRELScalar(COSInterfacePtr object) {
    if (!object)
        reportException(PELKOR::values::NoObject(0, nameOf(vqClassID::Object)));
    auto array = omCreateBRELMatrix(1, 1, object->objectClass());
    omSetArrayElement(array.get(), 0, std::move(object));
    return array;
}

ArrayPtr omCreateBRELMatrix(std::size_t rows, std::size_t columns, const ObjectClass& objectClass) {
    const Shape shape(rows, columns);
    return makeArray({vqClassID::Object, shape, Objects(shape.count), &objectClass});
}

COSInterfacePtr omGetArrayElement(const vqArray* array, std::size_t index) {
    const auto& object = slotAt(array, index);
    if (!object)
        reportException(PELKOR::values::NoObject(index, vqGetClassName(array)));
    return object;
}

brel::COSInterface* omFindArrayElement(const vqArray* array, std::size_t index) noexcept {
    const auto* objects = array ? std::get_if<Objects>(&array->data->elements) : nullptr;
    return objects && index < objects->size() ? (*objects)[index].get() : nullptr;
}

void omSetArrayElement(vqArray* array, std::size_t index, COSInterfacePtr object) {
    slotAt(array, index); // for its checks
    const auto arrayClass = vqGetClassName(array);
    if (!object)
        reportException(PELKOR::values::NoObject(index, arrayClass));
    if (!object->objectClass().isA(arrayClass))
        reportException(PELKOR::values::WrongObjectClass(object->objectClass().name(), arrayClass));
    std::get<Objects>(unshare(*array).elements)[index] = std::move(object);
}

void omSetClassOfHeterogeneousArray(vqArray* array) {
    const ObjectClass* common = &omGetClass(array);
    if (vqIsEmpty(array))
        return;
    narrow(common, omGetArrayElement(array, 0)->objectClass(), array);
    unshare(*array).objectClass = common;
}

ArrayPtr omCreateBuiltinBasedArrayFromUnderlyingArray(const ObjectClass& objectClass,
                                                      const vqArray* underlying) {
    if (!vqIsNumeric(underlying))
        reportException(PELKOR::values::WrongClass("numeric", vqGetClassName(underlying)));
    return makeArray({vqClassID::Object, dataOf(underlying).shape,
                      Underlying{share(vqCreateSharedDataCopy(underlying))}, &objectClass});
}

const vqArray* omGetUnderlyingArray(const vqArray* array) noexcept {
    const auto* underlying = array ? std::get_if<Underlying>(&array->data->elements) : nullptr;
    return underlying ? underlying->array.get() : nullptr;
}
