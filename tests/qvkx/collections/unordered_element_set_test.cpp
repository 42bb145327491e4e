#include "node.hpp"

namespace qvkx::test::collections {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using ElementSet = NodeTest;

TEST_F(ElementSet, TellsElementsApartByIdentity) {
    const Model other = Model::create();
    const Node namesake = Node::create(other, u"a", a->getUuid());
    EXPECT_TRUE(owner->peers.insert(a).second);
    EXPECT_TRUE(owner->peers.insert(namesake).second);
    EXPECT_EQ(owner->peers.insert(a), std::pair(owner->peers.find(a), false));
    EXPECT_EQ(owner->peers.insert(proxyFor(b)), std::pair(owner->peers.end(), false));
    EXPECT_THAT(owner->peers, UnorderedElementsAre(a, namesake));
}

TEST_F(ElementSet, ErasesByPositionAndTellsTheOtherEnd) {
    UnorderedElementSet<Node>& idols = owner->idols;
    for (const Node& idol : {a, b, c, owner})
        idols.insert(idol);
    EXPECT_THAT(a->fans, ElementsAre(owner));

    for (auto position = idols.begin(); position != idols.end();)
        position = *position == a ? idols.erase(position) : std::next(position);
    EXPECT_THAT(idols, UnorderedElementsAre(b, c, owner));
    EXPECT_RAISES(idols.erase(idols.end()), IndexOutOfRange);
    idols.erase(idols.begin(), idols.end());
    for (const Node& idol : {a, b, c, owner})
        EXPECT_TRUE(idol->fans.empty());
}

} // namespace
} // namespace qvkx::test::collections
