#pragma once

#include <qvkx_host/script/method.hpp>
#include <qvkx_host/values/numeric_array.hpp>

/// \file
/// Using script classes by name. Inputs stay the caller's, results are the caller's, and what a member throws
/// passes through unchanged. A name that is not known raises a message of `PELKOR::classes`. To spare the
/// look-up, keep the `Method` that `brel::COSClass::findMethod` gives.

/// Calls whatever the name stands for. The name of a class constructs an object. "Class.method" calls a
/// static method, or an instance method with the object as first input. "Enumeration.Member" gives that
/// member.
qvkx::host::Outputs kxsvCallFunction(std::string_view name, qvkx::host::Inputs inputs = {});

/// Calls a method of the named class. An instance method takes its object as first input.
qvkx::host::Outputs omCallMethod(std::string_view className, std::string_view methodName,
                                 qvkx::host::Inputs inputs);

namespace qvkx::host {

/// An input as a caller writes it: an array, which is borrowed, or a text, a truth value or a number to make
/// one of. Every number becomes a "double".
class Argument {
public:
    Argument(const vqArray* array) noexcept : m_array(array) {}
    Argument(const ArrayPtr& array) noexcept : m_array(array.get()) {}
    Argument(const char* text);
    Argument(const std::string& text);
    Argument(const char16_t* text);
    Argument(const std::u16string& text);

    // Templates, or any number and any pointer would pass for `true`.
    template <std::same_as<bool> Truth>
    Argument(Truth truth) : m_made(vqCreateLogicalScalar(truth)) {}

    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    Argument(Number number) : m_made(vqCreateNumericScalar(static_cast<double>(number))) {}

    const vqArray* get() const noexcept { return m_made ? m_made.get() : m_array; }

private:
    const vqArray* m_array = nullptr;
    ArrayPtr m_made;
};

using Arguments = std::initializer_list<Argument>;

/// `kxsvCallFunction`, for its first output; null if there is none.
ArrayPtr call(std::string_view name, Arguments arguments = {});

/// Calls a method of the object's own class, for its first output. A static one is not given the object.
ArrayPtr callMethod(const Argument& object, std::string_view name, Arguments arguments = {});

/// A property of the array's first object. A value of the wrong type never reaches the setter.
ArrayPtr getProperty(const Argument& object, std::string_view name);
void setProperty(const Argument& object, std::string_view name, const Argument& value);

} // namespace qvkx::host
