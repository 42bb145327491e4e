/*
 * Tests Value, which boxes a C++ object together with its metatype and multiplicity: what a box
 * can be read as, what one without a payload gives, and how boxes are copied, compared and hashed.
 * The cells of CellTest serve as the boxed elements. A wrong read or a wrong box must raise an
 * error, which the tests check by its message id or its text.
 */
#include "cell.hpp"

#include <qvkx_host/model/meta/registry.hpp>

namespace qvkx::test::models {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Text = std::u16string;
using Texts = std::vector<Text>;

using Values = CellTest;

template <class T>
bool fits(const Value& value) {
    // A misfit is reported by an exception, which errorText turns into text, so an empty text
    // means that T fits.
    return errorText([&] { value.checkCompatible<T>(); }).empty();
}

TEST_F(Values, AreReadOnlyAsTheirOwnShapeAndType) {
    const Value live = Value(ValueMeta(metaTypeOf<Text>(), MultiplicityKind::Sequence), &a);
    // As a text, an optional text, a vector, a set, a cell and any element.
    const std::pair<Value, std::array<bool, 6>> cases[] = {
        {Value::of(u"x"), {1, 1, 0, 0, 0, 0}},
        {Value::of(boost::optional<Text>()), {0, 1, 0, 0, 0, 0}},
        {Value::of(Texts{u"x"}), {0, 0, 1, 0, 0, 0}},
        {Value::of(std::set<Text>{u"x"}), {0, 0, 0, 1, 0, 0}},
        {Value::of(a), {0, 0, 0, 0, 1, 1}},
        {Value::createAbsent(Cell::metaClass()), {0, 0, 0, 0, 1, 1}},
        {Value::of(Cell::metaClass()), {0, 0, 0, 0, 0, 1}},
        {Value::of(std::string("x")), {}},
        {live, {}},
        {Value(), {}}};
    // A plain text also fits an optional one, but an unset optional does not fit a plain text. A
    // class handle fits as an element, yet not as a cell.
    for (const auto& [value, expected] : cases) {
        const std::array actual{fits<Text>(value),  fits<boost::optional<Text>>(value),
                                fits<Texts>(value), fits<std::set<Text>>(value),
                                fits<Cell>(value),  fits<ModelElement>(value)};
        EXPECT_EQ(actual, expected);

        // A copy must equal its source and hash alike, even for the empty Value.
        const Value copy = value;
        EXPECT_EQ(copy, value);
        EXPECT_EQ(copy.hash(), value.hash());
    }
}

TEST_F(Values, AMisfitNamesTheTypeThatItHas) {
    EXPECT_THAT(errorText([&] { Value::of(a).getValue<bool>(); }), HasSubstr("'cells.Cell'"));
    // An empty Value has no type to name, so the quotes in the message stay empty.
    EXPECT_THAT(errorText([] { Value().getValue<bool>(); }), HasSubstr("''"));
    EXPECT_RAISES(Value::create(metaTypeOf<bool>(), Text()), CannotCastIncompatibleTypes);
    // Taking apart works on collections, so a single value is refused.
    EXPECT_RAISES(Value::of(true).extract(), CannotCastIncompatibleTypes);
    EXPECT_RAISES(Value::of(Texts()).getCollection(), CannotCastIncompatibleTypes);
    EXPECT_RAISES(Value::of(1.5), NoSuchType);
}

TEST_F(Values, WithoutAPayloadReadAsEmpty) {
    EXPECT_EQ(Value({metaTypeOf<Text>(), MultiplicityKind::Single}).getValue<Text>(), u"");
    EXPECT_FALSE(Value::createAbsent(metaTypeOf<Text>()).getValue<boost::optional<Text>>());
    EXPECT_TRUE(Value::createAbsent(Cell::metaClass()).getValue<Cell>().isEmpty());
}

TEST_F(Values, BoxALiveElementAsItsOwnClass) {
    // The handle is typed as ModelElement, but the box takes its type from the live element behind
    // it.
    const Value boxed = Value::of(ModelElement(a));
    EXPECT_EQ(boxed.getType(), Cell::metaClass());
    EXPECT_EQ(boxed.getValue<Cell>(), a);
    EXPECT_NE(boxed, Value::of(b));

    const auto entries = Value::of(std::vector<ModelElement>{a, {}}).extract();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].getType(), Cell::metaClass());
    // An empty handle has no element to ask for its class, so the entry keeps the declared type.
    EXPECT_EQ(entries[1].getType(), ModelElement::metaClass());

    // The label says cells, but the vector holds a class. Creating the box succeeds, and the
    // mismatch comes to light when it is read as cells.
    const Value mislabelled = Value::create(Cell::metaClass(), std::vector<ModelElement>{Cell::metaClass()});
    EXPECT_RAISES(mislabelled.getValue<std::vector<Cell>>(), CannotCastIncompatibleTypes);
}

TEST_F(Values, BoxAnEnumerationInEightBytes) {
    const Value boxed = Value::of(Sign::Minus);
    // Sign has 32 bits but is stored in 64, so its sign must be extended: filled up with zeros, -1
    // would read as 4294967295.
    EXPECT_EQ(*static_cast<std::int64_t*>(boxed.getPayload()), -1);
    EXPECT_EQ(boxed.getValue<Sign>(), Sign::Minus);
    EXPECT_NE(boxed, Value::of(-1));
}

TEST_F(Values, OwnTheirContainers) {
    const Value set = Value::of(std::set<Text>{u"b", u"a"});
    // Copying a Value copies the container inside it, so the two payloads have different
    // addresses.
    EXPECT_NE(Value(set).getPayload(), set.getPayload());
    EXPECT_THAT(set.extract(), ElementsAre(Value::of(u"a"), Value::of(u"b")));
    // Same texts in the same order, but a set never equals a sequence.
    EXPECT_NE(set, Value::of(Texts{u"a", u"b"}));
}

TEST_F(Values, HashByContent) {
    EXPECT_EQ(Value::of(true).hash(), 1u);
    EXPECT_EQ(Value::of(u"x").hash(), std::hash<Text>()(u"x"));
    EXPECT_EQ(Value::of(a).hash(), services::hashers::RZ0Hasher()(a->getUuid()));
    // An empty handle and an empty vector both hash to 0.
    EXPECT_EQ(Value::of(Cell()).hash(), 0u);
    EXPECT_EQ(Value::of(Texts()).hash(), 0u);
    // Pins the combined hash to a fixed number, so that a change in how entries are mixed shows up
    // here.
    EXPECT_EQ(Value::of(std::vector<std::int32_t>{1, 2}).hash(), 0x2ec71ff6f0486f3cu);
}

} // namespace
} // namespace qvkx::test::models
