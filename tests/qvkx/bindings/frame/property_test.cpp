/*
 * Reads and assigns properties of script objects, then works on the collections that some
 * properties return. A refused assignment must leave the former value in place, so tests read the
 * property again after each kind of refusal. Enumeration properties are found by searching the
 * packages and are compared with a method input of the same enumeration. The last tests destroy an
 * owner or its model while script objects remain, and count the registered bindings to show that
 * none is left over.
 */
#include <testing/errors.hpp>
#include <testing/scripts.hpp>

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using brel::factory::basic::BindingRegistry;
using component_PELKOR::catalog_class::key_InvalidHandle;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr const char* tupleClass = "kx.data.adapter.ChangeTuple";

using ScriptProperty = ScriptTest;

TEST_F(ScriptProperty, ConvertsEachKindOfValue) {
    const ArrayPtr config = make("AdapterConfig");
    // The explicit length of 5 covers ü, the null character and "cut", so the whole text is handed
    // over. Reading it back ends at the null character.
    setProperty(config, "section", std::u16string(u"ü\0cut", 5));
    EXPECT_EQ(textOf(getProperty(config, "section")), "ü");
    // A number other than zero counts as true, including a negative one.
    setProperty(config, "supportsReading", number(-2));
    EXPECT_TRUE(isTrue(getProperty(config, "supportsReading")));
    setProperty(config, "adapterType", vqCreateStringScalar(u"BRELAdapter"));
    EXPECT_EQ(literalOf(getProperty(config, "adapterType")), "BRELAdapter");
    // The empty array resets the property to its default member.
    setProperty(config, "adapterType", nothing());
    EXPECT_EQ(literalOf(getProperty(config, "adapterType")), "CPPAdapter");
}

TEST_F(ScriptProperty, KeepsItsValueWhenGivenAWrongOrDeadOne) {
    const ArrayPtr tuple = make("ChangeTuple", structure({{"x", "Modify"}}));
    // Members of another enumeration are refused even though they are enumeration members.
    EXPECT_RAISES(setProperty(tuple, "x", call("kx.data.adapter.AdapterType.CPPAdapter")),
                  PELKOR::classes::WrongPropertyValue);
    EXPECT_EQ(literalOf(getProperty(tuple, "x")), "Modify");

    const ArrayPtr entry = make("MetaDataEntry");
    setProperty(entry, "value", tuple);
    EXPECT_RAISES(setProperty(entry, "value", model), PELKOR::classes::WrongPropertyValue);
    // The model is a temporary that nothing holds after this statement, so the tuple's handle is
    // already invalid when it is assigned.
    const ArrayPtr dead = call(tupleClass, {call("rz.zero.Model")});
    EXPECT_RAISES(setProperty(entry, "value", dead), key_InvalidHandle);
    EXPECT_EQ(formOf(getProperty(entry, "value")), "kx.data.adapter.ChangeTuple 1x1");
    // For a property that holds an element, the empty array removes the element.
    setProperty(entry, "value", nothing());
    EXPECT_EQ(formOf(getProperty(entry, "value")), "rz.zero.ModelElement 0x0");
}

/// An assignable property whose type is an enumeration, as the packages list it.
struct EnumerationProperty {
    std::string owner;
    std::string name;
    // A reference to the registered class, which has to stay alive as long as the entry is used.
    const brel::COSClass& enumeration;
};

// Goes through the classes of three packages and keeps the properties that have a setter and whose
// type is an enumeration. The type name is looked up first, since a type that is not a registered
// class yields null and must not be asked for more.
std::vector<EnumerationProperty> enumerationProperties() {
    std::vector<EnumerationProperty> found;
    for (const char* packageName : {"kx.data.adapter", "kxid", "kxid.broker"}) {
        brel::COSPackage& package = *brel::COSPackage::getPackage(packageName);
        for (const std::string& shortName : package.classNames()) {
            const brel::COSClass& owner = *package.getClass(shortName);
            for (const Property& property : owner.definition().properties)
                if (const auto* type = brel::COSClass::getClass(property.type.name());
                    type && type->isEnumeration() && property.setter)
                    found.push_back({owner.name(), property.name, *type});
        }
    }
    return found;
}

