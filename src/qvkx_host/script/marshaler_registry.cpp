#include <qvkx_host/script/marshaler_registry.hpp>

#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/typed_value.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/support/internal/process_wide.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

#include <map>

namespace rz::zero::qi {
namespace {

using namespace qvkx::host;

/// For one of the host's primitive types. An absent value is shown as the type's zero.
template <class T>
class PrimitiveMarshaler final : public ValueMarshaler {
public:
    using ToScript = ArrayPtr (*)(const T&);
    using FromScript = T (*)(const vqArray*);

    PrimitiveMarshaler(ScriptType scriptType, ToScript toScript, FromScript fromScript)
        : ValueMarshaler(metaTypeOf<T>(), std::move(scriptType)),
          m_toScript(toScript),
          m_fromScript(fromScript) {}

    ArrayPtr scalarToVqArray(const Value& value) const override {
        return m_toScript(value.getValue<boost::optional<T>>().value_or(T{}));
    }

    Value scalarFromVqArray(const vqArray* array) const override { return Value::of(m_fromScript(array)); }

private:
    ToScript m_toScript;
    FromScript m_fromScript;
};

class ElementMarshaler final : public ValueMarshaler {
public:
    explicit ElementMarshaler(const meta::Class& metaClass)
        : ValueMarshaler(metaClass, scriptNameOf(metaClass)), m_class(metaClass) {}

    ArrayPtr scalarToVqArray(const Value& value) const override {
        return wrapElement(value.getValue<ModelElement>(), m_class);
    }

    // Only an empty array means "none": storing a dead element would erase the property just the same.
    Value scalarFromVqArray(const vqArray* array) const override {
        return Value::create(m_class, vqIsEmpty(array) ? ModelElement() : unwrapLiveElement(array));
    }

    ArrayPtr fromValueVector(const std::vector<Value>& values) const override {
        std::vector<ModelElement> elements;
        for (const Value& value : values)
            elements.push_back(value.getValue<ModelElement>());
        return wrapElementArray(elements, m_class);
    }

    std::vector<Value> toValueVector(const vqArray* array) const override {
        if (!isCorrectType(array))
            reportIncompatible();
        std::vector<Value> values;
        for (const ModelElement& element : unwrapElementArray(array))
            values.push_back(Value::create(m_class, element));
        return values;
    }

private:
    meta::Class m_class;
};

ArrayPtr fromUtf16(const std::u16string& text) {
    return createText(text);
}

ArrayPtr fromUtf8(const std::string& text) {
    return createText(fl::i18n::toUtf16(text));
}

template <class T>
ArrayPtr fromScalar(const T& scalar) {
    return vqCreateNumericScalar(scalar);
}

ArrayPtr fromArray(vqArray* const& array) {
    return array ? vqCreateSharedDataCopy(array) : vqCreateNumericMatrix(0, 0, vqClassID::Double);
}

/// A `Value` only lends the array on.
vqArray* lendArray(const vqArray* array) {
    return const_cast<vqArray*>(array);
}

struct MarshalerTable {
    MarshalerTable() {
        add(ScriptType::text, fromUtf16, vqArrayToString_UTF16);
        add(ScriptType::characters, fromUtf8, vqArrayToStdString);
        add(ScriptType::logical, fromScalar<bool>, extractLogical);
        add(ScriptType::int32, fromScalar<std::int32_t>, extractInt32);
        add(ScriptType::any, fromArray, lendArray);
    }

    template <class T>
    void add(const char* scriptType, ArrayPtr (*toScript)(const T&), T (*fromScript)(const vqArray*)) {
        auto marshaler = std::make_shared<PrimitiveMarshaler<T>>(scriptType, toScript, fromScript);
        byType[metaTypeOf<T>().get()] = std::move(marshaler);
    }

    std::map<const meta::Type::Impl*, MetaMarshalerRegistry::Marshaler> byType; ///< each holds its key
};

using Marshalers = ProcessWide<MarshalerTable>;

} // namespace

MetaMarshalerRegistry::Marshaler MetaMarshalerRegistry::findMarshaler(const meta::Type& type) {
    if (type->conformsTo(ModelElement::metaClass()))
        return std::make_shared<ElementMarshaler>(meta::Class::cast(type));
    const Marshalers marshalers;
    const auto found = marshalers->byType.find(type.get());
    return found == marshalers->byType.end() ? nullptr : found->second;
}

MetaMarshalerRegistry::Marshaler MetaMarshalerRegistry::getPropertyMarshaler(const meta::Type& type) {
    Marshaler marshaler = findMarshaler(type);
    if (!marshaler)
        reportException(PELKOR::classes::NoMarshaler(type->getQualifiedName()));
    return marshaler;
}

void MetaMarshalerRegistry::registerTypeMarshaler(Marshaler marshaler) {
    // A swap, so that the earlier one is destroyed without the lock.
    Marshalers()->byType[marshaler->getValueType().get()].swap(marshaler);
}

void MetaMarshalerRegistry::unregisterTypeMarshaler(const meta::Type& type) {
    Marshalers()->byType.erase(type.get());
}

} // namespace rz::zero::qi
