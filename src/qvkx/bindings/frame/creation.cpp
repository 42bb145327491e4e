/*
 * Makes the script methods that create model elements: a constructor for a class, and a
 * "createInto" method that puts the new element straight into a property of a parent. Both sort
 * their optional inputs into a structure of initial values and a UUID, and then share `build`. The
 * signatures leave checking to these functions, which report unusable inputs as exceptions.
 */
#include <qvkx/bindings/frame/creation.hpp>

#include <qvkx/bindings/frame/property.hpp>

#include <qvkx_host/model/collections/reference_collection.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/registry.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/initial_values.hpp>
#include <qvkx_host/support/text.hpp>

#include <cctype>

namespace qvkx::bindings {
namespace {

using namespace rz::zero;
using host::Inputs;
using host::Method;
using host::ScriptType;

/// The optional inputs that follow the model or the parent, sorted out. Each is null if it was not given.
struct Extras {
    const vqArray* structure = nullptr;
    const vqArray* uuid = nullptr;
};

// An empty structure array does not count as a structure.
bool isStructure(const vqArray* array) {
    return vqIsClass(array, vqClassID::Struct) && !vqIsEmpty(array);
}

bool isScalarStructure(const vqArray* array) {
    return isStructure(array) && vqGetNumberOfElements(array) == 1;
}

const vqArray* optionalInput(Inputs inputs, std::size_t index) {
    return index < inputs.size() ? inputs[index] : nullptr;
}

// Takes the two extras in either order. A UUID followed by a structure fails the first test and is
// swapped by the last line; a UUID alone leaves the structure null. Two inputs of which neither is
// a scalar structure are rejected.
Extras constructorExtras(Inputs inputs) {
    const vqArray* first = optionalInput(inputs, 1);
    const vqArray* second = optionalInput(inputs, 2);
    if (isScalarStructure(first))
        return {first, second};
    if (second && !isScalarStructure(second))
        reportException(rz0::messages::InvalidValue());
    return {second, first};
}

// Here the order is fixed: the structure comes first, and a lone UUID may take its place. The
// structure need not be scalar, but `build` reads only its element 0.
Extras createIntoExtras(Inputs inputs) {
    const vqArray* first = optionalInput(inputs, 1);
    const vqArray* second = optionalInput(inputs, 2);
    if (isStructure(first))
        return {first, second};
    if (second)
        reportException(rz0::messages::InvalidValue());
    return {nullptr, first};
}

ModelElement build(const meta::Class& metaClass, const Model& model, const Extras& extras) {
    // An omitted UUID is replaced by a default one, so the check below can fail only for an input
    // that was given and could not be read.
    const auto uuid = extras.uuid ? qi::detail::extractUuid(extras.uuid) : boost::uuids::uuid{};
    if (!uuid)
        reportException(rz0::messages::InvalidValue());
    const auto builder = extras.structure
                             ? qi::detail::createBuilderFromStruct(extras.structure, 0, model, metaClass)
                             : metaClass->instantiateBuilder(model);
    return builder->create(*uuid);
}

host::ArrayPtr construct(const meta::Class& metaClass, Inputs inputs) {
    const Model model = host::unwrapModel(inputs[0]);
    if (!model)
        reportException(rz0::messages::CannotCreateWithoutModel());
    return host::wrapElement(build(metaClass, model, constructorExtras(inputs)));
}

host::ArrayPtr createInto(const meta::Property& property, Inputs inputs) {
    const ModelElement parent = host::unwrapLiveElement(inputs[0]);
    const Model model = parent->getModel();
    // Begun before the child is built, so that a failure in building, attaching or wrapping it
    // leaves neither a stray child nor a changed parent.
    Transaction transaction = model->beginTransaction();
    const ModelElement child = build(meta::Class::cast(property->getType()), model, createIntoExtras(inputs));
    if (property->isMany())
        static_cast<ReferenceCollection&>(collectionOf(parent, property)).genericAdd(child);
    else
        parent->setPropertyValue(property, Value::createElementValue(property, child));
    // Wrapped before the commit, since a failure afterwards would leave a child that the script
    // never received.
    host::ArrayPtr object = host::wrapElement(child);
    transaction.commit();
    return object;
}

} // namespace

Method bindConstructor(const meta::Class& metaClass) {
    const std::string modelClass = host::scriptNameOf(Model::metaClass());
    return {fl::i18n::toUtf8(metaClass->getName()), Method::Kind::Constructor,
            host::Signature{.result = host::scriptNameOf(metaClass),
                            .inputs = {modelClass, ScriptType::any, ScriptType::any},
                            .optionalInputs = 2,
                            .argumentNames = "model opt_init opt_uuid",
                            .checksOwnInputs = true},
            std::bind_front(construct, metaClass)};
}

Method bindCreateInto(const meta::Property& property) {
    std::string name = fl::i18n::toUtf8(property->getName());
    // A property "items" gives the method "createIntoItems". The name must not be empty, as its
    // first character is changed in place.
    name.front() = static_cast<char>(std::toupper(name.front()));
    const std::string parentClass = host::scriptNameOf(meta::Type::cast(property->getOwner()));
    return {"createInto" + name, Method::Kind::Instance,
            host::Signature{.result = host::scriptNameOf(property->getType()),
                            .inputs = {parentClass, ScriptType::any, ScriptType::characters},
                            .optionalInputs = 2,
                            .checksOwnInputs = true},
            std::bind_front(createInto, property)};
}

} // namespace qvkx::bindings
