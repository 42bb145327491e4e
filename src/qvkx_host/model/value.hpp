#pragma once

#include <qvkx_host/model/fwd.hpp>

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace rz::zero {

/// How many things a value holds. Not the numbering of a property's `ValueFlags`.
enum class MultiplicityKind : std::int32_t { Absent, Single, Sequence, Set };

/// The type of a value. For a collection it is the type of the entries.
class ValueMeta {
public:
    ValueMeta() = default;
    ValueMeta(meta::Type type, MultiplicityKind kind) noexcept : m_type(std::move(type)), m_kind(kind) {}

    /// Describes the live collection of a property.
    explicit ValueMeta(const meta::Property& property);

    const meta::Type& getType() const noexcept { return m_type; }
    MultiplicityKind getKind() const noexcept { return m_kind; }

    /// False only for a `std::vector` or `std::set`, which no model manages.
    bool isManaged() const noexcept { return m_managed; }
    void setUnmanaged() noexcept { m_managed = false; }

private:
    meta::Type m_type;
    MultiplicityKind m_kind = MultiplicityKind::Absent;
    bool m_managed = true;
};

/// A property value, an argument or a result, as reflection passes it around. It has one of four shapes:
/// absent; single; a `std::vector` or `std::set` of its own; or the live collection of an element, which it
/// must not outlive. A host array is held by pointer, and never copied or freed. Any number of threads
/// may read a value, unless it holds elements or a live collection, which go with their model.
///
/// The member templates are defined in <qvkx_host/model/typed_value.hpp>. All of them that check a type raise
/// "CannotCastIncompatibleTypes".
class Value {
public:
    /// How to handle a payload. A value owns its payload exactly when it has these.
    struct Functions {
        void (*deleter)(void*);
        void* (*cloner)(void*);
        bool (*comparator)(void*, void*);
        std::uint64_t (*hasher)(void*);
        std::vector<Value> (*extractor)(const Value&); ///< Null for a single value.
    };

    Value() = default;
    explicit Value(ValueMeta meta, void* payload = nullptr, const Functions* functions = nullptr) noexcept
        : m_meta(std::move(meta)), m_payload(payload), m_functions(functions) {}
    Value(const Value& other);
    Value(Value&& other) noexcept
        : m_meta(std::move(other.m_meta)),
          m_payload(std::exchange(other.m_payload, nullptr)),
          m_functions(std::exchange(other.m_functions, nullptr)) {}
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (m_functions)
            m_functions->deleter(m_payload);
    }

    /// Boxes a single thing, a `boost::optional`, a `std::vector` or a `std::set` as the given type. A live
    /// element is always boxed as its own class.
    template <class T>
    static Value create(const meta::Type& type, T content);

    /// The same, as the type that is registered for `T` or its entries; raises "NoSuchType" without one.
    template <class T>
    static Value of(T content);
    static Value of(const char16_t* text);

    /// `create`, with the property's type for an empty or dead element.
    template <ElementClass T>
    static Value createElementValue(const meta::Property& property, const T& element) {
        return create(typeOf(property), element);
    }

    static Value createAbsent(const meta::Type& type) { return Value({type, MultiplicityKind::Absent}); }
    static Value createLive(const meta::Property& property, AbstractOwnedCollection& collection) {
        return Value(ValueMeta(property), &collection);
    }

    const meta::Type& getType() const noexcept { return m_meta.getType(); }
    MultiplicityKind getKind() const noexcept { return m_meta.getKind(); }
    void* getPayload() const noexcept { return m_payload; }

    /// Returns if the value can be read as a `T`. It never looks at the payload.
    template <class T>
    void checkCompatible() const;

    /// A copy of the payload; `T{}` if there is none.
    template <class T>
    T getValue() const;

    /// The collection of a live value; any other raises.
    AbstractOwnedCollection& getCollection() const;

    /// The entries of a value that owns a container, each as a single value; any other raises.
    std::vector<Value> extract() const;

    std::uint64_t hash() const;
    friend bool operator==(const Value& left, const Value& right);

    /// What `Functions` holds for a payload of type `T`.
    template <class T>
    static void genericDeleter(void* payload);
    template <class T>
    static void* genericCloner(void* payload);
    template <class T>
    static bool genericComparator(void* left, void* right);
    template <class T>
    static std::uint64_t genericHasher(void* payload);
    template <class Container>
    static std::vector<Value> typeMapperBasedExtractor(const Value& value);

private:
    static const meta::Type& typeOf(const meta::Property& property);
    static const meta::Type& typeOf(const ModelElement& element, const meta::Type& declared);

    /// `MultiplicityKind::Absent` asks for a value that is absent or single.
    void checkKind(MultiplicityKind wanted) const;
    void checkClass(const meta::Class& wanted) const;
    void checkElement(const ModelElement& element, const meta::Class& wanted) const;
    void checkNativeType(const std::type_info& wanted) const;
    [[noreturn]] void reportIncompatible() const;

    ValueMeta m_meta;
    void* m_payload = nullptr;
    const Functions* m_functions = nullptr;
};

} // namespace rz::zero
