#pragma once

#include <qvkx/collections/element_sequence.hpp>
#include <qvkx/collections/unordered_element_set.hpp>
#include <qvkx/metamodel/weaving/invoker.hpp>
#include <qvkx/metamodel/weaving/records.hpp>
#include <qvkx/model/pattern/element.hpp>

// Reads a class's record off its declarations and its description.

namespace qvkx::weaving {

template <class Parameter>
concept ModelParameter = std::same_as<std::remove_cvref_t<Parameter>, rz::zero::Model>;

/// Whether an invoker can take the argument out of a `Value`.
template <class Parameter>
concept Boxable = !OutputParameter<Parameter> && !ModelParameter<Parameter>;

template <class T>
TypeUse typeUse() {
    if constexpr (std::is_void_v<T>)
        return {};
    else if constexpr (std::same_as<T, host::ArrayPtr> || std::same_as<T, host::DiagnosticPtr>)
        return typeUse<typename T::pointer>();
    else {
        using Entry = typename rz::zero::ValueShape<T>::Entry;
        return {&typeid(Entry), rz::zero::ElementClass<Entry>, rz::zero::ContainerValue<T>};
    }
}

/// An operation takes a model as the host's class "Model"; only a property holds one as a primitive value.
template <class Parameter>
ArgumentRecord argumentRecord(std::string_view name) {
    if constexpr (ModelParameter<Parameter>)
        return {name, {&typeid(rz::zero::Model::Impl), true}, true};
    else if constexpr (OutputParameter<Parameter>)
        return {name, typeUse<std::remove_pointer_t<Parameter>>(), false};
    else
        return {name, typeUse<std::remove_cvref_t<Parameter>>(), true};
}

template <class X, class Operation, class... Parameters>
OperationRecord operationRecord(const Operation& operation, TypeList<Parameters...>) {
    using Result = typename Operation::Result;
    OperationRecord::InvokerFactory createInvoker = nullptr;
    if constexpr (!Operation::isStatic && (Boxable<Parameters> && ...)) {
        using Invoker = meta::InvokerImpl<Result, typename X::Impl, Operation::isConst, Parameters...>;
        createInvoker = [](const meta::Operation& woven) -> std::unique_ptr<meta::AbstractMethodInvoker> {
            return std::unique_ptr<meta::AbstractMethodInvoker>(new Invoker(woven, Operation::function));
        };
    }
    [[maybe_unused]] auto name = operation.argumentNames.begin();
    return {operation.name,
            typeUse<std::remove_cvref_t<Result>>(),
            {argumentRecord<Parameters>(*name++)...},
            Operation::isStatic,
            operation.isPublic,
            createInvoker};
}

template <class... P>
std::vector<PropertyRecord> propertyRecords(TypeList<P...>) {
    return {{P::flags & Properties::LowerCaseName ? P::lowerCaseName : P::upperCaseName,
             typeUse<typename P::Kind::Entry>(), P::Kind::valueFlags, P::Kind::composite, P::Kind::derived,
             P::flags}...};
}

template <class... P>
constexpr bool storedComeFirst(TypeList<P...>) {
    return std::same_as<TypeList<P...>, Concat<ListIf<IsStored<P>, P>..., ListIf<!IsStored<P>, P>...>>;
}

// The factories here use `new`, since `std::make_unique` would compile a smart pointer for each class.

template <class X>
std::unique_ptr<rz::zero::AbstractOwnedCollection> createOwnedCollection(const ModelElement& owner,
                                                                         const meta::Property& property) {
    using Result = std::unique_ptr<rz::zero::AbstractOwnedCollection>;
    if (property->isOrdered())
        return Result(new rz::zero::ElementSequence<X>(owner.get(), property));
    return Result(new rz::zero::UnorderedElementSet<X>(owner.get(), property));
}

template <class X>
std::unique_ptr<ModelElement::Builder> createBuilder(const rz::zero::Model& model) {
    return std::unique_ptr<ModelElement::Builder>(new typename X::Builder(model));
}

template <class X>
ClassRecord classRecord() {
    static constexpr auto description = X::Impl::description();
    static_assert(std::same_as<typename decltype(description)::Class, X>,
                  "give the class its own description()");
    static_assert(storedComeFirst(typename X::AllProperties()),
                  "declare derived properties after the stored ones");

    ClassRecord record{typeid(X),
                       typeid(typename X::Superclass),
                       description.uuid,
                       description.visibility,
                       X::isAbstract,
                       std::is_abstract_v<typename X::Impl>,
                       propertyRecords(typename X::OwnProperties()),
                       {},
                       createOwnedCollection<X>,
                       nullptr};
    description.forEachOperation([&]<class Operation>(const Operation& operation) {
        record.operations.push_back(operationRecord<X>(operation, typename Operation::Parameters()));
    });
    if constexpr (!X::isAbstract)
        record.createBuilder = createBuilder<X>;
    return record;
}

/// Moves each record in, where a list to initialise from would copy all that it holds.
template <class... X>
std::vector<ClassRecord> classRecords(TypeList<X...>) {
    std::vector<ClassRecord> records;
    records.reserve(sizeof...(X));
    (records.push_back(classRecord<X>()), ...);
    return records;
}

} // namespace qvkx::weaving
