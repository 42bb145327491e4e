/*
 * Drives script classes through the same name-based calls that scripts use. A ClassDefinition
 * gathers constructors, methods and properties, defineClass registers it under its full name, and
 * call, callMethod, getProperty and setProperty then look it up by text. An object's C++ state is
 * whatever its constructor callback returned, and the callbacks reach it again with stateOf. Tests
 * that need the counter define it themselves first, so none depends on another having run. Later
 * tests cover packages filled on demand, enumerations with their conversions, and lists of text.
 */
#include <qvkx_host/host.hpp>

#include <testing/errors.hpp>

#include <gmock/gmock.h>

namespace {

using namespace qvkx::host;
using brel::COSClass;
using brel::COSPackage;
using component_PELKOR::catalog_class::key_InvalidHandle;
using testing::ElementsAre;
namespace messages = PELKOR::classes;

// Gives back the last input, so it serves both kinds of method: behind an object it returns the
// argument, in a static method with one input that input. It needs at least one input, because
// size() - 1 would wrap around for none.
ArrayPtr echo(Inputs inputs) {
    return vqCreateSharedDataCopy(inputs[inputs.size() - 1]);
}

// The state of a counter is a plain int. Both constructors return the starting value, and the
// other callbacks change it in place through the reference from stateOf<int>.
ClassDefinition counterClass() {
    const auto getCount = [](const vqArray* object) { return vqCreateNumericScalar(stateOf<int>(object)); };
    // The object comes as a const array, yet its state can be written, since the array is only a
    // handle to it.
    const auto setCount = [](const vqArray* object, const vqArray* value) {
        stateOf<int>(object) = extractInt32(value);
    };
    ClassDefinition counter("demo.counting.Counter");
    // A Signature names the output class first and then the inputs. Methods with an object receive
    // it as in[0], while the static swap has no object, so its own arguments start at in[0].
    return counter.constructor([](Inputs) { return 0; }, Signature{counter.name})
        .constructor([](Inputs in) { return extractInt32(in[0]); }, Signature{counter.name, {"int32 scalar"}})
        .method("next", [](Inputs in) { return vqCreateNumericScalar(++stateOf<int>(in[0])); })
        .method("kind", [](Inputs) { return vqCreateString("plain"); })
        .staticMethod("swap", [](Inputs in) { return Outputs(echo({in[1]}), echo({in[0]})); })
        .property("step", ScriptType::int32, [](const vqArray*) { return vqCreateNumericScalar(1); })
        .property("count", ScriptType::int32, getCount, setCount);
}

TEST(ScriptClass, IsConstructedCalledAndAssignedByName) {
    defineClass(counterClass());
    // The double 4.0 is accepted where the signature asks for an int32 scalar.
    const ArrayPtr counter = call("demo.counting.Counter", {vqCreateNumericScalar(4.0)});
    // Copying the array copies the handle and not the counter: next gives 5 through one and then 6
    // through the other.
    const ArrayPtr copy = vqCreateSharedDataCopy(counter.get());
    EXPECT_EQ(vqGetScalar(callMethod(counter, "next").get()), 5);
    // Called by its qualified name, a method takes the object as its first input.
    EXPECT_EQ(vqGetScalar(call("demo.counting.Counter.next", {copy}).get()), 6);
    // extractInt32 saturates, so 1e12 becomes the largest int32, and the change made through the
    // copy is read back through the first handle.
    setProperty(copy, "count", vqCreateNumericScalar(1e12));
    EXPECT_EQ(vqGetScalar(getProperty(counter, "count").get()), 2147483647);
    EXPECT_EQ(vqGetScalar(getProperty(call("demo.counting.Counter"), "count").get()), 0);

    const Outputs swapped =
        omCallMethod("demo.counting.Counter", "swap", {counter.get(), vqCreateString("a").get()});
    EXPECT_EQ(vqArrayToStdString(swapped[0]), "a");
    EXPECT_TRUE(vqIsEqual(swapped[1], counter.get()));
    // Asking for an output after the last one gives null and does not fail.
    EXPECT_EQ(swapped[2], nullptr);
}

// Each kind of refusal has its own message, so a script can tell a wrong name from a wrong input
// or a wrong object.
TEST(ScriptClass, RefusesWhatItDoesNotHave) {
    defineClass(counterClass());
    const ArrayPtr counter = call("demo.counting.Counter");
    EXPECT_RAISES(call("demo.nothing.here"), messages::NoSuchFunction);
    EXPECT_RAISES(call(""), messages::NoSuchFunction);
    EXPECT_RAISES(call("demo.counting.Counter.previous"), messages::NoSuchMethod);
    EXPECT_RAISES(call("demo.counting.Counter", {true, true}), messages::WrongInputCount);
    EXPECT_RAISES(call("demo.counting.Counter", {"four"}), messages::WrongInput);
    // swap was given no Signature, so one input too few is reported as MissingInput and not as
    // WrongInputCount.
    EXPECT_RAISES(call("demo.counting.Counter.swap", {true}), messages::MissingInput);
    // A model is a live object, but not a Counter, so it is refused before a callback could read
    // its state as an int.
    EXPECT_RAISES(call("demo.counting.Counter.kind", {call("rz.zero.Model")}), key_InvalidHandle);
    EXPECT_RAISES(call(baseAdapterClassName), messages::NoConstructor);
    EXPECT_RAISES(getProperty(counter, "size"), messages::NoSuchProperty);
    EXPECT_RAISES(getProperty("text", "count"), key_InvalidHandle);
    // step was defined with a getter alone, which makes it read-only.
    EXPECT_RAISES(setProperty(counter, "step", true), messages::ReadOnlyProperty);
    EXPECT_RAISES(setProperty(counter, "count", "many"), messages::WrongPropertyValue);
    // A superclass must exist when the subclass is defined. The failed definition leaves nothing
    // behind, so the lookup after it finds null.
    EXPECT_RAISES(defineClass(ClassDefinition("demo.Orphan").inherits("demo.None")), messages::NoSuchClass);
    EXPECT_EQ(COSClass::getClass("demo.Orphan"), nullptr);
}

TEST(ScriptClass, InheritsOverridesAndHidesMembers) {
    defineClass(counterClass());
    ClassDefinition loud("demo.Loud");
    loud.inherits("demo.counting.Counter")
        .constructor([](Inputs) { return 10; })
        .method("kind", [](Inputs) { return vqCreateString("loud"); })
        .method("secret", echo);
    // The flag goes to the method added last, so this must stay directly behind the chain that
    // ends with secret.
    loud.methods.back().hidden = true;
    // Own constructor and methods come first, then properties, then inherited methods. The
    // overridden kind is listed once and secret not at all.
    EXPECT_THAT(defineClass(loud).visibleMembers(),
                ElementsAre("Loud", "kind", "step", "count", "next", "swap"));

    const ArrayPtr object = call("demo.Loud");
    // The inherited next works on the int that Loud's own constructor supplied: 10 becomes 11.
    EXPECT_EQ(vqGetScalar(callMethod(object, "next").get()), 11);
    EXPECT_EQ(vqArrayToStdString(callMethod(object, "kind").get()), "loud");
    // Hiding affects the listing only; the method can still be called, and echo returns the
    // argument, not the object.
    EXPECT_TRUE(vqIsLogicalScalarTrue(callMethod(object, "secret", {true}).get()));
}

TEST(ScriptClass, WithoutAConstructorStartsAsItsSuperclassDoes) {
    defineClass(counterClass());
    // The first superclass has no constructor, so the starting state must come from the second,
    // whose constructor without inputs gives 0. The object still has the class Heir, and next
    // counts to 1.
    defineClass(
        ClassDefinition("demo.Heir").inherits(baseAdapterClassName).inherits("demo.counting.Counter"));
    const ArrayPtr heir = call("demo.Heir");
    EXPECT_EQ(vqGetClassName(heir.get()), "demo.Heir");
    EXPECT_EQ(vqGetScalar(callMethod(heir, "next").get()), 1);
}

TEST(ScriptArgument, TakesOnlyATruthValueForOne) {
    // A pointer converts to bool implicitly, so without this ban a forgotten get() would turn into
    // a logical true.
    static_assert(!std::is_constructible_v<Argument, const ArrayPtr*>);
    EXPECT_EQ(vqArrayToStdString(Argument(u"pump").get()), "pump");
    // The literal 0 could also be read as a null pointer; it must become the double zero.
    EXPECT_TRUE(vqIsEqual(Argument(0).get(), vqCreateNumericScalar(0.0).get()));
    EXPECT_EQ(vqGetScalar(Argument(2.5).get()), 2.5);
    EXPECT_TRUE(vqIsLogicalScalarTrue(Argument(true).get()));
}

TEST(ScriptPackage, IsFilledAndDefinedOnFirstUseAndRetriedAfterAFailure) {
    // Static variables need no capture, so the callbacks stay valid however long the package keeps
    // them.
    static int initialized, defined;
    COSPackage::addPackage("lazy.outer.inner", [](COSPackage& package) {
        ++initialized;
        package.addClass("Loop", [] { return ClassDefinition("Loop").inherits("lazy.outer.inner.Loop"); });
        package.addClass("Shy", [] {
            // Fails on the first run only, which lets the test tell a retry from a remembered
            // failure.
            if (++defined == 1)
                throw std::runtime_error("not yet");
            return ClassDefinition("lazy.outer.inner.Shy");
        });
    });
    // Looking at the outer package neither lists the inner one as a class nor fills it.
    EXPECT_THAT(COSPackage::getPackage("lazy.outer")->classNames(), ElementsAre());
    EXPECT_EQ(initialized, 0);
    // Listing the names fills the package, but runs none of the class definitions.
    EXPECT_THAT(COSPackage::getPackage("lazy.outer.inner")->classNames(), ElementsAre("Loop", "Shy"));
    EXPECT_EQ(defined, 0);

    EXPECT_THROW(COSClass::getClass("lazy.outer.inner.Shy"), std::runtime_error);
    // The second lookup runs the definition again and succeeds. Both expressions give the same
    // class object, so defined ends at 2 and not at 3.
    EXPECT_EQ(COSClass::getClass("lazy.outer.inner.Shy"), &COSClass::require("lazy.outer.inner.Shy"));
    EXPECT_EQ(std::pair(initialized, defined), std::pair(1, 2));
    // Loop names itself as its superclass, so defining it asks for a class whose definition is
    // still under way.
    EXPECT_RAISES(COSClass::getClass("lazy.outer.inner.Loop"), messages::CircularDefinition);
}

TEST(ScriptEnumeration, IsMadeFromANameButFromNothingElse) {
    const COSClass& colour = defineClass(enumerationDefinition("demo.Colour", {{"Red", 0}, {"Green", 5}}));
    // The conversion belongs to the target class, so a method has only to name demo.Colour in its
    // signature to get it.
    brel::COSTypeRepository::addConversion("any", colour.name(),
                                           rz::zero::qi::FromAnyAsStringTypeConverter(colour));
    defineClass(ClassDefinition("demo.Brush").staticMethod("paint", echo, Signature{"any", {"demo.Colour"}}));

    const ArrayPtr green = call("demo.Colour.Green");
    EXPECT_THAT(enumerationValues(green.get(), "demo.Colour"), ElementsAre(5));
    EXPECT_TRUE(vqIsA(green.get(), "int32"));
    // The constructor rounds to the nearest member value: 4.6 becomes 5, which is Green.
    EXPECT_TRUE(vqIsEqual(call("demo.Colour", {vqCreateNumericScalar(4.6)}).get(), green.get()));
    EXPECT_TRUE(vqIsEqual(call("demo.Brush.paint", {"Green"}).get(), green.get()));
    EXPECT_TRUE(vqIsEmpty(call("demo.Brush.paint", {vqCreateCellMatrix(0, 0)}).get()));
    // Names are matched with their case. The number 5 is refused too, although the constructor
    // would take it, because this conversion starts from text.
    EXPECT_RAISES(call("demo.Brush.paint", {"green"}), messages::NoSuchMember);
    EXPECT_RAISES(call("demo.Brush.paint", {vqCreateNumericScalar(5)}), messages::WrongInput);
}

TEST(ScriptText, ListsComeFromCellsOrStringsOfAnyShape) {
    const std::vector<std::u16string> texts{u"a", std::u16string(u"b\0c", 3)};
    // A text ends at its first null character in the round trip, so three characters come back as
    // "b".
    EXPECT_THAT(extractTextList(createTextList(texts).get()), ElementsAre(u"a", u"b"));
    EXPECT_THAT(extractTextList(vqCreateStringArray({2, 1}, {u"a", u"b"}).get()), ElementsAre(u"a", u"b"));
    EXPECT_THAT(vqGetDimensions(createTextList({}).get()), ElementsAre(1, 0));
    // One character array is not a list, an unset cell holds an empty matrix and not text, and a
    // missing string is different from an empty one.
    EXPECT_RAISES(extractTextList(vqCreateString("a").get()), messages::MustBeCellArray);
    EXPECT_RAISES(extractTextList(vqCreateCellMatrix(1, 1).get()), messages::MustBeString);
    EXPECT_RAISES(extractTextList(vqCreateStringScalar({}).get()), PELKOR::string::MissingNotSupported);
}

// The errors are those of extractTextList and not the general WrongInput, so the user learns which
// part of the list is at fault.
TEST(ScriptText, ListInputIsRefusedByItsConversionAlone) {
    const auto count = [](Inputs in) { return vqCreateNumericScalar(extractTextList(in[0]).size()); };
    defineClass(ClassDefinition("demo.Tally")
                    .staticMethod("count", count, Signature{ScriptType::int32, {ScriptType::textList}}));
    EXPECT_EQ(vqGetScalar(call("demo.Tally.count", {vqCreateStringArray({1, 2}, {u"a", u"b"})}).get()), 2);
    EXPECT_RAISES(call("demo.Tally.count", {vqCreateNumericScalar(1)}), messages::MustBeCellArray);
    EXPECT_RAISES(call("demo.Tally.count", {vqCreateNumericArray({1, 2}, {1.0, 2.0})}),
                  messages::MustBeCellArray);
    EXPECT_RAISES(call("demo.Tally.count", {vqCreateCellMatrix(1, 1)}), messages::MustBeString);
}

} // namespace
