#pragma once

#include <qvkx/framework/enumeration.hpp>
#include <qvkx/metamodel/meta_package.hpp>
#include <qvkx/model/pattern/description.hpp>

#include <qvkx_host/model/typed_value.hpp>
#include <qvkx_host/model/uuid.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/method.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace qvkx::bindings {

using host::ArrayPtr;
using host::ScriptType;

/// How the arguments and results of one C++ type cross to scripts: the `type` that signatures declare,
/// `fromScript` and `toScript`. The host has checked an input against that type by then. What is left of an
/// unusable element or enumeration, an empty array, becomes an empty handle or the first literal.
template <class T>
struct Converter {
    static_assert(sizeof(T*) == 0, "scripts know nothing of this type: specialise Converter for it in "
                                   "bindings/frame/converter.hpp, or derive that from NoScriptForm");
};

/// An operation that has such a parameter or result gets no script method.
struct NoScriptForm {};

template <class T>
using ConverterOf = Converter<std::remove_cvref_t<T>>;

template <class T>
concept HasScriptForm = !std::derived_from<ConverterOf<T>, NoScriptForm>;

/// A compiled adapter, an output parameter, and a diagnostic.
template <class T>
struct Converter<std::shared_ptr<T>> : NoScriptForm {};
template <class T>
struct Converter<std::vector<std::shared_ptr<T>>> : NoScriptForm {};
template <OutputParameter T>
struct Converter<T> : NoScriptForm {};
template <>
struct Converter<host::DiagnosticPtr> : NoScriptForm {};

template <>
struct Converter<void> {
    static ScriptType type() { return ScriptType::none; }
};

template <>
struct Converter<bool> {
    static ScriptType type() { return ScriptType::logical; }
    static bool fromScript(const vqArray* array) { return host::extractLogical(array); }
    static ArrayPtr toScript(bool truth) { return vqCreateLogicalScalar(truth); }
};

template <>
struct Converter<std::u16string> {
    static ScriptType type() { return ScriptType::text; }
    static std::u16string fromScript(const vqArray* array) { return vqArrayToString_UTF16(array); }
    static ArrayPtr toScript(const std::u16string& text) { return host::createText(text); }
};

template <>
struct Converter<std::vector<std::u16string>> {
    static ScriptType type() { return ScriptType::textList; }
    static std::vector<std::u16string> fromScript(const vqArray* array) {
        return host::extractTextList(array);
    }
    static ArrayPtr toScript(const std::vector<std::u16string>& texts) { return host::createTextList(texts); }
};

template <>
struct Converter<boost::uuids::uuid> {
    static ScriptType type() { return ScriptType::characters; }

    /// Throws `boost::bad_lexical_cast` for a text that is not in the 8-4-4-4-12 form.
    static boost::uuids::uuid fromScript(const vqArray* array);
    static ArrayPtr toScript(const boost::uuids::uuid& uuid) {
        return host::createText(host::uuidToText(uuid));
    }
};

/// A host array that is given away. No array reaches a script as the 0-by-0 cell array.
template <>
struct Converter<ArrayPtr> {
    static ScriptType type() { return ScriptType::any; }
    static ArrayPtr fromScript(const vqArray* array) { return vqCreateSharedDataCopy(array); }
    static ArrayPtr toScript(ArrayPtr array);
};

/// A host array that is lent: an operation only reads the script's, and the script gets a copy of the
/// operation's.
template <>
struct Converter<const vqArray*> {
    static ScriptType type() { return ScriptType::any; }
    static const vqArray* fromScript(const vqArray* array) { return array; }
    static ArrayPtr toScript(const vqArray* array) {
        return Converter<ArrayPtr>::toScript(vqCreateSharedDataCopy(array));
    }
};
template <>
struct Converter<vqArray*> : Converter<const vqArray*> {};

template <>
struct Converter<rz::zero::Model> {
    static ScriptType type() { return host::scriptNameOf(rz::zero::Model::metaClass()); }
    static rz::zero::Model fromScript(const vqArray* array) { return host::unwrapModel(array); }
    static ArrayPtr toScript(const rz::zero::Model& model) { return host::wrapModel(model); }
};

template <rz::zero::ElementClass X>
struct Converter<X> {
    static ScriptType type() { return host::scriptNameOf(X::metaClass()); }
    static X fromScript(const vqArray* array) { return host::unwrapElement<X>(array); }
    static ArrayPtr toScript(const X& element) { return host::wrapElement(element, X::metaClass()); }
};

template <rz::zero::ElementClass X>
struct Converter<std::vector<X>> {
    static ScriptType type() { return Converter<X>::type(); }

    static std::vector<X> fromScript(const vqArray* array) {
        std::vector<X> elements;
        for (const rz::zero::ModelElement& element : host::unwrapElementArray(array))
            elements.push_back(X::cast(element));
        return elements;
    }

    static ArrayPtr toScript(const std::vector<X>& elements) {
        return host::wrapElementArray(std::vector<rz::zero::ModelElement>(elements.begin(), elements.end()),
                                      X::metaClass());
    }
};

/// The first number of an array of the enumeration's class; 0 for any other array.
std::int32_t enumerationFromScript(const vqArray* array, const rz::zero::meta::Type& enumeration);
ArrayPtr enumerationToScript(std::span<const std::int32_t> values, const rz::zero::meta::Type& enumeration);

template <Enumeration E>
struct Converter<E> {
    static const rz::zero::meta::Type& metaType() {
        MetaPackageKx_data_adapter::getInstance(); // a static initialiser may come before the metamodel's
        return rz::zero::metaTypeOf<E>();
    }

    static ScriptType type() { return host::scriptNameOf(metaType()); }
    static E fromScript(const vqArray* array) { return E(enumerationFromScript(array, metaType())); }
    static ArrayPtr toScript(E value) {
        return enumerationToScript(std::array{static_cast<std::int32_t>(value)}, metaType());
    }
};

} // namespace qvkx::bindings
