#include <qvkx_host/script/elements.hpp>

#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>
#include <qvkx_host/script/object.hpp>
#include <qvkx_host/support/text.hpp>

using brel::COSClass;
using brel::factory::basic::BindingRegistry;
using namespace rz::zero;

namespace {

template <class Handle>
Handle handleAt(const vqArray* array, std::size_t index) {
    const Handle* handle = qvkx::host::findStateOf<Handle>(array, index);
    return handle ? *handle : Handle();
}

} // namespace

ModelElement modelElementFromVqArray(const vqArray* array) {
    return handleAt<ModelElement>(array, 0);
}

namespace qvkx::host {

std::string scriptNameOf(const meta::Type& type) {
    return fl::i18n::toUtf8(type->getQualifiedName());
}

const COSClass& scriptClassOf(const meta::Class& metaClass) {
    for (const meta::Class* candidate = &metaClass; *candidate; candidate = &(*candidate)->getSuperclass())
        if (const COSClass* scriptClass = COSClass::getClass(scriptNameOf(*candidate)))
            return *scriptClass;
    return COSClass::require(elementClassName);
}

ArrayPtr wrapElement(const ModelElement& element, const meta::Class& declared) {
    if (element.isEmpty())
        return omCreateBRELEmpty(scriptClassOf(declared));
    return BindingRegistry::announce(element.get(), scriptClassOf(element->getMetaClass()), element);
}

ArrayPtr wrapElementArray(std::span<const ModelElement> elements, const meta::Class& declared) {
    if (elements.empty())
        return omCreateBRELEmpty(scriptClassOf(declared));
    ArrayPtr row = omCreateBRELMatrix(1, elements.size(), COSClass::require(heterogeneousClassName));
    for (std::size_t index = 0; index < elements.size(); ++index) {
        // A row has no room for an empty array, so an object without state keeps the place. Being of the
        // declared class, it leaves the row the class that the others have in common.
        ArrayPtr object =
            elements[index].isEmpty() ? createObject(scriptClassOf(declared)) : wrapElement(elements[index]);
        omSetArrayElement(row.get(), index, omGetArrayElement(object.get(), 0));
    }
    omSetClassOfHeterogeneousArray(row.get());
    return row;
}

std::vector<ModelElement> unwrapElementArray(const vqArray* array) {
    std::vector<ModelElement> elements(array ? vqGetNumberOfElements(array) : 0);
    for (std::size_t index = 0; index < elements.size(); ++index)
        elements[index] = handleAt<ModelElement>(array, index);
    return elements;
}

ArrayPtr wrapModel(const Model& model) {
    const COSClass& modelClass = scriptClassOf(Model::metaClass());
    if (model.isEmpty())
        return omCreateBRELEmpty(modelClass);
    return BindingRegistry::announce(model.get(), modelClass, model);
}

Model unwrapModel(const vqArray* array) {
    return handleAt<Model>(array, 0);
}

ModelElement unwrapLiveElement(const vqArray* object) {
    ModelElement element = modelElementFromVqArray(object);
    if (!element)
        reportInvalidHandle();
    return element;
}

} // namespace qvkx::host
