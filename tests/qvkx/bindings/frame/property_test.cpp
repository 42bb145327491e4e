#include <testing/errors.hpp>
#include <testing/scripts.hpp>

#include <gmock/gmock.h>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using brel::factory::basic::BindingRegistry;
using component_PELKOR::catalog_class::key_InvalidHandle;
using testing::ElementsAre;

constexpr const char* tupleClass = "kx.data.adapter.ChangeTuple";

using ScriptProperty = ScriptTest;

TEST_F(ScriptProperty, ConvertsEachKindOfValue) {
    const ArrayPtr config = make("AdapterConfig");
    setProperty(config, "section", std::u16string(u"ü\0cut", 5));
    EXPECT_EQ(textOf(getProperty(config, "section")), "ü");
    setProperty(config, "supportsReading", number(-2));
    EXPECT_TRUE(isTrue(getProperty(config, "supportsReading")));
    setProperty(config, "adapterType", vqCreateStringScalar(u"BRELAdapter"));
    EXPECT_EQ(literalOf(getProperty(config, "adapterType")), "BRELAdapter");
    setProperty(config, "adapterType", nothing());
    EXPECT_EQ(literalOf(getProperty(config, "adapterType")), "CPPAdapter");
}

TEST_F(ScriptProperty, KeepsItsValueWhenGivenAWrongOrDeadOne) {
    const ArrayPtr tuple = make("ChangeTuple", structure({{"x", "Modify"}}));
    EXPECT_RAISES(setProperty(tuple, "x", call("kx.data.adapter.AdapterType.CPPAdapter")),
                  PELKOR::classes::WrongPropertyValue);
    EXPECT_EQ(literalOf(getProperty(tuple, "x")), "Modify");

    const ArrayPtr entry = make("MetaDataEntry");
    setProperty(entry, "value", tuple);
    EXPECT_RAISES(setProperty(entry, "value", model), PELKOR::classes::WrongPropertyValue);
    const ArrayPtr dead = call(tupleClass, {call("rz.zero.Model")});
    EXPECT_RAISES(setProperty(entry, "value", dead), key_InvalidHandle);
    EXPECT_EQ(formOf(getProperty(entry, "value")), "kx.data.adapter.ChangeTuple 1x1");
    setProperty(entry, "value", nothing());
    EXPECT_EQ(formOf(getProperty(entry, "value")), "rz.zero.ModelElement 0x0");
}

using LiveCollection = ScriptTest;

TEST_F(LiveCollection, OfElementsChangesItsOwnerAllOrNothing) {
    const ArrayPtr report = make("ConditionControlChangeReport");
    const ArrayPtr variants = getProperty(report, "Variants");
    EXPECT_EQ(formOf(variants), "rz.zero.Multimap 1x1");
    const ArrayPtr entry = make("ConditionControlChangeEntry");
    const std::vector mixed{modelElementFromVqArray(entry.get()), modelElementFromVqArray(report.get())};
    EXPECT_RAISES(callMethod(variants, "add", {wrapElementArray(mixed)}),
                  rz0::messages::CannotAddIncompatibleTypes);
    EXPECT_FALSE(isTrue(callMethod(variants, "contains", {entry})));

    callMethod(variants, "add", {entry});
    callMethod(report, "createIntoVariants");
    setProperty(entry, "name", "mode");
    EXPECT_THAT(extractTextList(callMethod(variants, "keys").get()), ElementsAre(u"", u"mode"));
    callMethod(variants, "remove", {entry});
    EXPECT_EQ(vqGetScalar(getProperty(variants, "Size").get()), 1);
    callMethod(variants, "clear");
    EXPECT_EQ(formOf(callMethod(variants, "toArray")), "kx.data.adapter.ConditionControlChangeEntry 0x0");
}

TEST_F(LiveCollection, OfTextsIsOneObjectThatOutlivesItsOwnerSafely) {
    const std::size_t bindings = BindingRegistry::size();
    ArrayPtr container = make("DataContainer");
    ArrayPtr controls = getProperty(container, "ConditionControls");
    EXPECT_EQ(formOf(controls), "rz.zero.PrimitiveSequence 1x1");
    EXPECT_TRUE(vqIsEqual(controls.get(), getProperty(container, "ConditionControls").get()));
    callMethod(controls, "add", {vqCreateStringArray({2, 1}, {u"mode", u"gear"})});
    callMethod(controls, "remove", {"mode"});
    EXPECT_EQ(textOf(callMethod(controls, "at", {number(0)})), "gear");
    EXPECT_RAISES(callMethod(controls, "at", {number(-1)}), rz0::messages::IndexOutOfRange);
    EXPECT_RAISES(callMethod(controls, "add", {number(1)}), rz0::messages::CannotCastIncompatibleTypes);

    modelElementFromVqArray(container.get())->destroy();
    container.reset();
    EXPECT_RAISES(callMethod(controls, "toArray"), key_InvalidHandle);
    EXPECT_RAISES(callMethod(controls, "at", {"first"}), key_InvalidHandle); // before the index is looked at
    controls.reset();
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

using ScriptObjects = ScriptTest;

TEST_F(ScriptObjects, OutliveTheirModelAsInvalidHandles) {
    const std::size_t bindings = BindingRegistry::size();
    {
        ArrayPtr passingModel = call("rz.zero.Model");
        const ArrayPtr report = call("kx.data.adapter.ChangeReport", {passingModel});
        const ArrayPtr changes = getProperty(report, "changes");
        const ArrayPtr tuple = callMethod(report, "createIntoChanges");
        passingModel.reset();

        EXPECT_RAISES(callMethod(report, "createIntoChanges"), key_InvalidHandle);
        EXPECT_RAISES(getProperty(changes, "Size"), key_InvalidHandle);
        EXPECT_RAISES(setProperty(tuple, "id", "gain"), key_InvalidHandle);
    }
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

} // namespace
