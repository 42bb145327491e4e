/*
 * Tests transactions up to their commit, their abandonment or the end of their model. One that
 * goes out of scope uncommitted undoes what happened since its start, including inner transactions
 * that did commit. The setters of Cell open a transaction themselves, so a call such as fill nests
 * in the one that a test holds open.
 */
#include "cell.hpp"

#include <qvkx_host/model/storage.hpp>

namespace qvkx::test::models {
namespace {

using Transactions = CellTest;

TEST_F(Transactions, AnAbandonedOneUndoesEverythingSinceItsStart) {
    fill(a, 1);
    a->setChild(b);
    Cell created;
    {
        const Transaction outer = model->beginTransaction();
        fill(a, 2);
        Transaction inner = model->beginTransaction();
        created = Cell::create(model);
        // Takes b away from a, so the next line destroys b as well. The commit of inner does not
        // make that final, as outer is still open.
        created->setChild(b);
        created->destroy();
        c->convertToProxy(a->getPersistentProxyId(true));
        inner.commit();
        EXPECT_FALSE(b);
    }
    EXPECT_EQ(*a->value, 1);
    EXPECT_EQ(a->child, b);
    EXPECT_EQ(b->container(), a);
    EXPECT_EQ(model->findElement(b->getUuid()), b);
    EXPECT_FALSE(c->isProxy());
    EXPECT_FALSE(created);
    EXPECT_EQ(model->size(), 3u);
}

TEST_F(Transactions, TheEnclosingOneGoesOn) {
    Transaction outer = model->beginTransaction();
    fill(a, 1);
    {
        const Transaction inner = model->beginTransaction();
        fill(a, 2);
        b->destroy();
    }
    fill(b, 3);
    outer.commit();
    // Leaving inner undid the 2 and the destruction of b, but not the 1 set before it: 1 + 3 = 4.
    EXPECT_EQ(*a->value + *b->value, 4);
}

TEST_F(Transactions, TheOutermostCommitLetsGoOfOldValues) {
    const auto replaced = fill(a), buried = fill(b);
    Transaction outer = model->beginTransaction();
    fill(a);
    // Empties b first, so that no handle in the test keeps the cell and its value alive after the
    // commit.
    std::exchange(b, {})->destroy();
    EXPECT_FALSE(replaced.expired() || buried.expired());
    outer.commit();
    EXPECT_TRUE(replaced.expired() && buried.expired());
}

TEST_F(Transactions, AnOldValueMayUseTheModelAsItGoes) {
    // A shared_ptr made from nullptr and a deleter still runs the deleter when its last owner
    // goes. Letting go of this old value therefore starts a new change, on b.
    a->setValue(std::shared_ptr<int>(nullptr, [this](int*) { fill(b, 7); }));
    fill(a);
    EXPECT_EQ(*b->value, 7);
}

TEST_F(Transactions, OnlyTheInnermostOpenOneCommits) {
    // On the heap, so that it can end before inner, which the order of scopes would not allow.
    auto outer = std::make_unique<Transaction>(*model);
    Transaction inner(*model);
    fill(a);
    EXPECT_RAISES(outer->commit(), TransactionOutOfOrder);

    outer.reset();
    // Abandoning outer ended inner with it, so a is back to having no value and inner has nothing
    // left to commit.
    EXPECT_EQ(a->value, nullptr);
    EXPECT_RAISES(inner.commit(), TransactionOutOfOrder);

    Transaction next(*model);
    next.commit();
    EXPECT_RAISES(next.commit(), TransactionOutOfOrder);
}

TEST_F(Transactions, EndWithTheirModel) {
    const auto old = fill(a);
    Transaction transaction = model->beginTransaction();
    fill(a);
    b->destroy();
    model->destroy();
    // The end of the model ends the open transaction too and frees the old values it kept for an
    // undo.
    EXPECT_TRUE(old.expired());
    EXPECT_RAISES(transaction.commit(), ModelDestroyed);
    EXPECT_RAISES(std::ignore = model->beginTransaction(), ModelDestroyed);
}

TEST_F(Transactions, AFrozenModelRefusesThemUnlessThawed) {
    {
        Model::Freezer freezer(model);
        {
            const Model::Thawer thawer = freezer.thaw();
            fill(a, 1);
        }
        EXPECT_RAISES(fill(a, 2), ModelFrozen);
        EXPECT_RAISES(Cell::create(model), ModelFrozen);
        EXPECT_RAISES(a->destroy(), ModelFrozen);
        EXPECT_EQ(*a->value, 1);
    }
    a->destroy();
    EXPECT_FALSE(a);
}

TEST_F(Transactions, AFrozenModelRefusesADestructionBeforeItsHookRuns) {
    // Fails the test if it runs at all: the refusal must come before aboutToDestroy.
    a->beforeDestruction = [] { ADD_FAILURE(); };
    const Model::Freezer freezer(model);
    EXPECT_RAISES(a->destroy(), ModelFrozen);
}

TEST_F(Transactions, KeepTheOldContainerOnRequest) {
    a->setChild(b);
    Transaction transaction = model->beginTransaction(true);
    c->setChild(b);
    EXPECT_EQ(transaction.getOldValues(b)->getOldContainer(), a);
    EXPECT_TRUE(transaction.getOldValues(b)->hasChanges());
    a->setChild(b);
    // With b back in a, nothing differs from the start of the transaction. Changes are judged by
    // that comparison, not by the number of moves.
    EXPECT_FALSE(transaction.getOldValues(b)->hasChanges());
}

} // namespace
} // namespace qvkx::test::models
