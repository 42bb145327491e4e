#pragma once

#include <qvkx_host/values/array.hpp>

#include <boost/container/small_vector.hpp>

#include <functional>
#include <optional>

/// \file
/// The members of a script class: plain records that hold callables. Once their class is defined they never
/// change, so any thread may call them if their callables allow it.

namespace brel {
class COSClass;
}

namespace qvkx::host {

/// The arrays that a call is given. They stay the caller's. An instance method's first one is its object.
class Inputs : public std::span<const vqArray* const> {
public:
    using span::span;

    /// For a braced list written in the call itself.
    Inputs(std::initializer_list<const vqArray*> arrays) noexcept : span(arrays.begin(), arrays.size()) {}

    /// Raises `MissingInput` past the end.
    const vqArray* operator[](std::size_t index) const;
};

/// The arrays that a call gives back, whether or not the caller wants them: none, one or several.
class Outputs {
public:
    template <std::same_as<ArrayPtr>... Arrays>
    Outputs(Arrays... arrays) {
        (m_arrays.push_back(std::move(arrays)), ...);
    }

    std::size_t size() const noexcept { return m_arrays.size(); }

    /// Lends an output; null if the call did not give it.
    const vqArray* operator[](std::size_t index) const noexcept {
        return index < size() ? m_arrays[index].get() : nullptr;
    }

    /// Gives an output away; null if the call did not give it.
    ArrayPtr take(std::size_t index = 0) noexcept {
        return index < size() ? std::move(m_arrays[index]) : nullptr;
    }

private:
    boost::container::small_vector<ArrayPtr, 2> m_arrays;
};

/// The type of an input, a result or a property: one of the names below, or the qualified name of a class.
class ScriptType {
public:
    static constexpr const char* any = "any";
    static constexpr const char* none = "void";
    static constexpr const char* text = "BrelFactoryString scalar";
    static constexpr const char* textList = "BrelFactoryString vector";
    static constexpr const char* characters = "char";
    static constexpr const char* logical = "logical scalar";
    static constexpr const char* int32 = "int32 scalar";

    ScriptType(std::string name);
    ScriptType(const char* name) : ScriptType(std::string(name)) {}

    const std::string& name() const noexcept { return m_name; }

    /// Whether the value will do as it is. An empty array will do for every class, and any value for a list
    /// of texts: `extractTextList` refuses it with `MustBeCellArray` or `MustBeString`.
    bool accepts(const vqArray* value) const noexcept;

    /// What the conversion that is registered for this type makes of the value; null without one.
    ArrayPtr convert(const vqArray* value) const;

private:
    std::string m_name;
    bool (*m_accepts)(const vqArray*) noexcept = nullptr; ///< null for a class
};

/// What a method takes and gives. The inputs are checked at each call; the result is only declared.
struct Signature {
    ScriptType result = ScriptType::none;
    std::vector<ScriptType> inputs = {}; ///< an instance method's object included
    std::size_t optionalInputs = 0;      ///< how many may be left out at the end
    std::string argumentNames = {};      ///< for listings, with spaces between them

    /// For a method that refuses inputs with errors of its own: only their number is checked for it.
    bool checksOwnInputs = false;
};

/// A constructor, an instance method or a static method.
struct Method {
    enum class Kind { Constructor, Instance, Static };

    /// A constructor's one output is the new object.
    using Body = std::function<Outputs(Inputs)>;

    std::string name;
    Kind kind;
    std::optional<Signature> signature; ///< without one, any inputs will do
    Body body;
    bool hidden = false;                   ///< left out of listings, but callable all the same
    const brel::COSClass* owner = nullptr; ///< set when the class is made

    bool takes(std::size_t inputCount) const noexcept;

    /// Checks the inputs, converts those that have a conversion, and runs the body. Raises `WrongInputCount`,
    /// `WrongInput`, or "InvalidHandle" for an instance method that is not given an object of its class that
    /// passes the class's liveness check (see `ClassDefinition::requiresLive`). The object is checked before
    /// the other inputs.
    Outputs invoke(Inputs inputs) const;
};

/// A value that is read, and perhaps assigned, by name. An array that a setter is given stays the caller's.
struct Property {
    using Getter = std::function<ArrayPtr(const vqArray* object)>;
    using Setter = std::function<void(const vqArray* object, const vqArray* value)>;

    std::string name;
    ScriptType type;
    Getter getter;
    Setter setter = {}; ///< without one, the property is read-only
    bool hidden = false;
    const brel::COSClass* owner = nullptr; ///< set when the class is made

    /// Both raise "InvalidHandle" unless they are given a live object of the class, as a method does, before
    /// they look at anything else. The value is checked and converted like an input.
    ArrayPtr get(const vqArray* object) const;
    void set(const vqArray* object, const vqArray* value) const;
};

} // namespace qvkx::host