/// A value made of the enumeration's members, given by their places, and the place of the member that it
/// assigns; none when it is refused.
struct Assignment {
    const char* what;
    ArrayPtr (*make)(const std::vector<EnumerationMember>& members, const brel::COSClass& enumeration);
    // An index into the enumeration's members: 1 means that the property then holds members[1],
    // and no value means that the assignment raises.
    std::optional<std::size_t> assigned;
};

// Each entry builds its value from members[0] and members[1], so it works for enumerations with at
// least two members. Where several members or names are given, members[1] comes first, which
// separates taking the first one from falling back to the default.
const Assignment assignments[] = {
    {"one member",
     [](const auto& members, const auto& enumeration) {
         return createEnumeration(enumeration, std::array{members[1].value});
     },
     1},
    {"several members",
     [](const auto& members, const auto& enumeration) {
         return createEnumeration(enumeration,
                                  std::array{members[1].value, members[0].value, members[1].value});
     },
     1},
    {"several names",
     [](const auto& members, const auto&) {
         return vqCreateStringArray({1, 2},
                                    {fl::i18n::toUtf16(members[1].name), fl::i18n::toUtf16(members[0].name)});
     },
     1},
    {"a cell of names",
     [](const auto& members, const auto&) {
         return createTextList(
             std::array{fl::i18n::toUtf16(members[1].name), fl::i18n::toUtf16(members[0].name)});
     },
     1},
    {"no member", [](const auto&, const auto& enumeration) { return createEnumeration(enumeration, {}); }, 0},
    {"the empty double array", [](const auto&, const auto&) { return nothing(); }, 0},
    {"several numbers",
     [](const auto& members, const auto&) {
         // The numbers are values of real members, but an array of plain numbers is refused all
         // the same.
         return vqCreateNumericArray<double>({1, 2}, {double(members[1].value), double(members[0].value)});
     },
     std::nullopt},
};

// An enumeration property takes what a method input of its enumeration takes.
TEST_F(ScriptProperty, OfAnEnumerationTakesTheFirstMemberAsAMethodInputDoes) {
    std::vector<std::string> names;
    for (const auto& [owner, name, enumeration] : enumerationProperties()) {
        names.push_back(owner + '.' + name);
        const auto& members = enumeration.definition().members;
        const ArrayPtr object = call(owner, {model});
        for (const Assignment& assignment : assignments) {
            SCOPED_TRACE(owner + '.' + name + ", " + assignment.what);
            // Starts from a member other than the expected one, so an assignment without effect
            // would be noticed. If 1 is expected the property starts at 0; if 0 or a refusal is
            // expected it starts at 1.
            const std::size_t before = assignment.assigned == 1 ? 0 : 1;
            setProperty(object, name, createEnumeration(enumeration, std::array{members[before].value}));
            const ArrayPtr value = assignment.make(members, enumeration);
            const std::string getLiteral = enumeration.name() + ".getLiteral";
            if (!assignment.assigned) {
                // Both ways refuse the value, each with its own error, and the property keeps the
                // member it started with.
                EXPECT_RAISES(call(getLiteral, {value}), PELKOR::classes::WrongInput);
                EXPECT_RAISES(setProperty(object, name, value), PELKOR::classes::WrongPropertyValue);
                EXPECT_EQ(literalOf(getProperty(object, name)), members[before].name);
                continue;
            }
            // getLiteral takes the value as a method input, and must name the same member that the
            // property holds after the assignment.
            EXPECT_EQ(textOf(call(getLiteral, {value})), members[*assignment.assigned].name);
            EXPECT_NO_THROW(setProperty(object, name, value));
            EXPECT_EQ(literalOf(getProperty(object, name)), members[*assignment.assigned].name);
        }
    }
    // Guards the search itself: if it found nothing, the loop above would pass without testing
    // anything.
    EXPECT_THAT(names, UnorderedElementsAre("kx.data.adapter.AdapterConfig.adapterType",
                                            "kx.data.adapter.ChangeTuple.x"));
}

using LiveCollection = ScriptTest;

