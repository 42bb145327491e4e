#include <qvkx_host/script/call.hpp>

#include <qvkx_host/script/enumeration.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/values/text_array.hpp>

using namespace qvkx::host;
using brel::COSClass;
using rz::zero::reportException;
namespace messages = PELKOR::classes;

namespace {

const Property& requireProperty(const vqArray* object, std::string_view name) {
    const Property* property = COSClass::of(object).findProperty(name);
    if (!property)
        reportException(messages::NoSuchProperty(vqGetClassName(object), name));
    return *property;
}

std::vector<const vqArray*> arraysOf(Arguments arguments) {
    std::vector<const vqArray*> arrays;
    arrays.reserve(arguments.size() + 1);
    for (const Argument& argument : arguments)
        arrays.push_back(argument.get());
    return arrays;
}

} // namespace

Outputs kxsvCallFunction(std::string_view name, Inputs inputs) {
    if (const COSClass* named = COSClass::getClass(name))
        return named->construct(inputs);
    const auto [className, memberName] = splitQualifiedName(name);
    const COSClass* owner = COSClass::getClass(className);
    if (!owner)
        reportException(messages::NoSuchFunction(name));
    if (owner->isEnumeration() && inputs.empty() && !owner->findMethod(memberName))
        return createEnumeration(*owner, std::array{enumerationValue(*owner, memberName)});
    return owner->requireMethod(memberName).invoke(inputs);
}

Outputs omCallMethod(std::string_view className, std::string_view methodName, Inputs inputs) {
    return COSClass::require(className).requireMethod(methodName).invoke(inputs);
}

namespace qvkx::host {

Argument::Argument(const char* text) : m_made(vqCreateString(text)) {}
Argument::Argument(const std::string& text) : m_made(vqCreateString(text)) {}
Argument::Argument(const char16_t* text) : m_made(vqCreateString_UTF16(text)) {}
Argument::Argument(const std::u16string& text) : m_made(vqCreateString_UTF16(text)) {}

ArrayPtr call(std::string_view name, Arguments arguments) {
    return kxsvCallFunction(name, arraysOf(arguments)).take();
}

ArrayPtr callMethod(const Argument& object, std::string_view name, Arguments arguments) {
    const Method& method = COSClass::of(object.get()).requireMethod(name);
    std::vector<const vqArray*> inputs = arraysOf(arguments);
    if (method.kind == Method::Kind::Instance)
        inputs.insert(inputs.begin(), object.get());
    return method.invoke(inputs).take();
}

ArrayPtr getProperty(const Argument& object, std::string_view name) {
    return requireProperty(object.get(), name).get(object.get());
}

void setProperty(const Argument& object, std::string_view name, const Argument& value) {
    requireProperty(object.get(), name).set(object.get(), value.get());
}

} // namespace qvkx::host
