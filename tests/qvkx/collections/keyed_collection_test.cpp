/*
 * Tests the map and the multimap that file nodes under their names, by typed access and by the
 * generic views. Both have to keep their entries in step with insertion, renaming, destruction and
 * moves to another container. The map allows one entry for a key and can be told how to settle a
 * collision, while the multimap keeps equal keys in order of arrival. Uncommitted transactions
 * show that a rollback restores entries and order.
 */
#include "node.hpp"

namespace qvkx::test::collections {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

static_assert(std::ranges::bidirectional_range<ElementMap<Text, Node>>);

using Map = NodeTest;

// The emoji is stored as a surrogate pair that starts with 0xD83D. That is below 0xFF5E, so it
// sorts first although its code point is larger.
TEST_F(Map, OrdersKeysByCodeUnit) {
    for (const Text key : {u"b", u"\uff5e", u"ab", u"\U0001f600", u"B", u"a"})
        owner->byName.insert(make(key));
    std::vector<Text> keys;
    for (const auto& [key, entry] : owner->byName) {
        EXPECT_EQ(key, entry->name);
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre(u"B", u"a", u"ab", u"b", u"\U0001f600", u"\uff5e"));
}

TEST_F(Map, FindsByKey) {
    auto& map = owner->byName;
    const GenericMapInterface& view = *map.getGenericInterface();
    map.insert(a);
    map.insert(c);
    EXPECT_EQ(map[u"a"], a);
    EXPECT_EQ(map.find(u"c")->second, c);
    EXPECT_EQ(map.equal_range(u"a"), std::pair(map.begin(), map.findElement(c)));
    // Looking up a missing key gives an empty node and, unlike std::map, adds no entry, as the
    // next line confirms.
    EXPECT_TRUE(map[u"b"].isEmpty());
    EXPECT_EQ(map.find(u"b"), map.end());
    EXPECT_EQ(map.equal_range(u"b").first, map.equal_range(u"b").second);

    EXPECT_EQ(view.genericGet(Value::of(u"c")), c);
    EXPECT_TRUE(view.genericGet(Value::of(u"b")).isEmpty());
    EXPECT_RAISES(view.genericGet(Value::of(true)), CannotCastIncompatibleTypes);
    EXPECT_EQ(view.getQualifierType(), metaTypeOf<Text>());
    EXPECT_THAT(view.genericKeys(), ElementsAre(Value::of(u"a"), Value::of(u"c")));
}

TEST_F(Map, AReferenceToAnEntryOutlivesItsPosition) {
    owner->byName.insert(a);
    const auto& entry = owner->byName.find(u"a")->second;
    owner->byName.insert(b);
    // Inserting b must not relocate the entry of a, so the address taken earlier stays the same.
    EXPECT_EQ(&entry, &owner->byName.begin()->second);
    EXPECT_EQ(entry, a);

    // Moving the child ends the entry, but not a handle that came from `*`.
    const auto& copy = (*owner->byName.begin()).second;
    // entry refers into byName, and the move to parts removes that very entry. The insertion has
    // to survive its argument going away.
    EXPECT_EQ(*owner->parts.insert(entry).first, a);
    EXPECT_EQ(copy, a);
}

TEST_F(Map, ResolvesACollisionAsAsked) {
    const Node twin = make(u"a");
    owner->byName.insert(a);
    // Inserting the same node again is no collision; only another node with the same key is.
    owner->byName.insert(a);
    EXPECT_RAISES(owner->byName.insert(twin), UniquenessConstraint);
    owner->byName.insert(twin, KeepExisting);
    owner->byName.basicAdd(twin);
    EXPECT_THAT(owner->byName.getAllValues(), ElementsAre(a));
    EXPECT_TRUE(twin->container().isEmpty());

    owner->byName.insert(twin, ReplaceExisting);
    EXPECT_THAT(owner->byName.getAllValues(), ElementsAre(twin));
    EXPECT_EQ(twin->container(), owner);
    // The replaced node loses its container but is not destroyed.
    EXPECT_TRUE(a && a->container().isEmpty());
}

// index does not contain its nodes, so a destroyed one must stop occupying its key. Rolling back
// revives a and also undoes the insertion of heir.
TEST_F(Map, ADeadHolderLeavesItsKeyFree) {
    const Node heir = make(u"a");
    owner->index.insert(a);
    {
        const Transaction abandoned = model->beginTransaction();
        a->destroy();
        EXPECT_EQ(owner->index.find(u"a"), owner->index.end());
        EXPECT_TRUE(owner->index[u"a"].isEmpty());
        owner->index.insert(heir);
        EXPECT_THAT(owner->index.getAllValues(), ElementsAre(heir));
    }
    EXPECT_EQ(owner->index[u"a"], a);
}

TEST_F(Map, KeepsTrackOfAnEntryWhoseKeyChangedBehindItsBack) {
    for (const Node& entry : {a, b, c}) {
        owner->byName.insert(entry);
        // Assigns the name directly and not by rename, so the map still files the entry under its
        // old key. Destroying, removing and inserting again must each find it nevertheless.
        entry->name += u"'";
    }
    a->destroy();
    owner->byName.genericRemove(b);
    owner->byName.insert(c);
    EXPECT_THAT(owner->byName.getAllKeys(), ElementsAre(Value::of(u"c'")));
}

using Multimap = NodeTest;

TEST_F(Multimap, KeepsEqualKeysInOrderOfArrival) {
    auto& multimap = owner->byTag;
    const GenericMultimapInterface& view = *multimap.getGenericInterface();
    const Node b2 = make(u"b"), b3 = make(u"b");
    // b comes a second time at the end and keeps its first place.
    for (const Node& entry : {b, c, b2, a, b3, b})
        multimap.insert(entry);
    // Renaming files a anew, so it counts as the latest arrival among the nodes named b.
    a->rename(u"b");
    EXPECT_THAT(view.genericGet(Value::of(u"b")), ElementsAre(b, b2, b3, a));
    EXPECT_THAT(view.genericGet(Value::of(u"a")), IsEmpty());
    EXPECT_THAT(view.genericKeys(), ElementsAre(Value::of(u"b"), Value::of(u"c")));
    EXPECT_EQ(multimap.find(u"b")->second, b);
    EXPECT_EQ(multimap.find(u"a"), multimap.end());
    {
        const Transaction abandoned = model->beginTransaction();
        // Returns the entry after the removed one, here b3.
        EXPECT_EQ(multimap.removeElement(multimap.findElement(b2))->second, b3);
        EXPECT_RAISES(multimap.removeElement(multimap.end()), IndexOutOfRange);
        const auto [first, last] = multimap.equal_range(u"b");
        multimap.erase(first, last);
        EXPECT_THAT(multimap.getAllValues(), ElementsAre(c));
        EXPECT_TRUE(b3->container().isEmpty());
    }
    // The rollback restores the order among equal keys, too, not just the entries.
    EXPECT_THAT(multimap.getAllValues(), ElementsAre(b, b2, b3, a, c));
}

} // namespace
} // namespace qvkx::test::collections
