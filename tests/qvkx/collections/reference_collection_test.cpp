/*
 * Checks the reference collections: containment, proxies, inverse ends, rollback and what a
 * transaction records. The parameterised suite sends the same steps through the generic interface
 * to a sequence, a set, a map and a multimap, and the later tests cover behaviour tied to
 * particular collections. The order of calls matters in many places, because asking about a proxy
 * can resolve it and so change the collection. Transactions that go out of scope without a commit
 * are expected to undo what was done in them.
 */
#include "node.hpp"

#include <qvkx_host/model/storage.hpp>

#include <functional>

namespace qvkx::test::collections {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Runs once for a containing sequence, set, map and multimap.
class EveryFamily : public NodeTest, public testing::WithParamInterface<int> {
protected:
    ReferenceCollection& of(const Node& node) { return *node->containments()[GetParam()]; }

    // The base fixture is constructed first, so `owner` exists here. `view` in turn needs
    // `collection`, which fixes the order of these two members.
    ReferenceCollection& collection = of(owner);
    GenericCollectionInterface& view = *collection.getGenericInterface();
};

std::string familyName(const testing::TestParamInfo<int>& info) {
    // The names follow the order of `Node::Impl::containments()`, since the same parameter indexes
    // both arrays.
    return std::array{"Sequence", "Set", "Map", "Multimap"}[info.param];
}

INSTANTIATE_TEST_SUITE_P(Collections, EveryFamily, testing::Range(0, 4), familyName);

TEST_P(EveryFamily, TellsWhatItIs) {
    EXPECT_EQ(collection.getCollectionType(), Node::metaClass());
    EXPECT_EQ(collection.getModel(), model);
    EXPECT_EQ(view.isSequenceInterface(), GetParam() == 0);
    EXPECT_EQ(view.isMapInterface(), GetParam() == 2);
    EXPECT_EQ(view.isMultimapInterface(), GetParam() == 3);
}

TEST_P(EveryFamily, ContainsWhatItHoldsAndDetachesWhatLeaves) {
    view.genericAdd(a);
    // One entry is present, so position 1 is the end. The families without positions must accept
    // the call too and simply contain b.
    view.genericEnsureAt(b, 1);
    view.genericAdd(c);
    EXPECT_EQ(view.genericSize(), 3u);
    EXPECT_EQ(a->container(), owner);
    EXPECT_EQ(a->containmentFeature(), collection.getCollectionProperty());

    view.genericRemove(a);
    EXPECT_FALSE(view.genericContains(a));
    EXPECT_TRUE(a && a->container().isEmpty());

    // A node has one container at a time, so adding b to a's collection also takes it out of the
    // owner's, leaving c alone there.
    of(a).genericAdd(b);
    EXPECT_THAT(collection.getAllValues(), ElementsAre(c));

    view.genericClear();
    EXPECT_TRUE(collection.empty() && c && c->container().isEmpty());
}

TEST_P(EveryFamily, IgnoresEmptyAndDeadHandles) {
    a->destroy();
    // The second handle still refers to the destroyed node. Both it and the empty handle are
    // skipped without an error.
    for (const Node& nothing : {Node(), a}) {
        view.genericAdd(nothing);
        view.genericRemove(nothing);
        EXPECT_FALSE(view.genericContains(nothing));
    }
    EXPECT_TRUE(collection.empty());
}

TEST_P(EveryFamily, ARefusedRequestBeginsNoChange) {
    const ModelElement stranger = Node::metaClass();
    const Model other = Model::create();
    // Puts the owner inside a, so that adding a to the owner below would close a loop. It runs
    // before the transaction begins, as it changes the owner and would otherwise leave a record of
    // its own.
    of(a).genericAdd(owner);

    Transaction transaction = model->beginTransaction(true);
    EXPECT_THAT(errorText([&] { view.genericAdd(stranger); }),
                HasSubstr("'rz.zero.meta.Class' does not fit a collection of 'nodes.Node'"));
    EXPECT_RAISES(view.genericRemove(stranger), CannotAddIncompatibleTypes);
    EXPECT_RAISES(collection.basicAdd(stranger), CannotAddIncompatibleTypes);
    // Asking about an element of the wrong class is answered with false, whereas adding or
    // removing one raises an error.
    EXPECT_FALSE(view.genericContains(stranger));
    EXPECT_RAISES(view.genericAdd(Node::create(other)), CannotCreateCrossModelAssociation);
    EXPECT_RAISES(view.genericAdd(owner), ContainmentCycle);
    EXPECT_RAISES(view.genericAdd(a), ContainmentCycle);
    EXPECT_RAISES(collection.copyContents(owner->words), CannotCastIncompatibleTypes);
    // Flipping the lowest bit pairs 0 with 1 and 2 with 3, so a sequence is offered a set, a map
    // is offered a multimap, and the other way round.
    EXPECT_RAISES(collection.copyContents(*b->containments()[GetParam() ^ 1]), CannotCastIncompatibleTypes);
    // Removing a node that is not contained raises no error, yet must not begin a change either.
    view.genericRemove(b);
    EXPECT_EQ(transaction.getOldValues(owner), nullptr);

    // A granted request must leave a record, which shows that the null result above was not just
    // what this query gives for any owner.
    view.genericAdd(b);
    ASSERT_NE(transaction.getOldValues(owner), nullptr);
    EXPECT_TRUE(transaction.getOldValues(owner)->isChanged(collection.getCollectionProperty()->getIndex()));
}

TEST_P(EveryFamily, RefusesChangesWhenFrozenOrDead) {
    view.genericAdd(a);
    {
        // The model is frozen only until this block ends; the destruction below needs it to be
        // changeable again.
        const Model::Freezer freezer(model);
        EXPECT_RAISES(view.genericAdd(b), ModelFrozen);
        EXPECT_RAISES(collection.basicClear(), ModelFrozen);
    }
    owner->destroy();
    // The owner contained a, so a died with it.
    EXPECT_FALSE(a);
    EXPECT_TRUE(collection.empty());
    EXPECT_RAISES(view.genericAdd(b), CannotModifyDeadElement);
    EXPECT_RAISES(view.genericClear(), CannotModifyDeadElement);
}

TEST_P(EveryFamily, CopiesEntriesAndProxiesWithoutTakingChildren) {
    const Node proxy = proxyFor(make(u"target"));
    view.genericAdd(a);
    view.genericAdd(proxy);
    collection.copyContents(collection);
    // Gives c an entry of its own, which the copy below replaces and the rollback has to restore
    // along with its containment.
    of(c).genericAdd(b);
    {
        const Transaction abandoned = model->beginTransaction();
        of(c).copyContents(collection);
        EXPECT_THAT(of(c).getAllValuesAndProxies(), UnorderedElementsAre(a, proxy));
        // The copy lists a without becoming its container, so removing a from the copy must not
        // detach it from the owner.
        of(c).genericRemove(a);
        EXPECT_THAT(of(c).getAllValuesAndProxies(), ElementsAre(proxy));
        EXPECT_EQ(a->container(), owner);
    }
    EXPECT_THAT(of(c).getAllValuesAndProxies(), ElementsAre(b));
    EXPECT_TRUE(of(c).containsElement(b));
}

TEST_P(EveryFamily, DestroysAllContents) {
    view.genericAdd(a);
    view.genericAdd(b);
    // Nests c one level deeper, to show that destruction reaches the contents of the contents.
    a->children.push_back(c);
    collection.destroyAllContents();
    EXPECT_TRUE(collection.empty());
    EXPECT_FALSE(a || b || c);
}

TEST_P(EveryFamily, ResolvesAProxyOnceItsElementIsThere) {
    // The proxy names an identifier that no element carries yet, so the first attempt to resolve
    // it has to leave it in place.
    const boost::uuids::uuid uuid = host::freshUuid();
    const Node proxy = makeProxy<Node>(model, ProxyId{{u"nodes.Node", host::uuidToText(uuid)}, {}});
    view.genericAdd(proxy);
    collection.resolveAll();
    // A sequence counts an unresolved proxy as an entry, while the other families leave it out of
    // their size.
    EXPECT_EQ(collection.size(), view.isSequenceInterface() ? 1u : 0u);
    EXPECT_THAT(collection.getAllValues(), IsEmpty());
    EXPECT_FALSE(view.genericContains(proxy));

    const Node target = Node::create(model, u"target", uuid);
    {
        // Resolving counts as a change like any other: once the transaction is abandoned, the
        // proxy is back in place of the target.
        const Transaction abandoned = model->beginTransaction();
        collection.resolveAll();
        EXPECT_THAT(collection.getAllValuesAndProxies(), ElementsAre(target));
    }
    EXPECT_THAT(collection.getAllValuesAndProxies(), ElementsAre(proxy));
    EXPECT_FALSE(collection.basicContainsProxyTo(a));
    // The question itself resolves the matching proxy. It therefore answers true once and false on
    // the next call, when the target is held directly. The preceding question about a does not
    // match and leaves the proxy alone.
    EXPECT_TRUE(collection.basicContainsProxyTo(target));
    EXPECT_FALSE(collection.basicContainsProxyTo(target));
    EXPECT_THAT(collection.getAllValuesAndProxies(), ElementsAre(target));
}

TEST_P(EveryFamily, ReplacingAProxyContainsItsElement) {
    collection.basicAddWithProxy(proxyFor(a));
    // The proxy was added through a basic call; replacing it must still make the owner the
    // container of a.
    collection.replaceProxy(a, 0);
    EXPECT_THAT(collection.getAllValuesAndProxies(), ElementsAre(a));
    EXPECT_EQ(a->container(), owner);
}

TEST_P(EveryFamily, RemovesAProxyThatItCannotResolve) {
    const Node proxy = proxyFor(a);
    a->destroy();
    // The target is already dead, so the proxy cannot be resolved and has to be found for removal
    // by its own identity.
    view.genericAdd(proxy);
    view.genericRemove(proxy);
    EXPECT_THAT(collection.getAllValuesAndProxies(), IsEmpty());
}

using Proxies = NodeTest;

TEST_F(Proxies, StayIfTheyNameAnotherClassOrNobodyOwnsTheCollection) {
    // This identifies the metaclass object, which is itself an element but not a node. The proxy
    // made from it therefore leads to an element of the wrong class.
    ProxyId id = Node::metaClass()->getPersistentProxyId(false);
    const Node wrong = makeProxy<Node>(model, id), right = proxyFor(a);
    // Without an owner these collections stay unresolved even for a proxy whose target is a live
    // node of the right class.
    ElementSequence<Node> detachedSequence(nullptr, {});
    UnorderedElementSet<Node> detachedSet(nullptr, {});

    const std::pair<ReferenceCollection*, Node> cases[] = {
        {&owner->links, wrong}, {&owner->index, wrong}, {&detachedSequence, right}, {&detachedSet, right}};
    for (const auto& [collection, proxy] : cases) {
        collection->genericAdd(proxy);
        collection->resolveAll();
        collection->resolveLocal();
        EXPECT_FALSE(collection->basicContainsProxyTo(a));
        EXPECT_THAT(collection->getAllValuesAndProxies(), ElementsAre(proxy));
    }
}

TEST_F(Proxies, CrossModelsOnlyInPlainReferences) {
    const Model other = Model::create();
    const Node far = Node::create(other), proxy = proxyFor(far);
    for (ReferenceCollection* collection :
         std::array<ReferenceCollection*, 2>{&owner->links, &owner->peers}) {
        collection->genericAdd(proxy);
        // Resolving locally leaves a proxy into another model alone; `resolveAll` then follows it.
        collection->resolveLocal();
        EXPECT_THAT(collection->getAllValuesAndProxies(), ElementsAre(proxy));
        collection->resolveAll();
        EXPECT_THAT(collection->getAllValuesAndProxies(), ElementsAre(far));
    }
    // Containment may not cross models. The set refuses the proxy on insertion, while the sequence
    // accepts it and goes on returning it unresolved.
    EXPECT_RAISES(owner->parts.insert(proxy), CannotCreateCrossModelAssociation);
    owner->children.push_back(proxy);
    EXPECT_EQ(owner->children[0], proxy);
}

TEST_F(Proxies, NeitherDoubleAnEntryNorBringItBack) {
    owner->byTag.insert(a);
    owner->byTag.insert(proxyFor(a));
    owner->byTag.insert(proxyFor(a));
    owner->byTag.resolveAll();
    EXPECT_EQ(owner->byTag.size(), 1u);
    // One element and two proxies to it went in. Afterwards the size is 1 and the list with
    // proxies has 2 entries, so one proxy remains beside the element.
    EXPECT_EQ(owner->byTag.getAllValuesAndProxies().size(), 2u);

    // Moving a to another container must also drop the remaining proxy, or resolving it later
    // would bring a back.
    b->parts.insert(a);
    EXPECT_THAT(owner->byTag.getAllValuesAndProxies(), IsEmpty());
}

TEST_F(Proxies, WaitForTheirKeyToBeFree) {
    // Has the same name as a, and a map holds one element for each key. The proxy can only resolve
    // once a has given up the key.
    const Node twin = make(u"a");
    owner->index.insert(a);
    owner->index.insert(proxyFor(twin));
    owner->index.resolveAll();
    EXPECT_EQ(owner->index[u"a"], a);
    owner->index.genericRemove(a);
    owner->index.resolveAll();
    EXPECT_THAT(owner->index.getAllValuesAndProxies(), ElementsAre(twin));
}

TEST_F(Proxies, OutliveOnlyTheBasicClear) {
    const Node proxy = proxyFor(b);
    owner->parts.insert(a);
    owner->parts.insert(proxy);
    // On a set this keeps the proxies and leaves a's container as it was. On the multimap below,
    // the same call drops proxies and detaches c.
    owner->parts.getGenericInterface()->genericBasicClear();
    EXPECT_THAT(owner->parts.getAllValuesAndProxies(), ElementsAre(proxy));
    EXPECT_EQ(a->container(), owner);
    owner->parts.basicClearAll();
    EXPECT_THAT(owner->parts.getAllValuesAndProxies(), IsEmpty());

    owner->byTag.insert(c);
    owner->byTag.insert(proxy);
    owner->byTag.getGenericInterface()->genericBasicClear();
    EXPECT_THAT(owner->byTag.getAllValuesAndProxies(), IsEmpty());
    EXPECT_TRUE(c->container().isEmpty());
}

TEST_F(Proxies, OfAnAssociationWaitForTheOtherEnd) {
    owner->idols.insert(proxyFor(a));
    // The basic call adds the proxy without involving `leader` at the other end.
    owner->team.basicAdd(proxyFor(a));
    owner->idols.resolveAll();
    EXPECT_TRUE(owner->idols.empty());
    EXPECT_TRUE(owner->team[0]->isProxy());

    // The other end now names the owner, once through a proxy and once directly. That lets the
    // waiting proxies resolve, and the one in `fans` as well.
    a->fans.insert(proxyFor(owner));
    a->leader = owner;
    owner->idols.resolveAll();
    EXPECT_THAT(owner->idols, ElementsAre(a));
    EXPECT_THAT(a->fans, ElementsAre(owner));
    EXPECT_THAT(owner->team, ElementsAre(a));
}

using Announcements = NodeTest;

TEST_F(Announcements, TellOfAnOperationThatChangesNothing) {
    // A second collection for the owner's `labels` property. It is needed because `owner->labels`
    // holds x, so clearing that one would be a real change.
    PrimitiveSet<Text> emptyLabels(owner.get(), NodeProperties::get().labels);
    owner->queue.push_back(a);
    owner->queue.push_back(b);
    owner->labels.insert(u"x");
    const std::pair<AbstractOwnedCollection*, std::function<void()>> cases[] = {
        {&owner->queue, [&] { owner->queue.getGenericInterface()->genericEnsureAt(a, 0); }},
        {&owner->parts, [&] { owner->parts.basicRemove(c); }},
        {&owner->byName, [&] { owner->byName.basicRemove(c); }},
        {&owner->byTag, [&] { owner->byTag.basicRemove(c); }},
        {&owner->labels, [&] { owner->labels.insert(u"x"); }},
        {&emptyLabels, [&] { emptyLabels.clear(); }}};
    for (const auto& entry : cases) {
        // The pointer difference is the index of the case, which identifies it in a failure
        // message.
        SCOPED_TRACE(&entry - cases);
        const auto& [collection, noOp] = entry;
        const std::size_t size = collection->size();
        // Each case gets its own transaction, so a record left by an earlier one cannot satisfy
        // the check.
        Transaction transaction = model->beginTransaction(true);
        noOp();
        const ModelElement::Impl::Storage* old = transaction.getOldValues(owner);
        // Unlike a refused request, one that is granted but has no effect is still recorded as a
        // change of its property.
        EXPECT_TRUE(old && old->isChanged(collection->getCollectionProperty()->getIndex()));
        EXPECT_EQ(collection->size(), size);
    }
    EXPECT_THAT(owner->queue, ElementsAre(a, b));
}

using FactoryCollection = NodeTest;

TEST_F(FactoryCollection, MayGoBeforeItsTransactionAndAfterItsOwner) {
    const auto instantiate = [&] {
        return Node::metaClass()->instantiateCollection(make(), NodeProperties::get().links);
    };
    {
        const Transaction abandoned = model->beginTransaction();
        owner->links.push_back(a);
        // The new collection is a temporary and is gone at the end of this statement, while the
        // transaction that saw its change is still open and has yet to roll back.
        static_cast<ReferenceCollection&>(*instantiate()).genericAdd(a);
    }
    EXPECT_TRUE(owner->links.empty());

    const auto survivor = instantiate();
    // Takes the collection's owner away while the collection lives on; using it must raise an
    // error.
    model->destroy();
    EXPECT_RAISES(survivor->clear(), CannotModifyDeadElement);
}

} // namespace
} // namespace qvkx::test::collections
