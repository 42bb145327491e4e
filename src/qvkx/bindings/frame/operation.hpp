/*
 * Generates the host method for an operation known at compile time. method builds the signature
 * and stores invoke as the body; at a call, invoke unwraps the object, and call reads the inputs,
 * applies the operation's function and converts the result. The signature and the reading must
 * agree: for an instance operation the object is input 0 and the parameters follow.
 */
#pragma once

#include <qvkx/bindings/frame/converter.hpp>
#include <qvkx/model/pattern/description.hpp>

#include <qvkx_host/script/object.hpp>

#include <functional>
#include <tuple>

namespace qvkx::bindings {

/// The script method of one described operation of the class `X`.
template <class X, class Operation, class = typename Operation::Parameters>
struct OperationBinding;

template <class X, class Operation, class... Parameters>
struct OperationBinding<X, Operation, TypeList<Parameters...>> {
    using Result = typename Operation::Result;

    static constexpr bool isBindable = (HasScriptForm<Result> && ... && HasScriptForm<Parameters>);

    static host::Method method(std::string_view name) {
        using enum host::Method::Kind;
        host::Signature signature{ConverterOf<Result>::type(), {ConverterOf<Parameters>::type()...}};
        // An instance operation with two parameters thus declares three inputs, and a static one
        // two.
        if constexpr (!Operation::isStatic)
            signature.inputs.insert(signature.inputs.begin(), Converter<X>::type());
        return {std::string(name), Operation::isStatic ? Static : Instance, std::move(signature), invoke};
    }

private:
    using Arrays = std::span<const vqArray* const>;

    static host::Outputs invoke(host::Inputs inputs) {
        constexpr std::index_sequence_for<Parameters...> positions;
        if constexpr (Operation::isStatic) {
            return call(inputs, positions);
        } else {
            // The local handle is kept until the call returns, as only a reference to its object
            // is passed on.
            const X object = X::cast(host::unwrapLiveElement(inputs[0]));
            return call(inputs.subspan(1), positions, *object);
        }
    }

    template <std::size_t... i, class... Body>
    static host::Outputs call([[maybe_unused]] Arrays inputs, std::index_sequence<i...>, Body&... body) {
        // std::ref makes the function act on the object itself; the tuple would otherwise hold a
        // copy.
        std::tuple arguments{std::ref(body)..., read<Parameters>(inputs, i)...}; // braces keep the order
        if constexpr (std::is_void_v<Result>) {
            std::apply(Operation::function, std::move(arguments));
            return {};
        } else {
            return ConverterOf<Result>::toScript(std::apply(Operation::function, std::move(arguments)));
        }
    }

    /// An optional input that was left out is its type's zero.
    template <class Parameter>
    static auto read(Arrays inputs, std::size_t index) {
        using Argument = decltype(ConverterOf<Parameter>::fromScript(nullptr));
        // With one input given, the parameter at index 1 fails the test and gets Argument().
        return index < inputs.size() ? ConverterOf<Parameter>::fromScript(inputs[index]) : Argument();
    }
};

} // namespace qvkx::bindings
