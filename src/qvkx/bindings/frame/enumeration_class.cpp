/*
 * Registers an enumeration as a script class. registerEnumerationClass hands the package a factory
 * that builds the definition from the literals, and then installs conversions that let literal
 * names stand where a member is expected. The three added methods work alike: they read the number
 * from their only input and derive the result from it.
 */
#include <qvkx/bindings/frame/enumeration_class.hpp>

#include <qvkx/bindings/frame/converter.hpp>

#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/script/enumeration.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/script/type_repository.hpp>
#include <qvkx_host/support/text.hpp>

namespace qvkx::bindings {
namespace {

using fl::i18n::toUtf8;
using host::Inputs;
namespace meta = rz::zero::meta;

/// The body of a method that gives one of the names of its object's literal.
template <class Getter>
host::Method::Body literalText(const meta::Enum& enumeration, Getter getText) {
    // Both captures are by value, since the body is called after this function has returned.
    return [enumeration, getText](Inputs inputs) {
        const auto literal = enumeration->findLiteralByValue(enumerationFromScript(inputs[0], enumeration));
        return literal ? host::createText(std::invoke(getText, *literal)) : host::createText(u"");
    };
}

host::ClassDefinition initializeClass(const meta::Enum& enumeration) {
    std::vector<host::EnumerationMember> members;
    for (const meta::EnumLiteral& literal : enumeration->getLiterals())
        members.push_back({toUtf8(literal->getName()), literal->getValue()});
    auto definition = host::enumerationDefinition(host::scriptNameOf(enumeration), std::move(members));
    definition.hidden = enumeration->isBrelHidden();

    const auto addHidden = [&](const char* name, const char* result, host::Method::Body body) {
        // The new method goes to the end of the list, which is why the flag can be set on the last
        // entry.
        definition.method(name, std::move(body), host::Signature{result, {definition.name}});
        definition.methods.back().hidden = true;
    };
    addHidden("getValue", ScriptType::int32, [enumeration](Inputs inputs) {
        return vqCreateNumericScalar(enumerationFromScript(inputs[0], enumeration));
    });
    addHidden("getLiteral", ScriptType::text, literalText(enumeration, &meta::EnumLiteral::Impl::getName));
    addHidden("getPublicIdentifier", ScriptType::text,
              literalText(enumeration, &meta::EnumLiteral::Impl::getPublicId));
    return definition;
}

} // namespace

void registerEnumerationClass(brel::COSPackage& package, const meta::Enum& enumeration) {
    package.addClass(toUtf8(enumeration->getName()), std::bind_front(initializeClass, enumeration));
    // The lookup comes after addClass, as it needs the class to be known to the host.
    const brel::COSClass& scriptClass = brel::COSClass::require(host::scriptNameOf(enumeration));
    // One conversion is added for each spelling of the target: a class named p.E gets p.E, p.E
    // property and p.E scalar.
    for (const char* use : {"", " property", " scalar"})
        brel::COSTypeRepository::addConversion(ScriptType::any, scriptClass.name() + use,
                                               rz::zero::qi::FromAnyAsStringTypeConverter(scriptClass));
}

} // namespace qvkx::bindings
