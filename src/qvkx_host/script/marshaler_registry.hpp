#pragma once

#include <qvkx_host/script/marshaler.hpp>

#include <memory>

namespace rz::zero::qi {

/// The marshaler of each meta type. The host has those of its primitive types and of all classes; a library
/// adds those of its enumerations. Any thread may use it.
class MetaMarshalerRegistry {
public:
    using Marshaler = std::shared_ptr<const ValueMarshaler>;

    /// Null for a type that has no script form.
    static Marshaler findMarshaler(const meta::Type& type);

    /// The same, but raises `NoMarshaler`.
    static Marshaler getPropertyMarshaler(const meta::Type& type);

    /// Takes the place of an earlier one for its type.
    static void registerTypeMarshaler(Marshaler marshaler);
    static void unregisterTypeMarshaler(const meta::Type& type);
};

} // namespace rz::zero::qi
