/*
 * Exercises the script bindings as a whole: constructors, createInto methods, properties,
 * collections and method calls. The suites are aliases of one ScriptTest fixture, so they share
 * its helpers and its model. Most checks go through the script side, reading a property or calling
 * a method after the step under test. Where a call has to fail, the tests also look for side
 * effects, such as an extra element in the model, a changed property or a binding that is still
 * registered.
 */
#include <testing/errors.hpp>
#include <testing/scripts.hpp>

#include <gmock/gmock.h>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using brel::factory::basic::BindingRegistry;
using component_PELKOR::catalog_class::key_InvalidHandle;
using rz0::messages::InvalidValue;
using testing::ElementsAre;

constexpr const char* someUuid = "0a1b2c3d-0000-4000-8000-00000000abcd";
constexpr const char* tupleClass = "kx.data.adapter.ChangeTuple";

// Asks the member itself for its name through a method call, so it works for members of different
// enumerations. A member without a literal gives an empty text.
std::string literalOf(const ArrayPtr& member) {
    return textOf(callMethod(member, "getLiteral"));
}

using ScriptConstructor = ScriptTest;

TEST_F(ScriptConstructor, TakesInitialValuesAndAUuidInEitherOrder) {
    const ArrayPtr values = structure({{"x", "Delete"}, {"id", "gain"}});
    // A separate model for the second tuple, as both are given the same UUID.
    const ArrayPtr otherModel = call("rz.zero.Model");
    for (const ArrayPtr& tuple :
         {call(tupleClass, {model, values, someUuid}), call(tupleClass, {otherModel, someUuid, values})}) {
        EXPECT_EQ(textOf(getProperty(tuple, "UUID")), someUuid);
        EXPECT_EQ(textOf(getProperty(tuple, "id")), "gain");
        EXPECT_EQ(literalOf(getProperty(tuple, "x")), "Delete");
    }
}

TEST_F(ScriptConstructor, BuildsChildrenAndListsFromInitialValues) {
    // Initial values may be nested. The list supplies the texts of a sequence, and the structure
    // supplies the properties of a new child entry, which "unit" then finds by name.
    const ArrayPtr container =
        make("DataContainer", structure({{"ConditionControls", createTextList({{u"mode", u"gear"}})},
                                         {"MetaDataCache", structure({{"name", "unit"}})}}));
    EXPECT_THAT(extractTextList(callMethod(getProperty(container, "ConditionControls"), "toArray").get()),
                ElementsAre(u"mode", u"gear"));
    EXPECT_EQ(formOf(callMethod(getProperty(container, "MetaDataCache"), "getByKey", {"unit"})),
              "kx.data.adapter.MetaDataEntry 1x1");
}

TEST_F(ScriptConstructor, RefusesUnusableInputsAndCreatesNothing) {
    const ArrayPtr values = structure({{"id", "gain"}});
    // Two structures are too many for a constructor, though createIntoChanges takes the first of
    // such an array.
    const ArrayPtr twoStructures = vqCreateStructArray({1, 2}, {"id"});
    EXPECT_RAISES(call(tupleClass, {nothing()}), rz0::messages::CannotCreateWithoutModel);
    // A member of an enumeration is an object, but cannot serve as the model that the constructor
    // needs.
    EXPECT_RAISES(call(tupleClass, {call("kx.data.adapter.ChangeType.Create")}),
                  rz0::messages::CannotCreateWithoutModel);
    // From here on a model is given, and the further inputs are what is wrong: their size, type,
    // repetition or content.
    EXPECT_RAISES(call(tupleClass, {model, twoStructures}), InvalidValue);
    EXPECT_RAISES(call(tupleClass, {model, nothing()}), InvalidValue);
    EXPECT_RAISES(call(tupleClass, {model, someUuid, someUuid}), InvalidValue);
    EXPECT_RAISES(call(tupleClass, {model, values, values}), InvalidValue);
    // An enumeration property among the initial values accepts a name such as "Delete", but not a
    // number.
    EXPECT_RAISES(call(tupleClass, {model, structure({{"x", number(1)}})}),
                  rz0::messages::CannotCastIncompatibleTypes);
    EXPECT_RAISES(make("AdapterError", structure({{"SourceFile", "a"}})), rz0::messages::NoSuchProperty);
    // A single count at the end covers the refusals above, since any element left by one of them
    // would still be in the model.
    EXPECT_EQ(modelSize(), 0);
}

