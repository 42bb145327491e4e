#include <qvkx/data_adapter.hpp>

#include <qvkx_host/model/collections/primitive_collection.hpp>
#include <qvkx_host/model/collections/reference_collection.hpp>

#include <testing/errors.hpp>
#include <testing/fake_script_adapter.hpp>
#include <testing/memory_adapter.hpp>

#include <set>
#include <stdexcept>

// Code that knows nothing but the metamodel.

namespace {

using namespace rz::zero;
using namespace rz::zero::meta;

constexpr auto anyAccess = ModelElement::Impl::PRIVATE_ACCESS;

template <class Handle>
std::vector<Handle> all() {
    std::vector<Handle> found;
    for (const NamedElement& element : MetaPackageKx_data_adapter::getInstance().getHandles())
        if (const Handle handle = Handle::cast(element))
            found.push_back(handle);
    return found;
}

std::vector<Class> concreteClassesOf(const Type& type) {
    std::vector<Class> found;
    for (const Class& candidate : all<Class>())
        if (candidate->conformsTo(type) && !candidate->isAbstract())
            found.push_back(candidate);
    return found;
}

/// Every class of the metamodel, and every type of an element property or argument, has one.
Class firstConcreteClassOf(const Type& type) {
    const std::vector<Class> found = concreteClassesOf(type);
    if (found.empty())
        throw std::logic_error("no concrete class conforms to " + fl::i18n::toUtf8(type->getQualifiedName()));
    return found.front();
}

/// The operations whose C++ form returns an `ArrayPtr`: the array that they answer is the caller's to free.
bool givesAwayItsArray(const Operation& operation) {
    static const std::set<std::u16string> names{u"kx.data.adapter.BRELAdapter.getPELKORObjectInVqArray",
                                                u"kx.data.adapter.TestCacheManager.getItem",
                                                u"kx.data.adapter.TestCacheManager.getConditionalItem"};
    return names.contains(operation->getQualifiedName());
}

struct GenericAccess : testing::Test {
    std::unique_ptr<ModelElement::Builder> builderFor(const Type& type) {
        return firstConcreteClassOf(type)->instantiateBuilder(model);
    }

    /// Differs from the initial value wherever the type's text form allows it. An element has samples for
    /// its own values, a text names a script adapter, and an adapter pointer holds a compiled adapter, so
    /// that an adapter of either kind has something to ask.
    Value sampleOf(const Type& type) {
        if (type->isClass())
            return Value::of(buildFilled(firstConcreteClassOf(type), false));
        if (type == metaTypeOf<vqArray*>())
            return Value::of(array.get());
        if (type == metaTypeOf<kx::data::adapter::DictAdapterPtr>())
            return Value::of(kx::data::adapter::DictAdapterPtr(compiled));
        if (type == metaTypeOf<std::u16string>())
            return Value::of(script.className());
        const Enum enumeration = Enum::cast(type);
        const std::u16string text = enumeration ? enumeration->getLiterals().back()->getName() : u"true";
        return PropertySerializerRegistry::getInstance()->getPropertySerializer(type)->parseValue(text, type);
    }

    Value sampleOf(const Argument& argument) {
        const Type& type = argument->getType();
        if (argument->getUpper() == 1)
            return sampleOf(type);
        return type->isClass() ? Value::create(type, std::vector{sampleOf(type).getValue<ModelElement>()})
                               : Value::of(std::vector<std::u16string>{u"text"});
    }

    /// Samples for the values. With elements, children and references are new elements filled likewise;
    /// without, both are left out.
    std::unique_ptr<ModelElement::Builder> fill(const Class& metaClass, bool withElements) {
        auto builder = metaClass->instantiateBuilder(model);
        for (const Property& property : metaClass->getAllProperties()) {
            const Type& type = property->getType();
            if (property->isDerived() || (type->isClass() && !withElements))
                continue;
            if (auto child = property->isComposite() ? fill(firstConcreteClassOf(type), false) : nullptr)
                builder->setOrAdd(property, child);
            else
                builder->setOrAdd(property, sampleOf(type));
        }
        return builder;
    }

    ModelElement buildFilled(const Class& metaClass, bool withElements = true) {
        return fill(metaClass, withElements)->create();
    }

    boost::optional<Value> call(const ModelElement& target, const Operation& operation) {
        std::vector<Value> arguments;
        for (const Argument& argument : operation->getArguments())
            arguments.push_back(sampleOf(argument));
        boost::optional<Value> result = target->invoke(operation, arguments, anyAccess);
        if (givesAwayItsArray(operation))
            vqDestroyArray(result->getValue<vqArray*>());
        return result;
    }

    Model model = Model::createTransientModel();
    qvkx::host::ArrayPtr array = vqCreateString("array");
    const std::shared_ptr<qvkx::test::MemoryAdapter> compiled = std::make_shared<qvkx::test::MemoryAdapter>();
    qvkx::test::FakeScriptAdapter script;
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

// The samples make no sense to most operations, yet none may refuse them: each invoker makes a real call. One
// invoker serves every class that has the operation, so each of them is called.
TEST_F(GenericAccess, CallsEveryOperationThatHasAnInvoker) {
    for (const Operation& operation : all<Operation>()) {
        if (!operation->getInvoker())
            continue;
        for (const Class& metaClass : concreteClassesOf(Type::cast(operation->getOwner()))) {
            SCOPED_TRACE(fl::i18n::toUtf8(metaClass->getName() + u"." + operation->getName()));
            boost::optional<Value> result;
            EXPECT_NO_THROW(result = call(buildFilled(metaClass), operation));
            EXPECT_EQ(result.has_value(), bool(operation->getType()));
            if (result) {
                EXPECT_TRUE(result->getType()->conformsTo(operation->getType()));
                EXPECT_EQ(result->getKind() == MultiplicityKind::Sequence, operation->getUpper() > 1);
            }
        }
    }
}

TEST_F(GenericAccess, ReachesTheOverrideOfEachKindOfAdapter) {
    const Operation getName = kx::data::adapter::Adapter::metaClass()->findOperation(u"getName");
    for (const auto& [metaClass, name] :
         {std::pair{kx::data::adapter::CPPAdapter::metaClass(), compiled->name},
          std::pair{kx::data::adapter::BRELAdapter::metaClass(), script.className()}}) {
        SCOPED_TRACE(fl::i18n::toUtf8(metaClass->getName()));
        EXPECT_EQ(call(buildFilled(metaClass), getName)->getValue<std::u16string>(), name);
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
