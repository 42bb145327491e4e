#include <qvkx/model/kx/data/adapter/classes.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/values/workspace.hpp>

#include <testing/errors.hpp>

#include <gmock/gmock.h>

namespace kx::data::adapter {
namespace {

using rz::zero::Model;
using rz::zero::Value;
using testing::ElementsAre;

TEST(Records, ARenamedVariantControlJoinsThoseThatHaveTheName) {
    const Model model = Model::createTransientModel();
    const auto report = ConditionControlChangeReport::create(model);
    const auto add = [&](const std::u16string& name) {
        return report->createIntoVariants(ConditionControlChangeEntry::Builder().setName(name));
    };
    const auto named = [&](std::u16string_view name) {
        std::vector<ConditionControlChangeEntry> entries;
        for (auto [entry, end] = report->getVariants().equal_range(name); entry != end; ++entry)
            entries.push_back(entry->second);
        return entries;
    };
    const auto first = add(u"mode"), second = add(u"mode"), third = add(u"gear");
    {
        const rz::zero::Transaction abandoned = model->beginTransaction();
        first->setName(u"gear");
        EXPECT_THAT(named(u"mode"), ElementsAre(second));
        EXPECT_THAT(named(u"gear"), ElementsAre(third, first));
    }
    EXPECT_THAT(named(u"mode"), ElementsAre(first, second));
    EXPECT_THAT(named(u"gear"), ElementsAre(third));
}

TEST(Records, BoxedWorkspacesCompareByIdentityAndHashAlike) {
    const WorkspacePtr one = inCreateWorkspace(1), other = inCreateWorkspace(1);
    EXPECT_EQ(Value::of(one), Value::of(one));
    EXPECT_NE(Value::of(one), Value::of(other));
    EXPECT_EQ(Value::of(one).hash(), 0u);
    EXPECT_EQ(Value::of(std::vector{one}).hash(), 0xe6546b64u);
    EXPECT_RAISES(Value::of(one).getValue<Model>(), rz0::messages::CannotCastIncompatibleTypes);
}

} // namespace
} // namespace kx::data::adapter