using CreateInto = ScriptTest;

TEST_F(CreateInto, AppendsAChildMadeFromTheFirstElementOfAStructure) {
    const ArrayPtr report = make("ChangeReport");
    const ArrayPtr changes = getProperty(report, "changes");
    ArrayPtr twoStructures = vqCreateStructArray({1, 2}, {"id"});
    // The second structure keeps an empty id, so the text "first" can only come from the first
    // one.
    vqSetField(twoStructures.get(), 0, "id", vqCreateString("first"));

    // Takes position 0 in the list. The next two calls take 1 and 2, which is why the last child
    // is looked up at 2.
    callMethod(report, "createIntoChanges");
    EXPECT_EQ(textOf(getProperty(callMethod(report, "createIntoChanges", {twoStructures}), "id")), "first");
    const ArrayPtr last = callMethod(report, "createIntoChanges", {someUuid});
    EXPECT_EQ(textOf(getProperty(last, "UUID")), someUuid);
    EXPECT_TRUE(vqIsEqual(callMethod(changes, "at", {number(2)}).get(), last.get()));
}

TEST_F(CreateInto, ReplacesASingleChild) {
    const ArrayPtr entry = make("MetaDataEntry");
    const ArrayPtr first = callMethod(entry, "createIntoValue");
    // The property holds one element, so a second creation takes the place of the first.
    const ArrayPtr second = callMethod(entry, "createIntoValue");
    EXPECT_EQ(formOf(second), "rz.zero.ModelElement 1x1");
    EXPECT_TRUE(vqIsEqual(getProperty(entry, "value").get(), second.get()));
    // The first child is detached from the entry but its script object still leads to it.
    EXPECT_TRUE(modelElementFromVqArray(first.get())->container().isEmpty());
}

TEST_F(CreateInto, LeavesNoElementBehindWhenItFails) {
    const ArrayPtr report = make("ChangeReport");
    const ArrayPtr values = structure({{"id", "gain"}});
    // Wraps the call so that each check below shows only its inputs.
    const auto createInto = [&](Arguments arguments) { callMethod(report, "createIntoChanges", arguments); };
    // A structure array of size 0x0 offers no element to read, and is refused instead of being
    // taken as no input.
    EXPECT_RAISES(createInto({vqCreateStructArray({0, 0}, {"id"})}), InvalidValue);
    EXPECT_RAISES(createInto({number(1)}), InvalidValue);
    EXPECT_RAISES(createInto({someUuid, values}), InvalidValue);
    EXPECT_RAISES(createInto({values, number(1)}), InvalidValue);

    const auto element = modelElementFromVqArray(report.get());
    // Turns the report into a proxy, whose children cannot be changed. This comes last, as the
    // earlier checks need a report that can be modified.
    element->convertToProxy(element->getPersistentProxyId(true));
    EXPECT_RAISES(createInto({}), rz0::messages::CannotModifyProxy);
    // Only the report itself is left in the model.
    EXPECT_EQ(modelSize(), 1);
}

using ScriptProperty = ScriptTest;

