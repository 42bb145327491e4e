/*
 * Exercises the ordered collections of Node through their iterators and through the generic view
 * that works by index. The tests check the slots together with the other side of each link, that
 * is, a child's container or a member's leader. Many cases replace an element by a proxy, which a
 * slot may hold until it is resolved. Where cases share nodes, each runs in a transaction that is
 * never committed, so its changes are rolled back at the end of the scope.
 */
#include "node.hpp"

#include <functional>

namespace qvkx::test::collections {
namespace {

using testing::ElementsAre;

static_assert(std::ranges::random_access_range<ElementSequence<Node>>);

class Sequence : public NodeTest {
protected:
    /// A new node whose children are `a` and `b`.
    Node parentOfAAndB() {
        const Node parent = make();
        parent->children.push_back(a);
        parent->children.push_back(b);
        return parent;
    }
};

TEST_F(Sequence, InsertsReplacesAndErasesByPosition) {
    ElementSequence<Node>& children = owner->children;
    children.push_back(b);
    EXPECT_EQ(*children.insertAt(children.begin(), a), a);
    // An empty node is skipped on insertion and the end is returned, whereas replaceAt below
    // raises for it, since the slot would be left without an element.
    EXPECT_EQ(children.insertAt(children.begin(), Node()), children.end());
    children.replaceAt(children.find(b), c);
    EXPECT_THAT(children, ElementsAre(a, c));
    EXPECT_TRUE(b->container().isEmpty());
    EXPECT_EQ(children.back()->container(), owner);
    EXPECT_RAISES(children.replaceAt(children.begin(), Node()), CannotAddNonExistentObject);
    // Returns the position after the erased slot, which now holds c.
    EXPECT_EQ(*children.erase(children.begin()), c);
}

// Starts with a, b, a, a, a. Erasing two slots leaves a, a, a, replacing the first gives c, a, a,
// and each genericRemove takes one a. Only the second of them may clear the container.
TEST_F(Sequence, AChildListedTwiceKeepsItsContainerUntilItsLastSlotGoes) {
    ElementSequence<Node>& children = owner->children;
    for (const Node& child : {a, b, a, a, a})
        children.push_back(child);
    children.erase(children.begin(), children.begin() + 2);
    EXPECT_TRUE(b->container().isEmpty());
    children.replaceAt(children.begin(), c);
    children.genericRemove(a);
    EXPECT_EQ(a->container(), owner);
    children.genericRemove(a);
    EXPECT_TRUE(a->container().isEmpty());

    children.push_back(c);
    // c is listed twice by now, and its destruction has to empty both slots.
    c->destroy();
    EXPECT_TRUE(children.empty());
}

// Each case brings a into the list a second time by another route. Removing one slot must then
// leave the container in place; a route that failed to note the repeat would clear it too early.
TEST_F(Sequence, NoticesARepeatedChildHoweverItCame) {
    using Children = ElementSequence<Node>;
    const std::function<void(Children&)> repeats[] = {
        [&](Children& children) { children.push_back(a); },
        [&](Children& children) { children.insertAt(children.begin(), a); },
        [&](Children& children) { children.replaceAt(children.find(b), a); },
        [&](Children& children) { children.replaceProxy(a, 1); },
        [&](Children& children) { children.basicAdd(a); },
        [&](Children& children) { children.push_back(proxyFor(a)); },
        [&](Children& children) {
            // b turns into a proxy for a while it sits in its slot, so the repeat arises only when
            // the slot is resolved.
            b->convertToProxy(a->getPersistentProxyId(true));
            children.resolveAll();
        },
        [&](Children& children) {
            // links does not contain its elements, so it can list a twice without changing the
            // container.
            c->links.push_back(a);
            c->links.push_back(a);
            children.copyContents(c->links);
        }};
    for (const auto& repeat : repeats) {
        SCOPED_TRACE(&repeat - repeats);
        // Undoes the case, including a conversion of b to a proxy, so the next one starts with
        // ordinary nodes.
        const Transaction abandoned = model->beginTransaction();
        const Node parent = parentOfAAndB();
        repeat(parent->children);
        EXPECT_EQ(parent->children.find(a), parent->children.begin());
        parent->children.resolveAll();
        parent->children.genericRemove(a);
        EXPECT_EQ(a->container(), parent);
    }
}

TEST_F(Sequence, FindsAChildThatBecameAProxyByTheElementItStandsFor) {
    using Children = ElementSequence<Node>;
    // Converts the child in place. The collection is not called, so it has to notice by itself
    // that a slot now stands for another element.
    const auto turn = [](const Node& child, const Node& target) {
        child->convertToProxy(target->getPersistentProxyId(true));
    };
    const std::function<void(Children&)> searches[] = {
        [&](Children& children) {
            turn(b, c);
            EXPECT_EQ(children.find(c), children.begin() + 1);
        },
        [&](Children& children) {
            turn(b, c);
            children.genericRemove(c);
            EXPECT_THAT(children, ElementsAre(a));
        },
        [&](Children& children) {
            turn(b, c);
            // Even a search without a result resolves the slots it passes, which is why c is
            // listed next and no proxy.
            EXPECT_EQ(children.find(owner), children.end());
            EXPECT_THAT(children.getAllValuesAndProxies(), ElementsAre(a, c));
        },
        [&](Children& children) {
            turn(a, b);
            // Both slots stand for b now, and the first one wins.
            EXPECT_EQ(children.find(b), children.begin());
        },
        [&](Children& children) {
            turn(b, c);
            {
                // Destroying b removes its slot, and the rollback brings it back as a proxy. The
                // search after it must not rely on what was learnt in between.
                const Transaction undone = model->beginTransaction();
                b->destroy();
                EXPECT_EQ(children.find(c), children.end());
            }
            EXPECT_EQ(children.find(c), children.begin() + 1);
        }};
    for (const auto& search : searches) {
        SCOPED_TRACE(&search - searches);
        const Transaction abandoned = model->beginTransaction();
        const Node parent = parentOfAAndB();
        EXPECT_EQ(parent->children.find(c), parent->children.end()); // sees that no slot holds a proxy
        search(parent->children);
    }
}

// The repeated a is dropped, giving a, b, c, and inserting c again changes nothing. Replacing a by
// itself is allowed, but putting it into slot 1 would list it twice and raises.
TEST_F(Sequence, AUniqueOneHoldsAnElementOnce) {
    GenericSequenceInterface& view = *owner->queue.getGenericInterface();
    for (const Node& node : {a, b, a, c})
        view.genericAdd(node);
    view.genericInsert(c, 0);
    view.genericReplace(a, 0);
    EXPECT_RAISES(view.genericReplace(a, 1), CannotAddSecondObject);
    EXPECT_RAISES(view.genericEnsureAt(a, 3), IndexOutOfRange);
    EXPECT_THAT(owner->queue, ElementsAre(a, b, c));

    // Both calls together turn a, b, c into c, owner, b, a: c moves instead of being listed twice,
    // and owner, which is new, takes slot 1.
    view.genericEnsureAt(c, 0);
    view.genericEnsureAt(owner, 1);
    EXPECT_THAT(owner->queue, ElementsAre(c, owner, b, a));
}

// A proxy is not recognised by genericContains, so genericAdd takes it twice. genericIndexOf does
// find its slot, and genericInsert leaves the list as it is.
TEST_F(Sequence, AUniqueOneFindsAProxyOnlyByItsSlot) {
    GenericSequenceInterface& view = *owner->queue.getGenericInterface();
    const Node proxy = proxyFor(a);
    view.genericAdd(b);
    view.genericAdd(proxy);
    view.genericAdd(proxy);
    view.genericInsert(proxy, 0);
    EXPECT_THAT(owner->queue.getAllValuesAndProxies(), ElementsAre(b, proxy, proxy));
    EXPECT_FALSE(view.genericContains(proxy));
    EXPECT_EQ(view.genericIndexOf(proxy), 1);
}

TEST_F(Sequence, TheViewWorksByIndexAndChecksIt) {
    GenericSequenceInterface& view = *owner->links.getGenericInterface();
    view.genericInsert(a, 0);
    view.genericInsert(proxyFor(b), 1);
    view.genericEnsureAt(a, 2);
    EXPECT_EQ(view.genericIndexOf(a), 0);
    // The index search does not resolve proxies, so b is found only after genericAt(1) has
    // resolved its slot.
    EXPECT_EQ(view.genericIndexOf(b), -1);
    EXPECT_EQ(view.genericAt(1), b);
    EXPECT_EQ(view.genericIndexOf(b), 1);

    EXPECT_RAISES(view.genericAt(3), IndexOutOfRange);
    // With three elements, inserting at 3 would append; 4 is the first index out of range. Reading
    // and replacing already fail at 3.
    EXPECT_RAISES(view.genericInsert(c, 4), IndexOutOfRange);
    EXPECT_RAISES(view.genericEnsureAt(c, 4), IndexOutOfRange);
    EXPECT_RAISES(view.genericReplace(c, 3), IndexOutOfRange);
    EXPECT_RAISES(view.genericRemoveAt(-1), IndexOutOfRange);
    EXPECT_RAISES(owner->links.replaceProxy(c, 3), IndexOutOfRange);
    EXPECT_RAISES(owner->links.erase(owner->links.end(), owner->links.begin()), IndexOutOfRange);
    EXPECT_RAISES(view.genericReplace(Node::metaClass(), 0), CannotAddIncompatibleTypes);

    view.genericRemoveAt(0);
    EXPECT_THAT(owner->links, ElementsAre(b, a));
    a->destroy();
    EXPECT_EQ(view.genericIndexOf(a), -1);
}

TEST_F(Sequence, KeepsTheOtherEndOfAnAssociationInStep) {
    owner->team.push_back(a);
    owner->team.push_back(b);
    owner->team.replaceAt(owner->team.begin(), c);
    EXPECT_TRUE(a->leader.isEmpty());
    EXPECT_EQ(c->leader, owner);
    EXPECT_TRUE(owner->team.containsElement(b));
    EXPECT_FALSE(owner->team.containsElement(a));
    owner->team.clear();
    EXPECT_TRUE(b->leader.isEmpty() && c->leader.isEmpty());
}

TEST_F(Sequence, TakesBackAChangeThatTheOtherEndRefuses) {
    // The opposite given here is words, a text property that Node does not list among its
    // references, so a notice to the other end raises NoSuchProperty.
    ElementSequence<Node> lopsided(owner.get(), NodeProperties::get().links, NodeProperties::get().words);
    EXPECT_RAISES(lopsided.push_back(a), NoSuchProperty);
    EXPECT_TRUE(lopsided.empty());

    // basicAdd does not notify the other end and therefore succeeds. clear does, and has to put
    // the element back when it is refused.
    lopsided.basicAdd(a);
    EXPECT_RAISES(lopsided.clear(), NoSuchProperty);
    EXPECT_THAT(lopsided, ElementsAre(a));
}

} // namespace
} // namespace qvkx::test::collections
