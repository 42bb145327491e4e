#include <qvkx_host/script/marshaler.hpp>

#include <qvkx_host/model/collections/primitive_collection.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/values/container_array.hpp>

namespace rz::zero::qi {

using namespace qvkx::host;

bool ValueMarshaler::isCorrectType(const vqArray* array) const {
    return array && m_scriptType.accepts(array);
}

ArrayPtr ValueMarshaler::fromValueVector(const std::vector<Value>& values) const {
    ArrayPtr list = vqCreateCellMatrix(1, values.size());
    for (std::size_t index = 0; index < values.size(); ++index)
        vqSetCell(list.get(), index, scalarToVqArray(values[index]));
    return list;
}

std::vector<Value> ValueMarshaler::toValueVector(const vqArray* array) const {
    if (vqIsClass(array, vqClassID::String) && !isCorrectType(array))
        return toValueVector(createTextList(extractTextList(array)).get());
    if (!vqIsClass(array, vqClassID::Cell))
        return {fromVqArray(array)};
    std::vector<Value> values;
    for (std::size_t index = 0; index < vqGetNumberOfElements(array); ++index)
        values.push_back(fromVqArray(vqGetCell(array, index)));
    return values;
}

ArrayPtr ValueMarshaler::fromCollection(const AbstractPrimitiveCollection& collection) const {
    return fromValueVector(collection.getAllValues());
}

Value ValueMarshaler::fromVqArray(const vqArray* array) const {
    if (!isCorrectType(array))
        reportIncompatible();
    Value value = scalarFromVqArray(array);
    return value.getKind() == MultiplicityKind::Absent ? Value({m_type, MultiplicityKind::Single}) : value;
}

void ValueMarshaler::reportIncompatible() const {
    reportException(rz0::messages::CannotCastIncompatibleTypes(getScriptClassName()));
}

} // namespace rz::zero::qi
