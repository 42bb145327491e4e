/*
 * Builds a host class definition from a meta class and then lets callers adjust it. The
 * constructor fills in what reflection supplies, operations are appended afterwards, and the
 * deviations come last, because they look up methods already in the list or copy them from the
 * superclass. They work on the fields of the base class, above all methods, name and superclasses.
 */
#include <qvkx/bindings/frame/element_class.hpp>

#include <qvkx/bindings/frame/creation.hpp>
#include <qvkx/bindings/frame/property.hpp>

#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/messages.hpp>

#include <algorithm>

namespace qvkx::bindings {

using host::Method;
namespace meta = rz::zero::meta;

ElementClassDefinition::ElementClassDefinition(const meta::Class& metaClass)
    : ClassDefinition(host::scriptNameOf(metaClass)) {
    // The redeclare methods read the front of superclasses, so the superclass has to be named
    // before they run.
    inherits(host::scriptNameOf(metaClass->getSuperclass()));
    hidden = metaClass->isBrelHidden();
    abstract = metaClass->isAbstract();
    if (!abstract)
        methods.push_back(bindConstructor(metaClass));

    for (const meta::Property& property : metaClass->getMembers<meta::Property>()) {
        if (!isScriptProperty(property))
            continue;
        properties.push_back(bindProperty(property));
        if (property->isComposite())
            methods.push_back(bindCreateInto(property));
    }
    const std::string metaClassName = host::scriptNameOf(meta::Class::metaClass());
    const auto getMetaClass = [metaClass](host::Inputs) { return host::wrapElement(metaClass); };
    staticMethod("StaticMetaClass", getMetaClass, host::Signature{metaClassName});
}

void ElementClassDefinition::addOperation(Method method) {
    method.hidden = hidden;
    methods.push_back(std::move(method));
}

void ElementClassDefinition::hide(Names methodNames) {
    for (const std::string_view methodName : methodNames)
        own(methodName).hidden = true;
}

void ElementClassDefinition::makeLastInputOptional(std::string_view methodName) {
    own(methodName).signature->optionalInputs = 1;
}

void ElementClassDefinition::redeclare(Names methodNames) {
    for (const std::string_view methodName : methodNames)
        redeclare(brel::COSClass::require(superclasses.front()).requireMethod(methodName));
}

// Static methods are passed over: StaticMetaClass, for one, has no inputs, so there would be no
// front input to replace.
void ElementClassDefinition::redeclareAll() {
    for (const Method& inherited : brel::COSClass::require(superclasses.front()).definition().methods)
        if (inherited.kind == Method::Kind::Instance)
            redeclare(inherited);
}

void ElementClassDefinition::redeclare(Method inherited) {
    // The first input of an instance method is its object. Naming this class there narrows the
    // method to it, while the body stays the inherited one.
    inherited.signature->inputs.front() = name;
    methods.push_back(std::move(inherited));
}

Method& ElementClassDefinition::own(std::string_view methodName) {
    // The first match counts. The reference lasts only until methods grows, so callers use it at
    // once.
    const auto found = std::ranges::find(methods, methodName, &Method::name);
    if (found == methods.end())
        rz::zero::reportException(PELKOR::classes::NoSuchMethod(name, methodName));
    return *found;
}

} // namespace qvkx::bindings
