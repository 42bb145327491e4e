#pragma once

#include <qvkx/collections/primitive_sequence.hpp>
#include <qvkx/collections/primitive_set.hpp>
#include <qvkx/metamodel/weaving/records.hpp>
#include <qvkx/metamodel/weaving/serializers.hpp>
#include <qvkx/model/pattern/type_list.hpp>

// The records of primitive types and enumerations.

namespace qvkx::weaving {

template <class Serializer>
std::unique_ptr<meta::PropertySerializer> createSerializer(const meta::Type& type) {
    return std::make_unique<Serializer>(type);
}

/// A type whose values live only in memory, and so are never written out.
template <class T>
PrimitiveTypeRecord transientPrimitive(std::string_view name, std::string_view codeName,
                                       std::string_view uuid) {
    using Serializer = meta::TransientOnlyPropertySerializer<T>;
    return {name, codeName, uuid, typeid(T), {{"", createSerializer<Serializer>}}};
}

template <Enumeration E>
std::unique_ptr<rz::zero::AbstractOwnedCollection> createEnumCollection(const rz::zero::ModelElement& owner,
                                                                        const meta::Property& property) {
    if (property->isOrdered())
        return std::make_unique<rz::zero::PrimitiveSequence<E>>(owner.get(), property);
    return std::make_unique<rz::zero::PrimitiveSet<E>>(owner.get(), property);
}

template <Enumeration... E>
std::vector<EnumerationRecord> enumerationRecords(TypeList<E...>) {
    return {{typeid(E),
             descriptionOf(E()),
             createEnumCollection<E>,
             {{"", createSerializer<meta::EnumPropertySerializerAsName<E>>},
              {"ID", createSerializer<meta::EnumPropertySerializerAsValue<E>>},
              {"PublicID", createSerializer<meta::EnumPropertySerializerAsPublicId<E>>}}}...};
}

} // namespace qvkx::weaving
