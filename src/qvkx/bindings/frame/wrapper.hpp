#pragma once

#include <qvkx/bindings/frame/element_class.hpp>
#include <qvkx/bindings/frame/enumeration_class.hpp>
#include <qvkx/bindings/frame/operation.hpp>

#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/support/text.hpp>

/// \file
/// A class needs no code to become a script class: its meta class gives the constructor and the properties,
/// and its description one method for each public operation whose types all have a script form.

namespace rz::zero::qi {

/// The binding of the element class `X`.
template <class X>
struct RZ0WrapperInfo {
    static void registerWrapperClass(brel::COSPackage& package) {
        package.addClass(fl::i18n::toUtf8(X::metaClass()->getName()), initializeClass);
    }

    static qvkx::host::ClassDefinition initializeClass() {
        qvkx::bindings::ElementClassDefinition definition(X::metaClass());
        X::Impl::description().forEachOperation([&]<class Operation>(const Operation& operation) {
            using Binding = qvkx::bindings::OperationBinding<X, Operation>;
            if constexpr (Binding::isBindable)
                if (operation.isPublic)
                    definition.addOperation(Binding::method(operation.name));
        });
        deviate(definition);
        return definition;
    }

    /// A class whose script face differs from what follows from its description specialises this.
    static void deviate(qvkx::bindings::ElementClassDefinition&) {}
};

/// The binding of the enumeration `E`.
template <class E>
struct RZ0EnumInfo {
    static void registerWrapperClass(brel::COSPackage& package) {
        using namespace qvkx::bindings;
        registerEnumerationClass(package, meta::Enum::cast(Converter<E>::metaType()));
    }
};

} // namespace rz::zero::qi

namespace qvkx::bindings {

template <template <class> class Wrapper, class... T>
void registerWrapperClasses([[maybe_unused]] brel::COSPackage& package, TypeList<T...>) {
    (Wrapper<T>::registerWrapperClass(package), ...);
}

} // namespace qvkx::bindings
