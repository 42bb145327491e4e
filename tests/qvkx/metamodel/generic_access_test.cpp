#include <qvkx/data_adapter.hpp>

#include <qvkx_host/model/collections/primitive_collection.hpp>
#include <qvkx_host/model/collections/reference_collection.hpp>

#include <testing/errors.hpp>

// Code that knows nothing but the metamodel.

namespace {

using namespace rz::zero;
using namespace rz::zero::meta;

using WrongType = foundation::core::except::Exception<rz0::messages::CannotCastIncompatibleTypes>;

constexpr auto anyAccess = ModelElement::Impl::PRIVATE_ACCESS;

template <class Handle>
std::vector<Handle> all() {
    std::vector<Handle> found;
    for (const NamedElement& element : MetaPackageKx_data_adapter::getInstance().getHandles())
        if (const Handle handle = Handle::cast(element))
            found.push_back(handle);
    return found;
}

struct GenericAccess : testing::Test {
    std::unique_ptr<ModelElement::Builder> builderFor(const Type& type) {
        for (const Class& candidate : all<Class>())
            if (candidate->conformsTo(type) && !candidate->isAbstract())
                return candidate->instantiateBuilder(model);
        return nullptr;
    }

    /// Differs from the initial value wherever the type's text form allows it.
    Value sampleOf(const Type& type) {
        if (type->isClass())
            return Value::of(builderFor(type)->create());
        if (type == metaTypeOf<vqArray*>())
            return Value::of(array.get());
        const Enum enumeration = Enum::cast(type);
        const std::u16string text = enumeration ? enumeration->getLiterals().back()->getName() : u"true";
        return PropertySerializerRegistry::getInstance()->getPropertySerializer(type)->parseValue(text, type);
    }

    Value sampleOf(const Argument& argument) {
        const Type& type = argument->getType();
        if (argument->getUpper() == 1)
            return sampleOf(type);
        return type->isClass() ? Value::create(type, std::vector{builderFor(type)->create()})
                               : Value::of(std::vector<std::u16string>{u"text"});
    }

    ModelElement buildFilled(const Class& metaClass) {
        const auto builder = metaClass->instantiateBuilder(model);
        for (const Property& property : metaClass->getAllProperties()) {
            if (auto child = property->isComposite() ? builderFor(property->getType()) : nullptr)
                builder->setOrAdd(property, child);
            else if (!property->isDerived())
                builder->setOrAdd(property, sampleOf(property->getType()));
        }
        return builder->create();
    }

    Model model = Model::createTransientModel();
    qvkx::host::ArrayPtr array = vqCreateString("array");
};

TEST_F(GenericAccess, BuildsReadsAndWritesEveryClass) {
    for (const Class& metaClass : all<Class>()) {
        SCOPED_TRACE(fl::i18n::toUtf8(metaClass->getQualifiedName()));
        if (metaClass->isAbstract()) {
            EXPECT_RAISES(metaClass->instantiateBuilder(model), rz0::messages::InvalidValue);
            continue;
        }
        const ModelElement built = buildFilled(metaClass);
        const ModelElement plain = metaClass->instantiateBuilder(model)->create();
        EXPECT_EQ(built->getMetaClass(), metaClass);
        for (const Property& property : metaClass->getAllProperties()) {
            EXPECT_TRUE(built->hasPropertyValue(property, anyAccess));
            const Value value = built->getPropertyValue(property, anyAccess);
            EXPECT_TRUE(value.getType()->conformsTo(property->getType()));
            if (property->isMany() || property->isReadOnly())
                continue;
            plain->setPropertyValue(property, value, anyAccess);
            const Value copy = plain->getPropertyValue(property, anyAccess);
            if (property->getType() == metaTypeOf<vqArray*>())
                EXPECT_TRUE(vqIsEqual(copy.getValue<vqArray*>(), array.get()));
            else
                EXPECT_EQ(copy, value);
        }
    }
}

// The samples make no sense to most operations, which may refuse them, but never for their types.
TEST_F(GenericAccess, CallsEveryOperationThatHasAnInvoker) {
    for (const Operation& operation : all<Operation>()) {
        if (!operation->getInvoker())
            continue;
        SCOPED_TRACE(fl::i18n::toUtf8(operation->getQualifiedName()));
        const ModelElement target =
            buildFilled(builderFor(Type::cast(operation->getOwner()))->getMetaClass());
        std::vector<Value> arguments;
        for (const Argument& argument : operation->getArguments())
            arguments.push_back(sampleOf(argument));

        boost::optional<Value> result;
        try {
            result = target->invoke(operation, arguments, anyAccess);
        } catch (const WrongType& error) {
            FAIL() << error.what();
        } catch (const std::exception&) {
            continue;
        }
        ASSERT_EQ(result.has_value(), bool(operation->getType()));
        if (result) {
            EXPECT_TRUE(result->getType()->conformsTo(operation->getType()));
            EXPECT_EQ(result->getKind() == MultiplicityKind::Sequence, operation->getUpper() > 1);
        }
    }
}

TEST_F(GenericAccess, MakesASequenceAndASetOfEveryClassAndEnumeration) {
    const ModelElement owner = builderFor(ModelElement::metaClass())->create();
    const Property list = kx::data::adapter::DataContainer::metaClass()->findProperty(u"ConditionControls");
    const Property set = kxid::broker::DynamicEnumLiterals::metaClass()->findProperty(u"AllowedLiterals");

    for (const auto& [property, expectedSize] : {std::pair{list, 2u}, std::pair{set, 1u}}) {
        for (const Class& type : all<Class>()) {
            const auto collection = type->instantiateCollection(owner, property);
            auto& elements = dynamic_cast<ReferenceCollection&>(*collection);
            const ModelElement element = builderFor(type)->create();
            elements.genericAdd(element);
            elements.genericAdd(element);
            EXPECT_EQ(elements.getAllValues().size(), expectedSize);
            EXPECT_EQ(elements.getCollectionType(), type);
        }
        for (const Enum& type : all<Enum>()) {
            const auto collection = type->instantiateCollection(owner, property);
            auto& literals = dynamic_cast<AbstractPrimitiveCollection&>(*collection);
            literals.genericAdd(sampleOf(type));
            literals.genericAdd(sampleOf(type));
            EXPECT_EQ(literals.getAllValues(), std::vector(expectedSize, sampleOf(type)));
        }
    }
}

} // namespace
