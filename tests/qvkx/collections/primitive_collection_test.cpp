/*
 * Checks how primitive collections treat repeats, order, positions, copies onto themselves,
 * enumerations and refused requests. The tests mix typed calls with generic ones, which pass
 * entries as Value objects, and then inspect the same collection, so both routes have to agree on
 * its contents. A sequence offers a generic view with positions, while a set returns null for it.
 */
#include "node.hpp"

namespace qvkx::test::collections {
namespace {

using testing::ElementsAre;

using Primitives = NodeTest;

TEST_F(Primitives, ASequenceKeepsRepeatsAndRemovesTheFirst) {
    AbstractPrimitiveCollection& words = owner->words;
    GenericPrimitiveSequenceInterface& view = *words.getGenericInterface();
    for (const auto* word : {u"x", u"y", u"x"})
        words.genericAdd(Value::of(word));
    // Position 3 equals the size after three additions, so this appends: x y x becomes x y x z,
    // and removing x then leaves y x z.
    view.genericInsert(Value::of(u"z"), 3);
    words.genericRemove(Value::of(u"x"));
    EXPECT_THAT(owner->words, ElementsAre(u"y", u"x", u"z"));
    EXPECT_EQ(view.genericAt(2), Value::of(u"z"));
    EXPECT_EQ(view.genericIndexOf(Value::of(u"x")), 1);
    EXPECT_EQ(view.genericIndexOf(Value::of(u"w")), -1);
    EXPECT_EQ(words.getKind(), AbstractPrimitiveCollection::Kind::Sequence);
}

TEST_F(Primitives, AUniqueSequenceIgnoresWhatItHolds) {
    PrimitiveSequence<Text>& words = owner->distinctWords;
    for (const auto* word : {u"a", u"b", u"a"})
        words.push_back(word);
    // Inserting a value already held moves nothing and returns the position of the existing entry,
    // here 1 instead of the requested 0.
    EXPECT_EQ(words.insert(words.begin(), u"b"), words.begin() + 1);
    // b already sits at position 1, so putting it at 0 as well would create a repeat; the request
    // is ignored.
    words.getGenericInterface()->genericReplace(Value::of(u"b"), 0);
    EXPECT_THAT(words, ElementsAre(u"a", u"b"));
    words.getGenericInterface()->genericReplace(Value::of(u"c"), 0);
    EXPECT_THAT(words, ElementsAre(u"c", u"b"));
}

TEST_F(Primitives, ASetIsSortedAndErasesByPosition) {
    PrimitiveSet<Text>& labels = owner->labels;
    for (const auto* label : {u"b", u"B", u"a"})
        EXPECT_TRUE(labels.insert(label).second);
    EXPECT_FALSE(labels.insert(u"a").second);
    // The order is B, a, b, as capitals have lower code units. Erasing a returns the position
    // after it, which holds b.
    EXPECT_EQ(*labels.erase(labels.find(u"a")), u"b");
    EXPECT_THAT(labels.getAllValues(), ElementsAre(Value::of(u"B"), Value::of(u"b")));
    EXPECT_TRUE(labels.genericContains(Value::of(u"B")));
    EXPECT_EQ(labels.getGenericInterface(), nullptr);
}

TEST_F(Primitives, KeepTheirValuesWhenCopiedOntoThemselves) {
    for (const auto* word : {u"y", u"x", u"y"}) {
        owner->words.push_back(word);
        owner->labels.insert(word);
    }
    // Source and target are the same object, so emptying the target before reading the source
    // would lose the values.
    owner->words.copyContents(owner->words);
    owner->labels.copyContents(owner->labels);
    EXPECT_THAT(owner->words, ElementsAre(u"y", u"x", u"y"));
    EXPECT_THAT(owner->labels, ElementsAre(u"x", u"y"));
}

TEST_F(Primitives, HoldEnumerationValues) {
    PrimitiveSet<Colour> colours(nullptr, {});
    colours.genericAdd(Value::of(Colour::Blue));
    // This value is given a type but no content, and is expected to read as Red, the enumerator
    // equal to zero.
    colours.genericAdd(Value({metaTypeOf<Colour>(), MultiplicityKind::Single}));
    EXPECT_THAT(colours, ElementsAre(Colour::Red, Colour::Blue));
    EXPECT_EQ(colours.getCollectionType()->getQualifiedName(), u"nodes.Colour");
    EXPECT_RAISES(colours.genericAdd(Value::of(1)), CannotCastIncompatibleTypes);
    EXPECT_RAISES(colours.copyContents(owner->labels), CannotCastIncompatibleTypes);
}

TEST_F(Primitives, ARefusedRequestBeginsNoChange) {
    owner->words.push_back(u"x");
    GenericPrimitiveSequenceInterface& view = *owner->words.getGenericInterface();
    // Begun after the first word is added, so that a record for the owner could come only from the
    // requests below. The null old values at the end show that none of them left one.
    Transaction transaction = model->beginTransaction(true);
    EXPECT_RAISES(owner->words.genericAdd(Value::of(true)), CannotCastIncompatibleTypes);
    EXPECT_RAISES(owner->words.copyContents(owner->labels), CannotCastIncompatibleTypes);
    EXPECT_RAISES(view.genericAt(1), IndexOutOfRange);
    // With one word held, 1 is still a valid place to insert and 2 is the first beyond it. Reading
    // and replacing need an existing entry, so they already fail at 1.
    EXPECT_RAISES(view.genericInsert(Value::of(u"y"), 2), IndexOutOfRange);
    EXPECT_RAISES(view.genericReplace(Value::of(u"y"), 1), IndexOutOfRange);
    EXPECT_RAISES(owner->words.erase(owner->words.end()), IndexOutOfRange);
    EXPECT_RAISES(owner->labels.erase(owner->labels.end()), IndexOutOfRange);
    EXPECT_EQ(transaction.getOldValues(owner), nullptr);
}

} // namespace
} // namespace qvkx::test::collections
