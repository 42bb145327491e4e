/*
 * Tests how long elements live, how a model finds them by UUID, how containment moves and destroys
 * them, and how a proxy leads back to its element. The suite names are aliases of CellTest, so
 * each test starts with a new model and the cells a, b and c. Two tests also leave a transaction
 * uncommitted, to see the lookup return to its earlier state.
 */
#include "cell.hpp"

#include <algorithm>

namespace qvkx::test::models {
namespace {

using Models = CellTest;

TEST_F(Models, DieWithTheirLastHandleAndFreeElementsThatReferToEachOther) {
    const auto held = fill(a, 1), unheld = fill(b);
    a->setChild(b);
    b->setLink(c);
    c->setLink(b);
    // From here b and c are held by a, by each other and by the model. Their ring must not keep
    // them alive once the model goes.
    b = c = {};
    model = {};

    // The test's handle keeps the body of a in memory after the element has died: it tests false
    // and its value can still be read, but a change is refused.
    EXPECT_FALSE(a);
    EXPECT_TRUE(unheld.expired());
    EXPECT_TRUE(a->getModel().isEmpty());
    EXPECT_EQ(*a->value, 1);
    EXPECT_RAISES(fill(a), CannotModifyDeadElement);
    // Destroying a dead element again is allowed. Its value goes with the last handle.
    a->destroy();
    a = {};
    EXPECT_TRUE(held.expired());
}

TEST_F(Models, RefuseElementsWhenEmptyOrDead) {
    model->destroy();
    // A second destroy of the same model must pass without an error.
    model->destroy();
    EXPECT_RAISES(Cell::create(model), CannotCreateWithoutModel);
    EXPECT_RAISES(Cell::create({}), CannotCreateWithoutModel);
    EXPECT_RAISES(Cell()->destroy(), InvalidValue);
}

TEST_F(Models, RefuseAUuidForAsLongAsItIsTaken) {
    const boost::uuids::uuid uuid = a->getUuid(), modelUuid = model->getUuid();
    EXPECT_RAISES(Cell::create(model, uuid), DuplicateUuid);
    EXPECT_EQ(model->findElement(uuid), a);
    {
        const Transaction abandoned = model->beginTransaction();
        a->destroy();
        // The UUID is free as soon as a is destroyed, even inside the open transaction. When the
        // scope ends without a commit, the heir vanishes and a has its UUID back.
        const Cell heir = Cell::create(model, uuid);
        EXPECT_EQ(model->findElement(uuid), heir);
    }
    EXPECT_EQ(model->findElement(uuid), a);

    EXPECT_RAISES(Model::create(modelUuid), DuplicateUuid);
    EXPECT_RAISES(Model::create(modelUuid), DuplicateUuid); // the refused one did not free it
    model->destroy();
    EXPECT_TRUE(Model::create(modelUuid));
}

TEST_F(Models, FindEachElementAsTheyGrowAndAsThatIsUndone) {
    const auto createCells = [&](std::uint8_t batch, std::uint8_t count) {
        std::vector<Cell> cells;
        // The name is the cell's index and the batch byte is the namespace, so the UUIDs are the
        // same in each run and the two batches do not collide.
        while (cells.size() < count) // not fresh uuids, which would never share a bucket
            cells.push_back(Cell::create(model, host::nameBasedUuid({batch}, std::to_string(cells.size()))));
        return cells;
    };
    const auto countFound = [&](const std::vector<Cell>& cells) {
        return std::ranges::count_if(
            cells, [&](const Cell& cell) { return model->findElement(cell->getUuid()) == cell; });
    };

    const std::size_t size = model->size();
    const std::vector<Cell> kept = createCells(1, 30);
    std::vector<Cell> undone;
    {
        const Transaction abandoned = model->beginTransaction();
        // Destroys the cells at 0, 2 and so on up to 28, which leaves 15 of the 30.
        for (std::size_t index = 0; index < kept.size(); index += 2)
            kept[index]->destroy();
        undone = createCells(2, 200);
        EXPECT_EQ(countFound(kept), 15);
        EXPECT_EQ(countFound(undone), 200);
    }
    // Leaving the scope revives the 15 destroyed cells and removes the 200 new ones, so the model
    // has grown by 30 in all.
    EXPECT_EQ(countFound(kept), 30);
    EXPECT_EQ(countFound(undone), 0);
    EXPECT_EQ(model->size(), size + 30);
}

using Containment = CellTest;

TEST_F(Containment, AnElementHasOneContainerAndDiesWithIt) {
    a->setChild(c);
    // Moves c over from a, which must lose its child without a call of its own.
    b->setChild(c);
    EXPECT_TRUE(a->child.isEmpty());
    EXPECT_EQ(c->container(), b);

    a->setChild(b);
    a->setLink(c);
    // Takes c along and empties the child of a, but the plain link from a to the dead c stays.
    // Only a remains in the model, hence the size of 1.
    b->destroy();
    EXPECT_FALSE(b || c);
    EXPECT_TRUE(a->child.isEmpty());
    EXPECT_EQ(a->link, c);
    EXPECT_EQ(model->size(), 1u);
}

TEST_F(Containment, CyclesAndOtherModelsAreRefused) {
    const Model other = Model::createTransientModel();
    const Cell far = Cell::create(other);
    a->setChild(b);
    b->setChild(c);
    // First c inside itself, then a inside its own grandchild, as a contains b and b contains c.
    EXPECT_RAISES(c->setChild(c), ContainmentCycle);
    EXPECT_RAISES(c->setChild(a), ContainmentCycle);
    EXPECT_RAISES(a->setChild(far), CannotCreateCrossModelAssociation);
    // The cell that was just refused as a child is accepted as a link: a plain reference may lead
    // to another model.
    a->setLink(far);
    EXPECT_EQ(a->child, b);
}

TEST_F(Containment, AChildThatRefusesToDieKeepsItsContainerAlive) {
    a->setChild(b);
    b->setChild(c);
    c->beforeDestruction = [] { throw std::runtime_error("busy"); };
    // Destroying b reaches its child c, whose hook throws. The whole destruction is then undone,
    // so b stays alive and in its place.
    EXPECT_THROW(b->destroy(), std::runtime_error);
    EXPECT_TRUE(b && c && a->child == b && c->container() == b);

    // A hook that destroys its own cell once more must neither recurse without end nor stop the
    // destruction.
    c->beforeDestruction = [this] { c->destroy(); };
    b->destroy();
    EXPECT_FALSE(b || c);
}

using ProxyResolution = CellTest;

TEST_F(ProxyResolution, FindsALiveElementInAModelThatCanBeNamed) {
    const Model listed = Model::create(), transient = Model::createTransientModel();
    const Cell far = Cell::create(listed), proxy = makeProxy(model, far);
    const auto resolve = [this](const Cell& standIn) { return model->resolveProxy(*a, standIn); };

    EXPECT_EQ(resolve(makeProxy(model, b)), b);
    EXPECT_EQ(resolve(proxy), far);
    // Three proxies that lead nowhere: to an element of a transient model, to another proxy, and
    // with a text that is no UUID. Each gives an empty handle and no exception.
    EXPECT_TRUE(resolve(makeProxy(model, Cell::create(transient))).isEmpty());
    EXPECT_TRUE(resolve(makeProxy(model, proxy)).isEmpty());
    EXPECT_TRUE(resolve(makeProxy<Cell>(model, ProxyId{{u"cells.Cell", u"no uuid"}, {}})).isEmpty());
    listed->destroy();
    // The proxy that led to far above finds nothing once that model is destroyed.
    EXPECT_TRUE(resolve(proxy).isEmpty());

    EXPECT_RAISES(proxy->convertToProxy({}), CannotModifyProxy);
    EXPECT_RAISES(a->getProxyId(), InvalidValue);
}

using Reflection = CellTest;

TEST_F(Reflection, ARequestThatNothingHandlesIsAnError) {
    const meta::Property& link = CellProperties::get().link;
    EXPECT_EQ(a->getPropertyByIndex(2), link);
    // Cell::Impl overrides none of the methods that reach a property by reflection, so the base
    // class answers: not set when asked, and an error for reading or writing.
    EXPECT_FALSE(a->hasPropertyValue(link));
    EXPECT_RAISES(a->getPropertyValue(link), NoSuchProperty);
    EXPECT_RAISES(a->setPropertyValue(link, Value::of(b)), NoSuchProperty);
}

} // namespace
} // namespace qvkx::test::models