TEST_F(ScriptProperty, ConvertsEachKindOfValue) {
    const ArrayPtr config = make("AdapterConfig");
    // Five characters are passed, with a null character in second place. The text read back stops
    // there and has just the first character.
    setProperty(config, "section", std::u16string(u"ü\0cut", 5));
    EXPECT_EQ(textOf(getProperty(config, "section")), "ü");
    // Any value but zero would do here; -2 shows that the sign does not matter.
    setProperty(config, "supportsReading", number(-2));
    EXPECT_TRUE(isTrue(getProperty(config, "supportsReading")));
    setProperty(config, "adapterType", vqCreateStringScalar(u"BRELAdapter"));
    EXPECT_EQ(literalOf(getProperty(config, "adapterType")), "BRELAdapter");
    // Assigning the empty array brings back the default, CPPAdapter.
    setProperty(config, "adapterType", nothing());
    EXPECT_EQ(literalOf(getProperty(config, "adapterType")), "CPPAdapter");
}

TEST_F(ScriptProperty, KeepsItsValueWhenGivenAWrongOrDeadOne) {
    const ArrayPtr tuple = make("ChangeTuple", structure({{"x", "Modify"}}));
    // AdapterType is not the enumeration of this property, so its member is refused and "Modify"
    // stays.
    EXPECT_RAISES(setProperty(tuple, "x", call("kx.data.adapter.AdapterType.CPPAdapter")),
                  PELKOR::classes::WrongPropertyValue);
    EXPECT_EQ(literalOf(getProperty(tuple, "x")), "Modify");

    const ArrayPtr entry = make("MetaDataEntry");
    setProperty(entry, "value", tuple);
    // A model is not an element that the entry could hold.
    EXPECT_RAISES(setProperty(entry, "value", model), PELKOR::classes::WrongPropertyValue);
    // Nothing keeps the temporary model after this line, so the tuple loses it at once and its
    // handle becomes invalid.
    const ArrayPtr dead = call(tupleClass, {call("rz.zero.Model")});
    EXPECT_RAISES(setProperty(entry, "value", dead), key_InvalidHandle);
    EXPECT_EQ(formOf(getProperty(entry, "value")), "kx.data.adapter.ChangeTuple 1x1");
    // Removes the held element. The property then reads as an empty array of its declared class.
    setProperty(entry, "value", nothing());
    EXPECT_EQ(formOf(getProperty(entry, "value")), "rz.zero.ModelElement 0x0");
}

using LiveCollection = ScriptTest;

TEST_F(LiveCollection, OfElementsChangesItsOwnerAllOrNothing) {
    const ArrayPtr report = make("ConditionControlChangeReport");
    const ArrayPtr variants = getProperty(report, "Variants");
    EXPECT_EQ(formOf(variants), "rz.zero.Multimap 1x1");
    const ArrayPtr entry = make("ConditionControlChangeEntry");
    // One fitting and one unfitting element in a single call. The call must add neither, which the
    // contains check confirms for the fitting one.
    const std::vector mixed{modelElementFromVqArray(entry.get()), modelElementFromVqArray(report.get())};
    EXPECT_RAISES(callMethod(variants, "add", {wrapElementArray(mixed)}),
                  rz0::messages::CannotAddIncompatibleTypes);
    EXPECT_FALSE(isTrue(callMethod(variants, "contains", {entry})));

    callMethod(variants, "add", {entry});
    callMethod(report, "createIntoVariants");
    // The entry is already in the collection when it gets its name, and keys reports the new name
    // beside the empty one of the created entry.
    setProperty(entry, "name", "mode");
    EXPECT_THAT(extractTextList(callMethod(variants, "keys").get()), ElementsAre(u"", u"mode"));
    callMethod(variants, "remove", {entry});
    EXPECT_EQ(vqGetScalar(getProperty(variants, "Size").get()), 1);
    callMethod(variants, "clear");
    EXPECT_EQ(formOf(callMethod(variants, "toArray")), "kx.data.adapter.ConditionControlChangeEntry 0x0");
}

