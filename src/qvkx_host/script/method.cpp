#include <qvkx_host/script/method.hpp>

#include <qvkx_host/script/class.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/script/object.hpp>
#include <qvkx_host/script/type_repository.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace qvkx::host {
namespace {

namespace messages = PELKOR::classes;
using rz::zero::reportException;

bool isAnything(const vqArray* value) noexcept {
    return value;
}

/// Before anything else is looked at, so that a dead object is reported as such however wrong the rest is.
void checkObject(const vqArray* object, const brel::COSClass& owner) {
    if (vqIsEmpty(object) || !vqIsA(object, owner.name()))
        reportInvalidHandle();
    if (const auto& liveCheck = owner.definition().liveCheck)
        liveCheck(object);
}

} // namespace

const vqArray* Inputs::operator[](std::size_t index) const {
    if (index >= size())
        reportException(messages::MissingInput(index + 1, size()));
    return data()[index];
}

ScriptType::ScriptType(std::string name) : m_name(std::move(name)) {
    constexpr std::pair<std::string_view, decltype(m_accepts)> plainTypes[] = {
        {any, isAnything},      {text, isText},      {characters, isText},
        {textList, isAnything}, {logical, isNumber}, {int32, isNumber}};
    for (const auto& [plainName, accepts] : plainTypes)
        if (m_name == plainName)
            m_accepts = accepts;
}

bool ScriptType::accepts(const vqArray* value) const noexcept {
    return m_accepts ? m_accepts(value) : vqIsEmpty(value) || vqIsA(value, m_name);
}

ArrayPtr ScriptType::convert(const vqArray* value) const {
    brel::COSClass::getClass(m_name); // a package registers its conversions when it is first needed
    const auto conversion = brel::COSTypeRepository::getConversion(any, m_name);
    return conversion ? conversion(value) : nullptr;
}

bool Method::takes(std::size_t inputCount) const noexcept {
    return !signature || (inputCount <= signature->inputs.size() &&
                          inputCount + signature->optionalInputs >= signature->inputs.size());
}

Outputs Method::invoke(Inputs inputs) const {
    if (!takes(inputs.size()))
        reportException(messages::WrongInputCount(owner->name(), name, inputs.size()));
    // A member of an enumeration is a value, and is checked and converted like any other input.
    if (kind == Kind::Instance && !owner->isEnumeration())
        checkObject(inputs[0], *owner);
    if (!signature || signature->checksOwnInputs)
        return body(inputs);

    boost::container::small_vector<const vqArray*, 8> checked(inputs.begin(), inputs.end());
    std::vector<ArrayPtr> converted;
    for (std::size_t index = 0; index < checked.size(); ++index) {
        const ScriptType& type = signature->inputs[index];
        if (type.accepts(checked[index]))
            continue;
        checked[index] = converted.emplace_back(type.convert(checked[index])).get();
        if (!checked[index])
            reportException(messages::WrongInput(owner->name(), name, index + 1, type.name(),
                                                 vqGetClassName(inputs[index])));
    }
    return body(Inputs(checked.data(), checked.size()));
}

ArrayPtr Property::get(const vqArray* object) const {
    checkObject(object, *owner);
    return getter(object);
}

void Property::set(const vqArray* object, const vqArray* value) const {
    checkObject(object, *owner);
    if (!setter)
        reportException(messages::ReadOnlyProperty(owner->name(), name));
    if (type.accepts(value))
        return setter(object, value);
    const ArrayPtr converted = type.convert(value);
    if (!converted)
        reportException(
            messages::WrongPropertyValue(owner->name(), name, type.name(), vqGetClassName(value)));
    setter(object, converted.get());
}

} // namespace qvkx::host
