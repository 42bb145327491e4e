/*
 * Exercises the properties of the sample classes through typed accessors, reflection, old-value
 * storages and query constrainables. A transaction called abandoned is left without a commit, so
 * the end of its scope undoes its changes and the checks after it look at the restored state.
 * Reads tagged NO_PROXY_RESOLVE or IN_MEMORY_ONLY show what is stored, because a plain getter may
 * put the real element in a proxy's place.
 */
#include "sample_classes.hpp"

#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>

#include <optional>

namespace sample {
namespace {

using namespace rz::zero;
using namespace rz0::messages;
using Tag = ModelElement::Impl::ReflectionPrivateTag;
using Properties = Fixture;

// Looks a property up by name in the metaclass of X. Inherited names are found too, as with Note,
// which Item declares and a test below asks Parcel for.
template <class X>
meta::Property property(std::u16string_view name) {
    return X::metaClass()->findProperty(name);
}

TEST_F(Properties, SettersRefuseProxiesAndTheDeadEvenWhenNothingWouldChange) {
    const Item proxy = proxyFor(item(u"a"));
    // The three values are those of an item on which nothing was set, so a setter that compared
    // first and checked later would return without raising.
    EXPECT_RAISES(proxy->setLabel(u""), CannotModifyProxy);
    EXPECT_RAISES(proxy->setSecret(false), CannotModifyProxy);
    EXPECT_RAISES(proxy->setLink({}), CannotModifyProxy);

    const Item dead = item(u"kept");
    dead->destroy();
    // A dead element can still be read, and its label is unchanged. Setting that same label is
    // refused all the same.
    EXPECT_EQ(dead->getLabel(), u"kept");
    EXPECT_RAISES(dead->setLabel(u"kept"), CannotModifyDeadElement);
    EXPECT_RAISES(dead->setLink(shelf), CannotModifyDeadElement);
    EXPECT_RAISES(Item()->setSecret(true), InvalidValue);
}

TEST_F(Properties, ReflectionReachesInheritedOptionalAndDerivedProperties) {
    const Parcel parcel = Parcel::create(model);
    const meta::Property note = property<Parcel>(u"Note");
    EXPECT_FALSE(parcel->hasPropertyValue(note));
    EXPECT_EQ(parcel->getPropertyValue(note).getKind(), MultiplicityKind::Absent);
    // An empty string is a value, so the optional property counts as set. Only the absent value
    // two lines below empties it again.
    parcel->setPropertyValue(note, Value::of(std::string()));
    EXPECT_TRUE(parcel->hasPropertyValue(note));
    parcel->setPropertyValue(note, Value::createAbsent(note->getType()));
    EXPECT_FALSE(parcel->getNote());

    parcel->setPropertyValue(property<Item>(u"Label"), Value::of(u"x"));
    // IsLabelled is derived: giving the label is enough to turn it true, and a later test shows
    // that it cannot be set.
    EXPECT_EQ(parcel->getPropertyValue(property<Parcel>(u"IsLabelled")), Value::of(true));
    EXPECT_EQ(parcel->getPropertyByIndex(5), property<Parcel>(u"Content"));
    EXPECT_FALSE(parcel->getPropertyByIndex(0) || parcel->getPropertyByIndex(7));

    parcel->setLink(parcel);
    // Link takes shelves as well as parcels, so the type reported here is the class of the linked
    // element and not the declared type of the property.
    EXPECT_EQ(parcel->getPropertyValue(property<Item>(u"Link")).getType(), Parcel::metaClass());
}

TEST_F(Properties, ReflectionRefusesWhatNothingHandles) {
    const Parcel parcel = Parcel::create(model);
    // Secret has typed accessors, but reflection denies knowing it unless the call carries
    // PRIVATE_ACCESS.
    const meta::Property secret = property<Item>(u"Secret");
    EXPECT_FALSE(parcel->hasPropertyValue(secret));
    EXPECT_RAISES(parcel->getPropertyValue(secret), NoSuchProperty);
    EXPECT_RAISES(parcel->setPropertyValue(secret, Value::of(true)), NoSuchProperty);
    parcel->setPropertyValue(secret, Value::of(true), Tag::PRIVATE_ACCESS);
    EXPECT_TRUE(parcel->getSecret());

    EXPECT_RAISES(shelf->getPropertyValue(property<Item>(u"Label")), NoSuchProperty);
    EXPECT_RAISES(shelf->setPropertyValue(property<Shelf>(u"Tags"), Value::of(u"a")), CannotAssignCollection);
    EXPECT_RAISES(shelf->setPropertyValue(property<Shelf>(u"Code"), Value::of(u"a")),
                  CannotSetReadOnlyProperty);
    // The read-only check comes before any look at the value, which is empty here.
    EXPECT_RAISES(parcel->setPropertyValue(property<Parcel>(u"IsLabelled"), {}), CannotSetReadOnlyProperty);
    EXPECT_RAISES(parcel->setPropertyValue(property<Parcel>(u"Twin"), Value::of(shelf)),
                  CannotCastIncompatibleTypes);
}

TEST_F(Properties, AKeyMovesItsChildWithinTheMapAndComesBackOnUndo) {
    const Item a = shelf->createIntoIndex(Item::Builder().setLabel(u"a"));
    shelf->createIntoIndex(Item::Builder().setLabel(u"b"));
    // The label is the key under which the index files its child, so a rename is also a move
    // within the map and must respect the keys of the siblings.
    EXPECT_RAISES(a->setLabel(u"b"), UniquenessConstraint);
    {
        const Transaction abandoned = model->beginTransaction();
        a->setPropertyValue(property<Item>(u"Label"), Value::of(u"c"));
        EXPECT_EQ(shelf->getIndex()[u"c"], a);
        EXPECT_FALSE(shelf->getIndex()[u"a"]);
        EXPECT_EQ(a->container(), shelf);
    }
    EXPECT_EQ(shelf->getIndex()[u"a"], a);
    EXPECT_EQ(a->getLabel(), u"a");
    EXPECT_EQ(shelf->getIndex().size(), 2u);
}

TEST_F(Properties, AKeyIsCheckedAgainstTheMapAsItsGetterSeesItAndARefusalChangesNothing) {
    const Item target = item(u"k"), proxy = proxyFor(target);
    const Item sibling = shelf->createIntoIndex(Item::Builder().setLabel(u"j"));
    // The index now holds j and a proxy whose target is labelled k. Whether k is taken therefore
    // depends on whether the proxy may be resolved.
    shelf->getIndexMutable().insert(proxy);
    // Lists the entries with proxies left as they are, so that taking the list before and after
    // does not change it.
    const auto stored = [&] {
        const Value index = shelf->getPropertyValue(property<Shelf>(u"Index"), Tag::NO_PROXY_RESOLVE);
        return dynamic_cast<ReferenceCollection&>(index.getCollection()).getAllValuesAndProxies();
    };
    const std::vector<ModelElement> before = stored();

    EXPECT_RAISES(sibling->setLabel(u"k"), UniquenessConstraint);
    EXPECT_EQ(stored(), before);
    // The check had to look through the proxy to find k, yet the target was not put into the
    // shelf: a refused rename must not leave a resolution behind.
    EXPECT_TRUE(sibling->getLabel() == u"j" && !target->container());
    {
        // While resolution is paused the getter does not show the proxy's entry, so k counts as
        // free and the same rename succeeds.
        const Model::ResolutionPause pause(model);
        sibling->setLabel(u"k");
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(sibling->getLabel(), u"k");
}

TEST_F(Properties, AChildHasOneContainerAndDiesWithIt) {
    const Item child = item(u"a");
    shelf->getRowMutable().push_back(child);
    // Adding the child a second time must not leave a second entry: once setTop moves it, the row
    // has to be empty.
    shelf->getRowMutable().push_back(child);
    shelf->setTop(child);
    EXPECT_FALSE(shelf->hasRow());

    const Shelf inner = Shelf::cast(shelf->createIntoTop(Shelf::Builder()));
    // The new top pushed the child out. It lost its container but stays alive, since only the
    // destruction of a container takes its children along.
    EXPECT_TRUE(child && !child->container());
    // The shelf already contains inner, so putting it into inner would close a circle.
    EXPECT_RAISES(inner->setTop(shelf), ContainmentCycle);
    const Model other = Model::create();
    EXPECT_RAISES(inner->setTop(Item::create(other)), CannotCreateCrossModelAssociation);

    inner->getIndexMutable().insert(child);
    {
        const Transaction abandoned = model->beginTransaction();
        // Three elements go at once: the shelf, inner as its top, and the child in inner's index.
        // The undo must bring back all three with their places.
        shelf->destroy();
        EXPECT_EQ(model->size(), 0u);
    }
    EXPECT_TRUE(child && child->container() == inner && shelf->getTop() == inner);
    inner->destroy();
    EXPECT_FALSE(child || shelf->hasTop());
}

TEST_F(Properties, AnElementWhoseFarewellThrowsLivesOnWithItsContainer) {
    const Item first = shelf->createIntoRow(Item::Builder());
    const Item second = shelf->createIntoRow(Item::Builder());
    // The exception passes through the destruction that the container began, so that destruction
    // must be taken back as a whole, for the first child too.
    second->onDestroy = [] { throw std::runtime_error("busy"); };
    EXPECT_THROW(shelf->destroy(), std::runtime_error);
    EXPECT_TRUE(shelf && first && second && first->container() == shelf);

    // Here the callback destroys the container that is already being destroyed. The nested call
    // must neither recurse forever nor spoil the outer one.
    second->onDestroy = [&] { shelf->destroy(); };
    shelf->destroy();
    EXPECT_EQ(model->size(), 0u);
}

TEST_F(Properties, AReferenceCrossesModelsAndLetsGoOfTheDead) {
    const Item holder = item(u"holder");
    Model other = Model::create();
    holder->setLink(Item::create(other));
    EXPECT_TRUE(holder->hasLink());
    // Dropping the last handle ends the other model and its element, after which the link reads as
    // empty.
    other = {};
    EXPECT_TRUE(holder->getLink().isEmpty());

    holder->setLink(holder); // the leak checker sees to it that this cycle ends with the model
    // Clears the references that point at the holder, which here is its own link.
    holder->disassociateIncoming();
    EXPECT_FALSE(holder->hasLink());
    holder->setLink(holder);
}

TEST_F(Properties, AReferenceOutlastsADestructionThatAnotherModelUndoes) {
    const Model other = Model::create();
    const Item holder = item(u"holder"), target = Item::create(other);
    holder->setLink(target);
    {
        // The transaction belongs to the target's model, and the holder's model has none. The link
        // can return only because the holder keeps the reference and merely reads it as empty
        // while the target is dead.
        const Transaction abandoned = other->beginTransaction();
        target->destroy();
        EXPECT_FALSE(holder->getLink());
    }
    EXPECT_EQ(holder->getLink(), target);
}

TEST_F(Properties, AReferenceResolvesOnlyProxiesForElementsOfItsClass) {
    const Parcel parcel = Parcel::create(model);
    const meta::Property twin = property<Parcel>(u"Twin");
    const Item target = item(u"target");
    const Item proxy = proxyFor(target);
    parcel->setTwin(proxy);
    EXPECT_EQ(parcel->getPropertyValue(twin, Tag::NO_PROXY_RESOLVE).getValue<Item>(), proxy);
    EXPECT_EQ(parcel->getTwin(), target);

    // The handle is an Item but the proxy stands for a shelf. Resolving it would put an element of
    // the wrong class into the property, so the getter returns the proxy itself.
    const Item wrongClass = proxyFor(shelf);
    parcel->setTwin(wrongClass);
    EXPECT_EQ(parcel->getTwin(), wrongClass);
}

TEST_F(Properties, ARefusedReflectiveSetKeepsTheStoredProxy) {
    const meta::Property top = property<Shelf>(u"Top");
    const Item proxy = proxyFor(item(u"a"));
    shelf->setTop(proxy);
    // A shelf cannot be its own top. The refusal must come without resolving or dropping the proxy
    // stored there.
    EXPECT_RAISES(shelf->setPropertyValue(top, Value::of(shelf), Tag::IN_MEMORY_ONLY), ContainmentCycle);
    EXPECT_EQ(shelf->getPropertyValue(top, Tag::IN_MEMORY_ONLY).getValue<Item>(), proxy);
}

TEST_F(Properties, ReadingAMapResolvesItsProxiesUnlessPaused) {
    shelf->getIndexMutable().insert(proxyFor(item(u"a")));
    {
        const Model::ResolutionPause pause(model);
        // The only entry is an unresolved proxy, so the paused map looks empty although something
        // is stored in it.
        EXPECT_TRUE(shelf->getIndex().empty());
    }
    EXPECT_TRUE(shelf->getIndex()[u"a"]);
}

TEST_F(Properties, OldValuesAreKeptOnRequestAndForgottenWhenTheyComeBack) {
    const Parcel parcel = Parcel::Builder(model).setLabel(u"old").create();
    shelf->getTagsMutable().insert(u"first");
    const auto tags = property<Shelf>(u"Tags");
    const auto label = property<Item>(u"Label");
    const auto secret = property<Item>(u"Secret");

    // The argument asks the transaction to keep old values, which getOldValues() hands out below.
    Transaction transaction = model->beginTransaction(true);
    parcel->setLabel(u"between");
    parcel->setLabel(u"new");
    parcel->setSecret(true);
    parcel->setLink(shelf);
    // The link was empty before the transaction and is empty again, so no old value remains for
    // it. The same holds for the row and the parcel's container after the push and the clear.
    parcel->setLink({});
    shelf->getTagsMutable().insert(u"second");
    shelf->getRowMutable().push_back(parcel);
    shelf->getRowMutable().clear();

    const auto* ofParcel = transaction.getOldValues(parcel);
    // The value from before the transaction counts, not the one in between: old, between, new
    // leaves old.
    EXPECT_EQ(ofParcel->getOldValue(label), Value::of(u"old"));
    EXPECT_EQ(ofParcel->getOldValue(secret, Tag::PRIVATE_ACCESS), Value::of(false));
    EXPECT_RAISES(ofParcel->getOldValue(secret), NoOldValue);
    EXPECT_RAISES(ofParcel->getOldValue(property<Item>(u"Link")), NoOldValue);
    EXPECT_FALSE(ofParcel->isChanged(ofParcel->containerIndex));

    const auto* ofShelf = transaction.getOldValues(shelf);
    EXPECT_FALSE(ofShelf->isChanged(property<Shelf>(u"Row")->getIndex()));
    // The kept set is a copy from before the change, holding first without second.
    EXPECT_EQ(dynamic_cast<PrimitiveSet<std::u16string>&>(ofShelf->getOldValue(tags).getCollection()).size(),
              1u);

    parcel->copyStateFromStorage(ofParcel);
    shelf->copyStateFromStorage(ofShelf);
    EXPECT_EQ(parcel->getLabel(), u"old");
    EXPECT_EQ(shelf->getTags().size(), 1u);
    // A storage fits only elements of the class it was made for.
    EXPECT_RAISES(shelf->copyStateFromStorage(ofParcel), InvalidValue);

    transaction.commit();
    // Committing ends the old values, so whoever needs them must read them before.
    EXPECT_EQ(transaction.getOldValues(parcel), nullptr);
}

TEST_F(Properties, ADestroyedElementTakesBackItsOldValues) {
    const Item doomed = item(u"old");
    Transaction transaction = model->beginTransaction(true);
    doomed->setLabel(u"new");
    const auto* oldValues = transaction.getOldValues(doomed);
    doomed->destroy();
    // Setters refuse a dead element, but putting old values back must work on one.
    doomed->copyStateFromStorage(oldValues);
    EXPECT_EQ(doomed->getLabel(), u"old");
}

TEST_F(Properties, PuttingBackOldValuesChecksNothingWhetherOrNotADeathIsFinal) {
    for (const bool final : {false, true}) {
        SCOPED_TRACE(final);
        // Decides whether the deaths below can be undone. In the first round this transaction
        // stays open to the end of the loop body; in the second there is none, so destroying is
        // final.
        std::optional<Transaction> undoable;
        if (!final)
            undoable.emplace(*model);
        const Item doomed = item(u"old");
        const Shelf emptied = Shelf::create(model);
        emptied->getTagsMutable().insert(u"old");
        const auto ofItem = doomed->createStorage(), ofShelf = emptied->createStorage();
        // Copies the value as it is now, so this must come before the changes that follow.
        ofItem->keep(*doomed, property<Item>(u"Label")->getIndex());
        ofShelf->keep(*emptied, property<Shelf>(u"Tags")->getIndex());
        doomed->setLabel(u"new");
        emptied->getTagsMutable().clear();
        doomed->destroy();
        emptied->destroy();
        // An element whose death is final has let go of its model; one that may still come back
        // has not.
        EXPECT_EQ(doomed->getModel().isEmpty(), final);

        if (!final) { // an enclosing transaction takes the restoring back
            const Transaction abandoned = model->beginTransaction();
            doomed->copyStateFromStorage(ofItem.get());
            emptied->copyStateFromStorage(ofShelf.get());
        }
        // In both rounds the elements stand here as they died: with the new label and without
        // tags.
        EXPECT_EQ(doomed->getLabel(), u"new");
        EXPECT_TRUE(emptied->getTags().empty());

        doomed->copyStateFromStorage(ofItem.get());
        emptied->copyStateFromStorage(ofShelf.get());
        EXPECT_EQ(doomed->getLabel(), u"old");
        ASSERT_EQ(emptied->getTags().size(), 1u);
        EXPECT_EQ(*emptied->getTags().begin(), u"old");
    }
}

TEST_F(Properties, AMapHasChangedForAsLongAsItsOnlyChildHasAnotherKey) {
    const Item only = shelf->createIntoIndex(Item::Builder().setLabel(u"old"));
    Transaction transaction = model->beginTransaction(true);
    only->setLabel(u"new");
    // The index holds the same child as before, but under another key, and that alone counts as a
    // change of the shelf.
    EXPECT_TRUE(transaction.getOldValues(shelf)->hasChanges());
    only->setLabel(u"old");
    EXPECT_FALSE(transaction.getOldValues(shelf)->hasChanges());
}

TEST_F(Properties, AHostArrayIsCopiedOnTheWayInAndLentOnTheWayOut) {
    const Parcel parcel = Parcel::create(model);
    // The array made here is gone at the end of the statement, so the property has to keep a copy
    // of its own.
    parcel->setContent(vqCreateString("first").get());
    const vqArray* lent = parcel->getContent();
    // Hands the property its own array. It must survive this: the same pointer is expected at the
    // end, also after the undo.
    parcel->setContent(lent);
    {
        const Transaction abandoned = model->beginTransaction();
        parcel->setContent(nullptr);
    }
    EXPECT_EQ(parcel->getPropertyValue(property<Parcel>(u"Content")).getValue<vqArray*>(), lent);
    EXPECT_EQ(vqArrayToStdString(lent), "first");
}

TEST_F(Properties, ConstrainablesNameTheirPropertyAndTheirOwner) {
    EXPECT_EQ(&Item::note(), &Item::note());
    // The inherited constrainable names Item's property, while its attachment, as the assertion
    // below shows, names Parcel.
    EXPECT_EQ(Parcel::note().getProperty(), property<Item>(u"Note"));
    static_assert(
        std::same_as<decltype(Parcel::note()), const query::ConstrainableWithAttachment<
                                                   std::string, query::MetaclassAttachment<Parcel>, true>&>);

    query::AbstractQuery query;
    const Shelf::Constrainables onShelves({query, query::SearchClassMatchMode::ExactClass});
    EXPECT_EQ(onShelves.getMetaClass(), Shelf::metaClass());
    EXPECT_EQ(onShelves.row.getProperty(), property<Shelf>(u"Row"));
    EXPECT_EQ(&onShelves.row.getAttachment().getOwner(), &onShelves);
    // The members lie in the order code, top, index. std::less gives pointers a total order, which
    // the plain operator does not promise.
    EXPECT_TRUE(std::less<const void*>()(&onShelves.code, &onShelves.top));
    EXPECT_TRUE(std::less<const void*>()(&onShelves.top, &onShelves.index));

    const Parcel::Constrainables onParcels({query, query::SearchClassMatchMode::IncludeSubclasses});
    EXPECT_EQ(onParcels.label.getProperty(), property<Item>(u"Label"));
}

} // namespace
} // namespace sample
