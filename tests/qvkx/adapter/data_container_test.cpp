#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>

#include <boost/smart_ptr/weak_ptr.hpp>

namespace kx::data::adapter {
namespace {

struct DataContainers : testing::Test {
    rz::zero::Model model = rz::zero::Model::createTransientModel();
    DataContainer container = DataContainer::create(model);
};

TEST_F(DataContainers, TheOutermostCommitLetsGoOfAReplacedWorkspace) {
    container->setDataCache(inCreateWorkspace(1));
    const boost::weak_ptr<inWorkSpace_tag> first = container->getDataCache();

    auto transaction = model->beginTransaction();
    container->setDataCache(inCreateWorkspace(1));
    EXPECT_FALSE(first.expired());
    transaction.commit();
    EXPECT_TRUE(first.expired());
}

TEST_F(DataContainers, DestroyContainerEmptiesWorkspacesOnlyIfItCanDropThem) {
    const WorkspacePtr workspace = inCreateWorkspace(1);
    inAssignInDesiredWS(vqCreateString("value").get(), "name", workspace.get());
    const auto dead = DataContainer::Builder(model).setDataCache(workspace).create();
    dead->destroy();
    EXPECT_RAISES(dead->destroyContainer(), rz0::messages::CannotModifyDeadElement);
    EXPECT_EQ(inGetNumberOfVariables(workspace.get()), 1u);

    container->setConditionalCache(workspace);
    container->destroyContainer();
    EXPECT_FALSE(container->getConditionalCache());
    EXPECT_EQ(inGetNumberOfVariables(workspace.get()), 0u);
}

TEST_F(DataContainers, RenamedMetadataJoinsItsNamesakes) {
    auto& metadata = container->getMetaDataCacheMutable();
    const auto unit = container->createIntoMetaDataCache(MetaDataEntry::Builder().setName(u"unit"));
    const auto other = MetaDataEntry::create(metadata.getModel());
    metadata.insert(other);
    other->setName(u"unit");

    std::vector<MetaDataEntry> units;
    for (auto [at, end] = metadata.equal_range(u"unit"); at != end; ++at)
        units.push_back(at->second);
    EXPECT_EQ(units, (std::vector{unit, other}));
    EXPECT_EQ(metadata.size(), 2u);
}

} // namespace
} // namespace kx::data::adapter
