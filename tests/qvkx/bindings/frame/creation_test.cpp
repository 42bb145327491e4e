/*
 * Creates elements the way scripts do, through class constructors and through the createInto
 * methods of a parent. Results are checked by reading properties back, and refused calls are
 * followed by a count of the model's elements, so that a half-made element would show. The two
 * suites are aliases of the same ScriptTest fixture and differ in name only. A constructor takes a
 * model first, then optionally a structure of initial values and a UUID, while a createInto method
 * takes its model from the parent.
 */
#include <testing/errors.hpp>
#include <testing/scripts.hpp>

#include <gmock/gmock.h>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using rz0::messages::InvalidValue;
using testing::ElementsAre;

constexpr const char* someUuid = "0a1b2c3d-0000-4000-8000-00000000abcd";
constexpr const char* tupleClass = "kx.data.adapter.ChangeTuple";

using ScriptConstructor = ScriptTest;

TEST_F(ScriptConstructor, TakesInitialValuesAndAUuidInEitherOrder) {
    const ArrayPtr values = structure({{"x", "Delete"}, {"id", "gain"}});
    // Both tuples carry the same UUID, so the second one goes into a model of its own.
    const ArrayPtr otherModel = call("rz.zero.Model");
    for (const ArrayPtr& tuple :
         {call(tupleClass, {model, values, someUuid}), call(tupleClass, {otherModel, someUuid, values})}) {
        EXPECT_EQ(textOf(getProperty(tuple, "UUID")), someUuid);
        EXPECT_EQ(textOf(getProperty(tuple, "id")), "gain");
        EXPECT_EQ(literalOf(getProperty(tuple, "x")), "Delete");
    }
}

TEST_F(ScriptConstructor, BuildsChildrenAndListsFromInitialValues) {
    // The nested values become real content: the text list fills a sequence, and the inner
    // structure becomes a MetaDataEntry that is found under its name, "unit".
    const ArrayPtr container =
        make("DataContainer", structure({{"ConditionControls", createTextList({{u"mode", u"gear"}})},
                                         {"MetaDataCache", structure({{"name", "unit"}})}}));
    EXPECT_THAT(extractTextList(callMethod(getProperty(container, "ConditionControls"), "toArray").get()),
                ElementsAre(u"mode", u"gear"));
    EXPECT_EQ(formOf(callMethod(getProperty(container, "MetaDataCache"), "getByKey", {"unit"})),
              "kx.data.adapter.MetaDataEntry 1x1");
    // The cache is a multimap: a missing key gives an empty row of its declared class.
    EXPECT_EQ(formOf(callMethod(getProperty(container, "MetaDataCache"), "getByKey", {"gain"})),
              "kx.data.adapter.MetaDataEntry 0x0");
}

TEST_F(ScriptConstructor, RefusesUnusableInputsAndCreatesNothing) {
    const ArrayPtr values = structure({{"id", "gain"}});
    // The constructor refuses an array of two structures, whereas createIntoChanges accepts one
    // and uses its first element.
    const ArrayPtr twoStructures = vqCreateStructArray({1, 2}, {"id"});
    EXPECT_RAISES(call(tupleClass, {nothing()}), rz0::messages::CannotCreateWithoutModel);
    // An enumeration member is a script object too, but not a model.
    EXPECT_RAISES(call(tupleClass, {call("kx.data.adapter.ChangeType.Create")}),
                  rz0::messages::CannotCreateWithoutModel);
    EXPECT_RAISES(call(tupleClass, {model, twoStructures}), InvalidValue);
    EXPECT_RAISES(call(tupleClass, {model, nothing()}), InvalidValue);
    // Either order is allowed, but not two inputs of one kind.
    EXPECT_RAISES(call(tupleClass, {model, someUuid, someUuid}), InvalidValue);
    EXPECT_RAISES(call(tupleClass, {model, values, values}), InvalidValue);
    EXPECT_RAISES(call(tupleClass, {model, structure({{"x", number(1)}})}),
                  rz0::messages::CannotCastIncompatibleTypes);
    // The property name is unknown, so creation fails while the initial values are applied. The
    // count below shows that no element stays behind from this or the other refusals.
    EXPECT_RAISES(make("AdapterError", structure({{"SourceFile", "a"}})), rz0::messages::NoSuchProperty);
    EXPECT_EQ(modelSize(), 0);
}

using CreateInto = ScriptTest;

TEST_F(CreateInto, AppendsAChildMadeFromTheFirstElementOfAStructure) {
    const ArrayPtr report = make("ChangeReport");
    const ArrayPtr changes = getProperty(report, "changes");
    ArrayPtr twoStructures = vqCreateStructArray({1, 2}, {"id"});
    // Only the first of the two structures gets an id, so reading "first" back tells which one was
    // used.
    vqSetField(twoStructures.get(), 0, "id", vqCreateString("first"));

    callMethod(report, "createIntoChanges");
    EXPECT_EQ(textOf(getProperty(callMethod(report, "createIntoChanges", {twoStructures}), "id")), "first");
    const ArrayPtr last = callMethod(report, "createIntoChanges", {someUuid});
    EXPECT_EQ(textOf(getProperty(last, "UUID")), someUuid);
    // Positions start at zero: the child without inputs is at 0, the one from the structure at 1
    // and the one with the UUID at 2.
    EXPECT_TRUE(vqIsEqual(callMethod(changes, "at", {number(2)}).get(), last.get()));
}

TEST_F(CreateInto, ReplacesASingleChild) {
    const ArrayPtr entry = make("MetaDataEntry");
    const ArrayPtr first = callMethod(entry, "createIntoValue");
    const ArrayPtr second = callMethod(entry, "createIntoValue");
    EXPECT_EQ(formOf(second), "rz.zero.ModelElement 1x1");
    EXPECT_TRUE(vqIsEqual(getProperty(entry, "value").get(), second.get()));
    // The replaced child can still be reached through its script object, but no longer has a
    // container.
    EXPECT_TRUE(modelElementFromVqArray(first.get())->container().isEmpty());
}

TEST_F(CreateInto, LeavesNoElementBehindWhenItFails) {
    const ArrayPtr report = make("ChangeReport");
    const ArrayPtr values = structure({{"id", "gain"}});
    const auto createInto = [&](Arguments arguments) { callMethod(report, "createIntoChanges", arguments); };
    // An array without elements has no first structure to take values from.
    EXPECT_RAISES(createInto({vqCreateStructArray({0, 0}, {"id"})}), InvalidValue);
    EXPECT_RAISES(createInto({number(1)}), InvalidValue);
    EXPECT_RAISES(createInto({someUuid, values}), InvalidValue);
    EXPECT_RAISES(createInto({values, number(1)}), InvalidValue);
    // An adapter has no builder of its own, so the entry cannot make one.
    const ArrayPtr entry = make("AdapterRegistryEntry");
    EXPECT_RAISES(callMethod(entry, "createIntoAdapter"), InvalidValue);
    EXPECT_RAISES(callMethod(entry, "createIntoAdapter", {structure({})}), InvalidValue);

    const auto element = modelElementFromVqArray(report.get());
    // A proxy cannot be modified, so from here on even a call without inputs has to fail.
    element->convertToProxy(element->getPersistentProxyId(true));
    EXPECT_RAISES(createInto({}), rz0::messages::CannotModifyProxy);
    // The two elements are the report and the entry, so none of the failed calls added a child.
    EXPECT_EQ(modelSize(), 2);
}

} // namespace