TEST_F(LiveCollection, OfElementsChangesItsOwnerAllOrNothing) {
    const ArrayPtr report = make("ConditionControlChangeReport");
    const ArrayPtr variants = getProperty(report, "Variants");
    EXPECT_EQ(formOf(variants), "rz.zero.Multimap 1x1");
    const ArrayPtr entry = make("ConditionControlChangeEntry");
    // The entry fits the collection and the report does not. Because the fitting element comes
    // first, the check below shows that it was not added before the failure.
    const std::vector mixed{modelElementFromVqArray(entry.get()), modelElementFromVqArray(report.get())};
    EXPECT_RAISES(callMethod(variants, "add", {wrapElementArray(mixed)}),
                  rz0::messages::CannotAddIncompatibleTypes);
    EXPECT_FALSE(isTrue(callMethod(variants, "contains", {entry})));

    callMethod(variants, "add", {entry});
    // Adds a second entry without a name, which appears below under an empty key.
    callMethod(report, "createIntoVariants");
    // The entry is renamed after it was added, and the collection lists it under its new name.
    setProperty(entry, "name", "mode");
    EXPECT_THAT(extractTextList(callMethod(variants, "keys").get()), ElementsAre(u"", u"mode"));
    callMethod(variants, "remove", {entry});
    EXPECT_EQ(vqGetScalar(getProperty(variants, "Size").get()), 1);
    callMethod(variants, "clear");
    // An emptied collection still gives an array of its declared class.
    EXPECT_EQ(formOf(callMethod(variants, "toArray")), "kx.data.adapter.ConditionControlChangeEntry 0x0");
}

TEST_F(LiveCollection, OfTextsIsOneObjectThatOutlivesItsOwnerSafely) {
    // Taken before the objects exist, to be compared after they are released.
    const std::size_t bindings = BindingRegistry::size();
    ArrayPtr container = make("DataContainer");
    ArrayPtr controls = getProperty(container, "ConditionControls");
    EXPECT_EQ(formOf(controls), "rz.zero.PrimitiveSequence 1x1");
    // Reading the property again gives the same script object and no second wrapper.
    EXPECT_TRUE(vqIsEqual(controls.get(), getProperty(container, "ConditionControls").get()));
    callMethod(controls, "add", {vqCreateStringArray({2, 1}, {u"mode", u"gear"})});
    callMethod(controls, "remove", {"mode"});
    EXPECT_EQ(textOf(callMethod(controls, "at", {number(0)})), "gear");
    EXPECT_RAISES(callMethod(controls, "at", {number(-1)}), rz0::messages::IndexOutOfRange);
    EXPECT_RAISES(callMethod(controls, "add", {number(1)}), rz0::messages::CannotCastIncompatibleTypes);

    // Destroys the element itself, while the collection object is still held by the test.
    modelElementFromVqArray(container.get())->destroy();
    container.reset();
    EXPECT_RAISES(callMethod(controls, "toArray"), key_InvalidHandle);
    EXPECT_RAISES(callMethod(controls, "at", {"first"}), key_InvalidHandle); // before the index is looked at
    // The count matches only once this last object is released too.
    controls.reset();
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

using ScriptObjects = ScriptTest;

TEST_F(ScriptObjects, OutliveTheirModelAsInvalidHandles) {
    const std::size_t bindings = BindingRegistry::size();
    {
        // Not const, so that the model can be released while the objects made from it remain.
        // Those objects do not keep it alive.
        ArrayPtr passingModel = call("rz.zero.Model");
        const ArrayPtr report = call("kx.data.adapter.ChangeReport", {passingModel});
        const ArrayPtr changes = getProperty(report, "changes");
        const ArrayPtr tuple = callMethod(report, "createIntoChanges");
        passingModel.reset();

        EXPECT_RAISES(callMethod(report, "createIntoChanges"), key_InvalidHandle);
        EXPECT_RAISES(getProperty(changes, "Size"), key_InvalidHandle);
        EXPECT_RAISES(setProperty(tuple, "id", "gain"), key_InvalidHandle);
    }
    // The inner scope has ended, so the remaining handles are released before the count.
    EXPECT_EQ(BindingRegistry::size(), bindings);
}

} // namespace
