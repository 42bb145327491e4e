#include <qvkx_host/script/initial_values.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/uuid.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/marshaler_registry.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace rz::zero::qi::detail {
namespace {

void addChildren(ModelElement::Builder& builder, const meta::Property& property, const vqArray* structure) {
    const std::size_t count = vqGetNumberOfElements(structure);
    if (count > 1 && !property->isMany())
        reportException(rz0::messages::InvalidValue());
    for (std::size_t index = 0; index < count; ++index) {
        auto child = createBuilderFromStruct(structure, index, builder.getModel(),
                                             meta::Class::cast(property->getType()));
        builder.setOrAdd(property, child);
    }
}

void give(ModelElement::Builder& builder, const meta::Property& property, const vqArray* field) {
    if (property->isComposite() && vqIsClass(field, vqClassID::Struct))
        return addChildren(builder, property, field);
    const auto marshaler = MetaMarshalerRegistry::getPropertyMarshaler(property->getType());
    if (!property->isMany())
        return builder.setOrAdd(property, marshaler->fromVqArray(field));
    for (const Value& entry : marshaler->toValueVector(field))
        builder.setOrAdd(property, entry);
}

} // namespace

std::optional<boost::uuids::uuid> extractUuid(const vqArray* array) {
    if (!qvkx::host::isText(array) || (kxsvIsStringScalar(array) && !vqGetStrings(array).front()))
        return std::nullopt;
    return qvkx::host::uuidFromText(vqArrayToString_UTF16(array));
}

std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(const vqArray* structure, std::size_t index,
                                                               const Model& model,
                                                               const meta::Class& metaClass) {
    auto builder = metaClass->instantiateBuilder(model);
    for (const std::string& name : vqGetFieldNames(structure)) {
        const meta::Property property = metaClass->findProperty(fl::i18n::toUtf16(name));
        if (!property || !property->isPublicMutator())
            reportException(rz0::messages::NoSuchProperty(metaClass->getQualifiedName(), name));
        give(*builder, property, vqGetField(structure, index, name));
    }
    return builder;
}

} // namespace rz::zero::qi::detail
