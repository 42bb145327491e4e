#include <qvkx/adapter/script/discovered_entity_info_class.hpp>

#include <qvkx_host/model/model_element.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/object.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/values/text_array.hpp>

using namespace qvkx::host;

namespace {

constexpr const char* className = "kxid.DiscoveredEntityInfo";

DiscoveredEntityInfo& recordOf(const vqArray* object) {
    return stateOf<DiscoveredEntityInfo>(object);
}

DiscoveredEntityInfo constructFrom(Inputs inputs) {
    return {modelElementFromVqArray(inputs[0]), vqArrayToString_UTF16(inputs[1])};
}

ArrayPtr getEntityClass(Inputs inputs) {
    return vqCreateString_UTF16(recordOf(inputs[0]).getEntityClass());
}

ArrayPtr getObject(const vqArray* self) {
    return wrapElement(recordOf(self).getObject());
}

void setObject(const vqArray* self, const vqArray* value) {
    recordOf(self).setObject(modelElementFromVqArray(value));
}

ArrayPtr getId(const vqArray* self) {
    return vqCreateString_UTF16(recordOf(self).getId());
}

void setId(const vqArray* self, const vqArray* value) {
    recordOf(self).setId(vqArrayToString_UTF16(value));
}

ClassDefinition define() {
    const ScriptType element = scriptNameOf(rz::zero::ModelElement::metaClass());
    ClassDefinition definition(className);
    definition.description =
        "Provides BREL wrapper for information of discovered entities found via an Adapter";
    definition.inherits(heterogeneousClassName)
        .constructor([](Inputs) { return DiscoveredEntityInfo(); }, Signature{className})
        .constructor(constructFrom, Signature{className, {element, ScriptType::text}})
        .method("getEntityClass", getEntityClass, Signature{ScriptType::text, {className}})
        .property("Object", element, getObject, setObject)
        .property("Id", ScriptType::text, getId, setId);
    return definition;
}

} // namespace

void registerDiscoveredEntityInfoClass(brel::COSPackage& package) {
    package.addClass("DiscoveredEntityInfo", define);
}

ArrayPtr qvkx::wrapDiscoveredEntityInfos(std::vector<DiscoveredEntityInfo> records) {
    const brel::COSClass& scriptClass = brel::COSClass::require(className);
    ArrayPtr row = omCreateBRELMatrix(1, records.size(), scriptClass);
    for (std::size_t index = 0; index < records.size(); ++index) {
        const ArrayPtr object = createObject(scriptClass, std::move(records[index]));
        omSetArrayElement(row.get(), index, omGetArrayElement(object.get(), 0));
    }
    return row;
}

std::optional<std::vector<DiscoveredEntityInfo>> qvkx::unwrapDiscoveredEntityInfos(const vqArray* array) {
    if (!array)
        return std::nullopt;
    std::vector<DiscoveredEntityInfo> records(vqGetNumberOfElements(array));
    for (std::size_t index = 0; index < records.size(); ++index) {
        const auto* record = findStateOf<DiscoveredEntityInfo>(array, index);
        if (!record)
            return std::nullopt;
        records[index] = *record;
    }
    return records;
}
