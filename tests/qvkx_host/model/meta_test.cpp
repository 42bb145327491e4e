/*
 * Tests how metamodels are built, rolled back and replaced in the process-wide registry, and how
 * the standard serializers turn values into text and back. The registry outlives a test, so each
 * test that builds uses package names of its own and compares sizes with one it took itself.
 * SampleMetamodel::build runs a callback that adds the classes; an exception from the callback
 * undoes the build and reaches the caller.
 */
#include "cell.hpp"

#include <qvkx_host/model/meta/serializer.hpp>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <latch>
#include <thread>

namespace qvkx::test::models {
namespace {

using meta::MetaRegistry;

struct Draft : Handle<Draft, ModelElement> {};

// Registers a package with one class and one property. Inside the package the class is called
// Draft, but the registry knows it by a longer name: "failed" gives the type failedDraft, and
// "rebuilt" gives the property rebuilt.Draft.flag.
meta::Class buildDraft(const std::string& name, bool succeed = true) {
    SampleMetamodel sample;
    meta::Class draft;
    sample.build(name, [&] {
        draft = sample.addClass<Draft>(u"Draft", name + "Draft");
        sample.addProperty(draft, u"flag", metaTypeOf<bool>(), ValueFlags::Single);
        // Thrown only after the class and its property were added, so that there is something to
        // roll back.
        if (!succeed)
            throw std::runtime_error("half done");
    });
    return draft;
}

const meta::PropertySerializer* serializerOf(const meta::Type& type) {
    // The result is null for a type without a serializer, such as vqArray*, so a caller must know
    // its type before it dereferences the answer.
    return meta::PropertySerializerRegistry::getInstance()->getPropertySerializer(type);
}

TEST(Metamodel, AFailedBuildLeavesNothingAndCanBeRepeated) {
    MetaRegistry& registry = *MetaRegistry::getInstance();
    const std::size_t size = registry.getModel()->size();
    EXPECT_THROW(buildDraft("failed", false), std::runtime_error);
    EXPECT_EQ(registry.getModel()->size(), size);
    EXPECT_TRUE(registry.getType(u"failedDraft").isEmpty());
    EXPECT_TRUE(registry.getRootPackage(SampleMetamodel::uriOf(u"failed")).isEmpty());
    try {
        // EXPECT_THROW would check only the type of the exception. The message id inside it
        // matters too, so the error is caught by hand, and ADD_FAILURE covers the case that
        // nothing is thrown.
        meta::internal::getClassFromMetaRegistry(typeid(Draft));
        ADD_FAILURE() << "an unregistered class was found";
    } catch (const foundation::core::except::IMsgIDException& error) {
        EXPECT_EQ(error.GetBaseMsgIDObj(), NoSuchType(u"qvkx::test::models::(anonymous namespace)::Draft"));
    }

    // The same name again, now without the exception: the failed attempt must not stand in the
    // way.
    const meta::Class draft = buildDraft("failed");
    EXPECT_EQ(registry.getType(u"failedDraft"), draft);
    EXPECT_TRUE(registry.getRootPackage(SampleMetamodel::uriOf(u"failed")));
    // A finished build is frozen, so a rename outside a build is refused.
    EXPECT_RAISES(draft->setName(u"Other"), ModelFrozen);
}

// The elements that a build makes keep no undo; those of earlier builds still do.
TEST(Metamodel, AFailedBuildTakesBackWhatItChangedInOlderElements) {
    const meta::Class draft = buildDraft("older");
    SampleMetamodel sample;
    const auto changeAndFail = [&] {
        draft->setName(u"Renamed");
        draft->setIsBrelHidden(true);
        // Adds to a class of an earlier build. If this survived the failure, the class would have
        // two properties below and not one.
        sample.addProperty(draft, u"extra", metaTypeOf<bool>(), ValueFlags::Single);
        throw std::runtime_error("half done");
    };
    EXPECT_THROW(sample.build("younger", changeAndFail), std::runtime_error);
    EXPECT_EQ(draft->getQualifiedName(), u"older.Draft");
    EXPECT_FALSE(draft->isBrelHidden());
    EXPECT_EQ(draft->getAllProperties().size(), 1u);
    // The failed build could change the older class while it ran; afterwards the class must be
    // frozen again.
    EXPECT_RAISES(draft->setName(u"Renamed"), ModelFrozen);
}

TEST(Metamodel, ASecondBuildTakesThePlaceOfTheFirst) {
    const meta::Class first = buildDraft("rebuilt");
    EXPECT_EQ(Draft::metaClass(), first);
    const std::size_t size = MetaRegistry::getInstance()->getModel()->size();

    const meta::Class second = buildDraft("rebuilt");
    // The replaced class was destroyed, so the old handle tests false even though it still exists.
    EXPECT_FALSE(first);
    EXPECT_EQ(Draft::metaClass(), second);
    EXPECT_EQ(second->findProperty(u"flag")->getQualifiedName(), u"rebuilt.Draft.flag");
    // The second build has the same shape as the first and replaces it, so the registry neither
    // grows nor shrinks.
    EXPECT_EQ(MetaRegistry::getInstance()->getModel()->size(), size);
}

// A first use only when the test has a process to itself, as it has under CTest.
TEST(Metamodel, StandardTypesWorkOnFirstUseFromSeveralThreads) {
    constexpr int threadCount = 6;
    std::latch start(threadCount);
    // Declared after the latch and so destroyed before it: each jthread joins in its destructor,
    // and no thread outlives the latch it refers to.
    std::vector<std::jthread> threads;
    for (int number = 0; number < threadCount; ++number)
        threads.emplace_back([&start, number] {
            // Holds the threads back until all six have arrived, so that their first uses fall
            // together.
            start.arrive_and_wait();
            // Three threads begin with the serializer registry and three with the sample
            // metamodel, so that the two initialisations meet.
            if (number % 2)
                meta::PropertySerializerRegistry::getInstance();
            else
                CellProperties::get();
            for (const auto* name : {u"String", u"StdString", u"Boolean", u"Integer", u"Model",
                                     u"ModelElement", u"UUID", u"VqArray"})
                EXPECT_TRUE(MetaRegistry::getInstance()->getType(name));
            EXPECT_EQ(serializerOf(metaTypeOf<bool>())->serializeValue(Value::of(true)), u"true");
            const Model model = Model::create();
            const Value cell = Value::of(Cell::create(model));
            EXPECT_EQ(cell.getType(), Cell::metaClass());
        });
}

TEST(StandardSerializers, TurnValuesIntoTextAndBack) {
    // The second case holds its umlaut as the two UTF-8 bytes c3 bc, which must come out as the
    // single UTF-16 unit 00fc.
    const std::pair<Value, std::u16string> cases[] = {{Value::of(u"gr\u00fcn"), u"gr\u00fcn"},
                                                      {Value::of(std::string("gr\xc3\xbcn")), u"gr\u00fcn"},
                                                      {Value::of(false), u"false"},
                                                      {Value::of(-42), u"-42"}};
    for (const auto& [value, text] : cases) {
        const meta::Type& type = value.getType();
        const meta::PropertySerializer& serializer = *serializerOf(type);
        EXPECT_EQ(serializer.serializeValue(value), text);
        EXPECT_EQ(serializer.parseValue(text, type), value);
        // The same value goes in twice: a sequence keeps both entries, a set keeps one.
        EXPECT_EQ(serializer.combineAsUnmanagedSequenceValue(type, {value, value}).extract().size(), 2u);
        EXPECT_THAT(serializer.combineAsUnmanagedSetValue(type, {value, value}).extract(),
                    testing::ElementsAre(value));
    }
}

TEST(StandardSerializers, RefuseWhatDoesNotFit) {
    const meta::Type &integer = metaTypeOf<std::int32_t>(), &boolean = metaTypeOf<bool>();
    // No digits, a trailing letter, and one more than 2147483647, the largest 32-bit signed
    // integer.
    for (const auto* text : {u"", u"1x", u"2147483648"})
        EXPECT_THROW(serializerOf(integer)->parseValue(text, integer), boost::bad_lexical_cast);
    EXPECT_THROW(serializerOf(boolean)->parseValue(u"yes", boolean), boost::bad_lexical_cast);
    // A serializer refuses a value of another type and does not convert it, even where 1 could
    // pass for true.
    EXPECT_RAISES(serializerOf(boolean)->serializeValue(Value::of(1)), CannotCastIncompatibleTypes);
    EXPECT_RAISES(serializerOf(boolean)->createDefaultValue(integer), CannotCastIncompatibleTypes);
    EXPECT_EQ(serializerOf(metaTypeOf<vqArray*>()), nullptr);
}

} // namespace
} // namespace qvkx::test::models
