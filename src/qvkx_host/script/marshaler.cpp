#include <qvkx_host/script/marshaler.hpp>

#include <qvkx_host/model/collections/primitive_collection.hpp>
#include <qvkx_host/model/meta/registry.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/support/model_messages.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

#include <map>
#include <mutex>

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

struct Marshalers {
    static Marshalers& instance() {
        static auto* marshalers = new Marshalers;
        return *marshalers;
    }

    Marshalers() {
        add<std::u16string>(
            ScriptType::text, [](const std::u16string& text) { return createText(text); },
            vqArrayToString_UTF16);
        add<std::string>(
            ScriptType::characters,
            [](const std::string& text) { return createText(fl::i18n::toUtf16(text)); }, vqArrayToStdString);
        add<bool>(
            ScriptType::logical, [](const bool& truth) { return vqCreateLogicalScalar(truth); },
            extractLogical);
        add<std::int32_t>(
            ScriptType::int32, [](const std::int32_t& number) { return vqCreateNumericScalar(number); },
            extractInt32);
        add<vqArray*>(
            ScriptType::any,
            [](vqArray* const& array) {
                return array ? vqCreateSharedDataCopy(array) : vqCreateNumericMatrix(0, 0, vqClassID::Double);
            },
            [](const vqArray* array) { return const_cast<vqArray*>(array); }); // a `Value` only lends it on
    }

    template <class T>
    void add(const char* scriptType, typename PrimitiveMarshaler<T>::ToScript toScript,
             typename PrimitiveMarshaler<T>::FromScript fromScript) {
        byType[metaTypeOf<T>().get()] =
            std::make_shared<PrimitiveMarshaler<T>>(scriptType, toScript, fromScript);
    }

    std::mutex mutex;
    std::map<const meta::Type::Impl*, MetaMarshalerRegistry::Marshaler> byType; ///< each holds its key
};

} // namespace

bool ValueMarshaler::isCorrectType(const vqArray* array) const {
    return array && m_scriptType.accepts(array);
}

ArrayPtr ValueMarshaler::fromValueVector(const std::vector<Value>& values) const {
    ArrayPtr list = vqCreateCellMatrix(1, values.size());
    for (std::size_t index = 0; index < values.size(); ++index)
        vqSetCell(list.get(), index, scalarToVqArray(values[index]));
    return list;
}

std::vector<Value> ValueMarshaler::toValueVector(const vqArray* array) const {
    if (vqIsClass(array, vqClassID::String) && !isCorrectType(array))
        return toValueVector(createTextList(extractTextList(array)).get());
    if (!vqIsClass(array, vqClassID::Cell))
        return {fromVqArray(array)};
    std::vector<Value> values;
    for (std::size_t index = 0; index < vqGetNumberOfElements(array); ++index)
        values.push_back(fromVqArray(vqGetCell(array, index)));
    return values;
}

ArrayPtr ValueMarshaler::fromCollection(const AbstractPrimitiveCollection& collection) const {
    return fromValueVector(collection.getAllValues());
}

Value ValueMarshaler::fromVqArray(const vqArray* array) const {
    if (!isCorrectType(array))
        reportIncompatible();
    Value value = scalarFromVqArray(array);
    return value.getKind() == MultiplicityKind::Absent ? Value({m_type, MultiplicityKind::Single}) : value;
}

void ValueMarshaler::reportIncompatible() const {
    reportException(rz0::messages::CannotCastIncompatibleTypes(getScriptClassName()));
}

MetaMarshalerRegistry::Marshaler MetaMarshalerRegistry::findMarshaler(const meta::Type& type) {
    if (type->conformsTo(ModelElement::metaClass()))
        return std::make_shared<ElementMarshaler>(meta::Class::cast(type));
    Marshalers& marshalers = Marshalers::instance();
    const std::scoped_lock lock(marshalers.mutex);
    const auto found = marshalers.byType.find(type.get());
    return found == marshalers.byType.end() ? nullptr : found->second;
}

MetaMarshalerRegistry::Marshaler MetaMarshalerRegistry::getPropertyMarshaler(const meta::Type& type) {
    Marshaler marshaler = findMarshaler(type);
    if (!marshaler)
        reportException(PELKOR::classes::NoMarshaler(type->getQualifiedName()));
    return marshaler;
}

void MetaMarshalerRegistry::registerTypeMarshaler(Marshaler marshaler) {
    Marshalers& marshalers = Marshalers::instance();
    const std::scoped_lock lock(marshalers.mutex);
    marshalers.byType[marshaler->getValueType().get()].swap(marshaler);
}

void MetaMarshalerRegistry::unregisterTypeMarshaler(const meta::Type& type) {
    Marshalers& marshalers = Marshalers::instance();
    const std::scoped_lock lock(marshalers.mutex);
    marshalers.byType.erase(type.get());
}

} // namespace rz::zero::qi
