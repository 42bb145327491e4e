#pragma once

#include <qvkx_host/model/hash.hpp>
#include <qvkx_host/model/model_element.hpp>
#include <qvkx_host/values/fwd.hpp>

#include <boost/optional/optional.hpp>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

/// \file
/// How C++ types go into a `Value` and come out again.

namespace rz::zero {

/// Splits a C++ type into how many things it holds, and of which type.
template <class T>
struct ValueShape {
    using Entry = T;
    static constexpr auto kind = MultiplicityKind::Single;
};
template <>
struct ValueShape<const vqArray*> : ValueShape<vqArray*> {};
template <class T>
struct ValueShape<boost::optional<T>> : ValueShape<T> {
    static constexpr auto kind = MultiplicityKind::Absent;
};
template <class T>
struct ValueShape<std::vector<T>> : ValueShape<T> {
    static constexpr auto kind = MultiplicityKind::Sequence;
};
template <class T>
struct ValueShape<std::set<T>> : ValueShape<T> {
    static constexpr auto kind = MultiplicityKind::Set;
};

template <class T>
concept OptionalValue = ValueShape<T>::kind == MultiplicityKind::Absent;
template <class T>
concept ContainerValue = ValueShape<T>::kind >= MultiplicityKind::Sequence;

namespace meta::internal {
/// The primitive type or enumeration registered for a C++ type; raises "NoSuchType" without one.
const Type& getTypeFromMetaRegistry(const std::type_info& nativeType);
} // namespace meta::internal

/// The meta type of single values of a C++ type; raises "NoSuchType" without one. Any thread may ask, and the
/// reference is good for the life of the process.
template <class T>
const meta::Type& metaTypeOf() {
    if constexpr (ElementClass<T>)
        return T::metaClass();
    else
        return meta::internal::lookUpOnce<T>(meta::internal::getTypeFromMetaRegistry);
}

namespace internal {

/// What a value keeps for a `T`. It does not depend on the class of an element, so a value can be read as any
/// base class. An enumeration is widened to 8 bytes.
template <class T>
struct PayloadOf {
    using type = T;
};
template <class T>
using Payload = typename PayloadOf<T>::type;

template <>
struct PayloadOf<const vqArray*> : PayloadOf<vqArray*> {};
template <class T>
    requires std::is_enum_v<T>
struct PayloadOf<T> : PayloadOf<std::uint64_t> {};
template <ElementClass T>
    requires(!std::same_as<T, ModelElement>)
struct PayloadOf<T> : PayloadOf<ModelElement> {};
template <ElementClass T>
struct PayloadOf<std::vector<T>> {
    using type = std::vector<ModelElement>;
};

template <class To, class From>
To repack(From&& from) {
    if constexpr (std::same_as<To, std::remove_cvref_t<From>>)
        return std::forward<From>(from);
    else if constexpr (ElementClass<To>)
        return To::uncheckedCast(from.get());
    else if constexpr (std::is_pointer_v<To>)
        return const_cast<To>(from);
    else if constexpr (ContainerValue<To>) {
        To entries;
        entries.reserve(from.size());
        for (const auto& entry : from)
            entries.push_back(repack<typename To::value_type>(entry));
        return entries;
    } else
        return static_cast<To>(from);
}

/// Zero for a type that has no hash worth the name, such as a workspace pointer.
template <class T>
std::uint64_t hashOf(const T& content) {
    if constexpr (ContainerValue<T>) {
        std::uint64_t seed = 0;
        for (const auto& entry : content)
            seed = qvkx::host::combineHash(seed, hashOf(entry));
        return seed;
    } else if constexpr (ElementClass<T>)
        return content.isEmpty() ? 0 : hashOf(content->getUuid());
    else if constexpr (std::same_as<T, Model>) {
        std::uint64_t firstWord = 0;
        if (const ElementImpl* model = content.ElementHandle::get())
            std::memcpy(&firstWord, &model->getUuid(), sizeof firstWord);
        return firstWord;
    } else if constexpr (std::is_pointer_v<T> || std::same_as<T, boost::uuids::uuid>)
        return services::hashers::RZ0Hasher()(content);
    else if constexpr (std::is_scalar_v<T>)
        return static_cast<std::uint64_t>(content);
    else if constexpr (requires { typename T::traits_type; })
        return std::hash<T>()(content);
    else if constexpr (requires { requires std::same_as<T, std::shared_ptr<typename T::element_type>>; })
        return hashOf(content.get());
    else
        return 0;
}

template <class T>
inline constexpr Value::Functions functionsOf{Value::genericDeleter<T>, Value::genericCloner<T>,
                                              Value::genericComparator<T>, Value::genericHasher<T>, nullptr};
template <ContainerValue T>
inline constexpr Value::Functions functionsOf<T>{Value::genericDeleter<T>, Value::genericCloner<T>,
                                                 Value::genericComparator<T>, Value::genericHasher<T>,
                                                 Value::typeMapperBasedExtractor<T>};

} // namespace internal

template <class T>
Value Value::create(const meta::Type& type, T content) {
    if constexpr (OptionalValue<T>) {
        Value value = content ? create(type, std::move(*content)) : createAbsent(type);
        value.checkCompatible<T>();
        return value;
    } else {
        using Payload = internal::Payload<T>;
        const meta::Type* actualType = &type;
        if constexpr (ElementClass<T>)
            actualType = &typeOf(content, type);
        ValueMeta meta(*actualType, ValueShape<T>::kind);
        if constexpr (ContainerValue<T>)
            meta.setUnmanaged();
        auto* payload = new Payload(internal::repack<Payload>(std::move(content)));
        Value value(std::move(meta), payload, &internal::functionsOf<Payload>);
        value.checkCompatible<T>();
        return value;
    }
}

template <class T>
Value Value::of(T content) {
    return create(metaTypeOf<typename ValueShape<T>::Entry>(), std::move(content));
}

template <class T>
void Value::checkCompatible() const {
    using Entry = typename ValueShape<T>::Entry;
    checkKind(ElementClass<T> ? MultiplicityKind::Absent : ValueShape<T>::kind);
    if constexpr (ElementClass<Entry>)
        checkClass(Entry::metaClass());
    else
        checkNativeType(typeid(Entry));
}

template <class T>
T Value::getValue() const {
    checkCompatible<T>();
    if (!m_payload)
        return T{};
    if constexpr (OptionalValue<T>) {
        return getKind() == MultiplicityKind::Single ? T(getValue<typename T::value_type>()) : T();
    } else {
        const auto& payload = *static_cast<const internal::Payload<T>*>(m_payload);
        // A value is typed by whoever made it, but its elements are about to be taken at their word.
        if constexpr (ElementClass<T>)
            checkElement(payload, T::metaClass());
        else if constexpr (ElementClass<typename ValueShape<T>::Entry>)
            for (const ModelElement& element : payload)
                checkElement(element, T::value_type::metaClass());
        return internal::repack<T>(payload);
    }
}

template <class T>
void Value::genericDeleter(void* payload) {
    delete static_cast<T*>(payload);
}

template <class T>
void* Value::genericCloner(void* payload) {
    return payload ? new T(*static_cast<T*>(payload)) : nullptr;
}

template <class T>
bool Value::genericComparator(void* left, void* right) {
    return left && right ? *static_cast<T*>(left) == *static_cast<T*>(right) : left == right;
}

template <class T>
std::uint64_t Value::genericHasher(void* payload) {
    return internal::hashOf(*static_cast<T*>(payload));
}

template <class Container>
std::vector<Value> Value::typeMapperBasedExtractor(const Value& value) {
    std::vector<Value> entries;
    if (const auto* container = static_cast<const Container*>(value.m_payload)) {
        entries.reserve(container->size());
        for (const auto& entry : *container)
            entries.push_back(create<typename Container::value_type>(value.getType(), entry));
    }
    return entries;
}

} // namespace rz::zero
