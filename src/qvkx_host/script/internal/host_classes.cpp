#include <qvkx_host/script/internal/host_classes.hpp>

#include <qvkx_host/model/meta/registry.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/object.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/numeric_array.hpp>

namespace qvkx::host {
namespace {

using brel::COSPackage;
using namespace rz::zero;

ClassDefinition abstractClass(std::string name) {
    ClassDefinition definition(std::move(name));
    definition.abstract = true;
    return definition;
}

/// Takes one number, or any array that holds 32-bit integers already.
ArrayPtr constructInt32(Inputs inputs) {
    const vqArray* underlying = omGetUnderlyingArray(inputs[0]);
    const vqArray* value = underlying ? underlying : inputs[0];
    if (vqIsClass(value, vqClassID::Int32))
        return vqCreateSharedDataCopy(value);
    if (vqIsEmpty(value))
        return vqCreateNumericMatrix(0, 0, vqClassID::Int32);
    return vqCreateNumericScalar(extractInt32(value));
}

ClassDefinition int32Class() {
    return ClassDefinition("int32").factory(constructInt32, Signature{"int32", {ScriptType::any}});
}

void checkLiveModel(const vqArray* object) {
    if (!unwrapModel(object))
        reportInvalidHandle();
}

ClassDefinition modelClass() {
    const auto uuid = [](const vqArray* object) {
        return createText(uuidToText(unwrapModel(object)->getUuid()));
    };
    return ClassDefinition("rz.zero.Model")
        .requiresLive(checkLiveModel)
        .factory([](Inputs) { return wrapModel(Model::create()); }, Signature{"rz.zero.Model"})
        .property("UUID", ScriptType::characters, uuid);
}

// The members below are only called on a live element: the class's check comes first.
ClassDefinition elementClass() {
    using Object = const vqArray*;
    const auto uuid = [](Object object) { return createText(modelElementFromVqArray(object)->identifier()); };
    const auto model = [](Object object) { return wrapModel(modelElementFromVqArray(object)->getModel()); };
    const auto classOf = [](Object object) {
        return wrapElement(modelElementFromVqArray(object)->getMetaClass());
    };
    return abstractClass(elementClassName)
        .inherits(heterogeneousClassName)
        .requiresLive(unwrapLiveElement)
        .property("UUID", ScriptType::characters, uuid)
        .property("Model", "rz.zero.Model", model)
        .property("MetaClass", "rz.zero.meta.Class", classOf);
}

ClassDefinition metaElementClass(const meta::Class& metaClass) {
    ClassDefinition definition(scriptNameOf(metaClass));
    definition.inherits(scriptNameOf(metaClass->getSuperclass())).abstract = metaClass->isAbstract();
    if (metaClass != meta::NamedElement::metaClass())
        return definition;
    const auto named = [](const vqArray* object) {
        return meta::NamedElement::cast(modelElementFromVqArray(object));
    };
    return definition
        .property("name", ScriptType::text,
                  [named](const vqArray* object) { return createText(named(object)->getName()); })
        .property("qualifiedName", ScriptType::text,
                  [named](const vqArray* object) { return createText(named(object)->getQualifiedName()); });
}

void addBuiltInClasses(COSPackage& package) {
    package.addClass("int32", int32Class);
}

void addMixins(COSPackage& package) {
    package.addClass("Heterogeneous", [] { return abstractClass(heterogeneousClassName); });
}

void addAdapterBase(COSPackage& package) {
    package.addClass("BaseAdapter",
                     [] { return abstractClass(baseAdapterClassName).inherits(heterogeneousClassName); });
}

void addModelClasses(COSPackage& package) {
    package.addClass("Model", modelClass);
    package.addClass("ModelElement", elementClass);
    addCollectionClasses(package);
}

void addMetaClasses(COSPackage& package) {
    for (const auto& metaClass : meta::Class::metaClass()->getOwningPackage()->getMembers<meta::Class>())
        package.addClass(fl::i18n::toUtf8(metaClass->getName()),
                         [metaClass] { return metaElementClass(metaClass); });
}

} // namespace

std::span<const HostPackage> hostPackages() noexcept {
    static constexpr HostPackage packages[] = {{"", addBuiltInClasses},
                                               {"pelkor.mixin", addMixins},
                                               {"Veltrane.internal.kxid", addAdapterBase},
                                               {"rz.zero", addModelClasses},
                                               {"rz.zero.meta", addMetaClasses}};
    return packages;
}

} // namespace qvkx::host