TEST_F(LiveCollection, OfTextsIsOneObjectThatOutlivesItsOwnerSafely) {
    // The number of bindings before the test adds its own, compared again at the end.
    const std::size_t bindings = BindingRegistry::size();
    ArrayPtr container = make("DataContainer");
    ArrayPtr controls = getProperty(container, "ConditionControls");
    EXPECT_EQ(formOf(controls), "rz.zero.PrimitiveSequence 1x1");
    // The same property gives the same object each time it is read here.
    EXPECT_TRUE(vqIsEqual(controls.get(), getProperty(container, "ConditionControls").get()));
    callMethod(controls, "add", {vqCreateStringArray({2, 1}, {u"mode", u"gear"})});
    // Removes by text and not by position, so "gear" moves to position 0.
    callMethod(controls, "remove", {"mode"});
    EXPECT_EQ(textOf(callMethod(controls, "at", {number(0)})), "gear");
    EXPECT_RAISES(callMethod(controls, "at", {number(-1)}), rz0::messages::IndexOutOfRange);
    EXPECT_RAISES(callMethod(controls, "add", {number(1)}), rz0::messages::CannotCastIncompatibleTypes);

    // Ends the life of the owner while its collection object is still in use. Later calls on that
    // object raise an invalid handle error.
    modelElementFromVqArray(container.get())->destroy();
    container.reset();
    EXPECT_RAISES(callMethod(controls, "toArray"), key_InvalidHandle);
    // Released before the count, because a held object keeps its binding registered.
    controls.reset();
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

using ScriptObjects = ScriptTest;

TEST_F(ScriptObjects, OutliveTheirModelAsInvalidHandles) {
    const std::size_t bindings = BindingRegistry::size();
    {
        // Released inside the block while the report, its list and the tuple are still held, which
        // leaves all three with invalid handles.
        ArrayPtr passingModel = call("rz.zero.Model");
        const ArrayPtr report = call("kx.data.adapter.ChangeReport", {passingModel});
        const ArrayPtr changes = getProperty(report, "changes");
        const ArrayPtr tuple = callMethod(report, "createIntoChanges");
        passingModel.reset();

        EXPECT_RAISES(callMethod(report, "createIntoChanges"), key_InvalidHandle);
        EXPECT_RAISES(getProperty(changes, "Size"), key_InvalidHandle);
        EXPECT_RAISES(setProperty(tuple, "id", "gain"), key_InvalidHandle);
    }
    // By now the block has released its handles, and the count is back where it began.
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

using ScriptMethod = ScriptTest;

TEST_F(ScriptMethod, NeverTakesAWrongDiagnosticForSuccess) {
    const ArrayPtr error = make("AdapterError");
    // The method has no output, so the result is null.
    EXPECT_EQ(callMethod(error, "setError", {"HardError", "broken", "Json", "a.json"}), nullptr);
    // HardError has the value 6, but a number does not stand in for a member. The name with the
    // wrong case is refused as well, and the checks below find the values of the first call.
    EXPECT_RAISES(callMethod(error, "setError", {number(6), "", "", ""}), PELKOR::classes::WrongInput);
    EXPECT_RAISES(callMethod(error, "setError", {"Harderror", "", "", ""}), PELKOR::classes::NoSuchMember);
    EXPECT_EQ(vqGetScalar(callMethod(callMethod(error, "getId"), "getValue").get()), 6);
    EXPECT_EQ(textOf(getProperty(error, "ErrorMessage")), "broken");
    EXPECT_EQ(textOf(callMethod(error, "getSource")), "a.json");
}

TEST_F(ScriptMethod, OfAnEnumerationNamesOnlyItsLiterals) {
    const auto member = [](double value) {
        return call("kx.data.adapter.AdapterDiagnostic", {number(value)});
    };
    EXPECT_EQ(textOf(callMethod(member(7), "getPublicIdentifier")), "AmbiguousSource");
    // 8 has no literal of its own, so the name is empty, while 7 above is named.
    EXPECT_EQ(literalOf(member(8)), "");
    // An empty input is taken as the default member, Create.
    EXPECT_EQ(textOf(call("kx.data.adapter.ChangeType.getLiteral", {nothing()})), "Create");
}

} // namespace
