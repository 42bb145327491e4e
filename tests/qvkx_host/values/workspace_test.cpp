#include <qvkx_host/values/workspace.hpp>

#include <qvkx_host/values/messages.hpp>
#include <testing/arrays.hpp>
#include <testing/errors.hpp>

#include <gmock/gmock.h>

TEST(Workspace, KeepsCopiesInTheOrderOfFirstAssignment) {
    const auto workspace = inCreateWorkspace(1);
    const auto value = vqCreateNumericScalar(0.0);
    for (const char* name : {"b", "c", "a", "b"}) {
        vqSetElement(value.get(), 0, vqGetScalar(value.get()) + 1);
        inAssignInDesiredWS(value.get(), name, workspace.get());
    }
    EXPECT_THAT(qvkx::test::variableNames(workspace.get()), testing::ElementsAre("b", "c", "a"));
    EXPECT_EQ(vqGetScalar(inGetValueFromWorkspace(workspace.get(), "c").get()), 2.0);
    EXPECT_EQ(vqGetScalar(inGetValueFromWorkspace(workspace.get(), "b").get()), 4.0);
    EXPECT_FALSE(inGetValueFromWorkspace(workspace.get(), "B"));
}

TEST(Workspace, ClearingLeavesReferencesAndIteratorsSafe) {
    const auto workspace = inCreateWorkspace(100);
    for (const char* name : {"a", "b"})
        inAssignInDesiredWS(vqCreateString(name).get(), name, workspace.get());

    WorkSpaceIterator variables(workspace.get(), false, false, true);
    qvkx::host::ArrayRef value;
    std::string name;
    ASSERT_TRUE(variables.get_next_variable(value, name));
    inClearArraysInDesiredWS(workspace.get());

    EXPECT_FALSE(variables.get_next_variable(value, name));
    EXPECT_EQ(vqArrayToStdString(value.get()), "a");
    EXPECT_EQ(inGetNumberOfVariables(workspace.get()), 0U);
}

TEST(Workspace, NullIsRefused) {
    using namespace PELKOR::values;
    EXPECT_RAISES(inAssignInDesiredWS(nullptr, "a", inCreateWorkspace(1).get()), NoArray);
    EXPECT_RAISES(inAssignInDesiredWS(vqCreateString("").get(), "a", nullptr), NoWorkspace);
    EXPECT_RAISES(inGetValueFromWorkspace(nullptr, "a"), NoWorkspace);
    EXPECT_RAISES(inClearArraysInDesiredWS(nullptr), NoWorkspace);
    EXPECT_RAISES(WorkSpaceIterator{nullptr}, NoWorkspace);
}
