#include <qvkx_host/script/class.hpp>

#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/script/object.hpp>
#include <qvkx_host/script/package.hpp>

#include <algorithm>

using namespace qvkx::host;
using brel::COSClass;
using rz::zero::reportException;
namespace messages = PELKOR::classes;

namespace {

bool isConstructor(const Method& method) {
    return method.kind == Method::Kind::Constructor;
}

std::vector<const ObjectClass*> requireAll(const std::vector<std::string>& classNames) {
    std::vector<const ObjectClass*> classes;
    for (const std::string& name : classNames)
        classes.push_back(&COSClass::require(name));
    return classes;
}

template <class Member>
const Member* findNamed(const std::vector<const Member*>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : *found;
}

template <class Member>
void inherit(std::vector<const Member*>& members, const std::vector<const Member*>& inherited) {
    for (const Member* member : inherited)
        if (!findNamed(members, member->name))
            members.push_back(member);
}

/// The first state that one of the classes gives an object which is constructed without inputs.
std::any inheritedState(const std::vector<std::string>& superclasses) {
    for (const std::string& name : superclasses) {
        const Method* constructor = COSClass::require(name).findConstructor(0);
        const ArrayPtr object = constructor ? constructor->invoke({}).take() : nullptr;
        if (std::any* state = findState(object.get()); state && state->has_value())
            return std::move(*state);
    }
    return {};
}

} // namespace

std::pair<std::string_view, std::string_view> qvkx::host::splitQualifiedName(std::string_view name) noexcept {
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos)
        return {{}, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

ClassDefinition& ClassDefinition::inherits(std::string superclass) {
    superclasses.push_back(std::move(superclass));
    return *this;
}

ClassDefinition& ClassDefinition::constructor(std::function<std::any(Inputs)> makeState,
                                              std::optional<Signature> signature) {
    auto body = [className = name, makeState = std::move(makeState)](Inputs inputs) {
        return createObject(COSClass::require(className), makeState(inputs));
    };
    return factory(std::move(body), std::move(signature));
}

ClassDefinition& ClassDefinition::factory(Method::Body makeObject, std::optional<Signature> signature) {
    methods.push_back({shortName(), Method::Kind::Constructor, std::move(signature), std::move(makeObject)});
    return *this;
}

ClassDefinition& ClassDefinition::method(std::string name, Method::Body body,
                                         std::optional<Signature> signature) {
    methods.push_back({std::move(name), Method::Kind::Instance, std::move(signature), std::move(body)});
    return *this;
}

ClassDefinition& ClassDefinition::staticMethod(std::string name, Method::Body body,
                                               std::optional<Signature> signature) {
    methods.push_back({std::move(name), Method::Kind::Static, std::move(signature), std::move(body)});
    return *this;
}

ClassDefinition& ClassDefinition::property(std::string name, ScriptType type, Property::Getter getter,
                                           Property::Setter setter) {
    properties.push_back({std::move(name), std::move(type), std::move(getter), std::move(setter)});
    return *this;
}

ClassDefinition& ClassDefinition::requiresLive(std::function<void(const vqArray*)> check) {
    liveCheck = std::move(check);
    return *this;
}

std::string ClassDefinition::shortName() const {
    return std::string(splitQualifiedName(name).second);
}

const COSClass& qvkx::host::defineClass(ClassDefinition definition) {
    if (!definition.abstract && std::ranges::none_of(definition.methods, isConstructor))
        definition.constructor([bases = definition.superclasses](Inputs) { return inheritedState(bases); },
                               Signature{definition.name});
    return brel::COSPackage::define(std::move(definition));
}

COSClass::COSClass(ClassDefinition definition)
    : ObjectClass(definition.name, requireAll(definition.superclasses)), m_definition(std::move(definition)) {
    for (Method& method : m_definition.methods) {
        method.owner = this;
        if (!isConstructor(method))
            m_methods.push_back(&method);
    }
    for (Property& property : m_definition.properties) {
        property.owner = this;
        m_properties.push_back(&property);
    }
    for (const ObjectClass* superclass : superclasses()) {
        const auto& inherited = static_cast<const COSClass&>(*superclass);
        inherit(m_methods, inherited.m_methods);
        inherit(m_properties, inherited.m_properties);
        if (!m_definition.liveCheck)
            m_definition.liveCheck = inherited.m_definition.liveCheck;
    }
}

const COSClass* COSClass::getClass(std::string_view name) {
    const auto [packageName, shortName] = splitQualifiedName(name);
    COSPackage* package = COSPackage::getPackage(packageName);
    return package ? package->getClass(shortName) : nullptr;
}

const COSClass& COSClass::require(std::string_view name) {
    const COSClass* found = getClass(name);
    if (!found)
        reportException(messages::NoSuchClass(name));
    return *found;
}

const COSClass& COSClass::of(const vqArray* object) {
    if (!omIsBREL(object))
        reportInvalidHandle();
    return static_cast<const COSClass&>(omGetClass(object));
}

const Method* COSClass::findMethod(std::string_view name) const noexcept {
    return findNamed(m_methods, name);
}

const Method& COSClass::requireMethod(std::string_view methodName) const {
    const Method* method = findMethod(methodName);
    if (!method)
        reportException(messages::NoSuchMethod(name(), methodName));
    return *method;
}

const Property* COSClass::findProperty(std::string_view name) const noexcept {
    return findNamed(m_properties, name);
}

std::vector<std::string> COSClass::visibleMembers() const {
    std::vector<std::string> names;
    if (std::ranges::any_of(m_definition.methods, isConstructor))
        names.push_back(m_definition.shortName());
    for (const EnumerationMember& member : m_definition.members)
        names.push_back(member.name);
    for (const bool own : {true, false}) {
        const auto list = [&](const auto& members) {
            for (const auto* member : members)
                if (!member->hidden && (member->owner == this) == own)
                    names.push_back(member->name);
        };
        list(m_properties);
        list(m_methods);
    }
    return names;
}

const Method* COSClass::findConstructor(std::size_t inputCount) const noexcept {
    for (const Method& method : m_definition.methods)
        if (isConstructor(method) && method.takes(inputCount))
            return &method;
    return nullptr;
}

ArrayPtr COSClass::construct(Inputs inputs) const {
    if (const Method* constructor = findConstructor(inputs.size()))
        return constructor->invoke(inputs).take();
    if (std::ranges::none_of(m_definition.methods, isConstructor))
        reportException(messages::NoConstructor(name()));
    reportException(messages::WrongInputCount(name(), m_definition.shortName(), inputs.size()));
}
