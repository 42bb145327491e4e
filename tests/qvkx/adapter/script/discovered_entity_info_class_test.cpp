/*
 * Checks the script class kxid.DiscoveredEntityInfo, which pairs an element with an id: its
 * constructor and setters refuse values of other types, and a refused assignment leaves the former
 * value.
 */
#include <qvkx/framework/messages.hpp>

#include <testing/errors.hpp>
#include <testing/scripts.hpp>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;

using DiscoveredEntityInfoClass = ScriptTest;

TEST_F(DiscoveredEntityInfoClass, HoldsAnElementAndAnIdAndKeepsThemWhenGivenSomethingElse) {
    const ArrayPtr opaque = make("kxid.Opaque");
    const ArrayPtr record = call("kxid.DiscoveredEntityInfo", {opaque, "gain"});
    EXPECT_TRUE(vqIsA(record.get(), heterogeneousClassName));
    EXPECT_EQ(textOf(callMethod(record, "getEntityClass")), "kxid.Opaque");

    EXPECT_RAISES(setProperty(record, "Object", number(1)), PELKOR::classes::WrongPropertyValue);
    EXPECT_RAISES(setProperty(record, "Id", number(1)), PELKOR::classes::WrongPropertyValue);
    EXPECT_RAISES(call("kxid.DiscoveredEntityInfo", {"text", "gain"}), PELKOR::classes::WrongInput);
    EXPECT_TRUE(vqIsEqual(getProperty(record, "Object").get(), opaque.get()));
    EXPECT_EQ(textOf(getProperty(record, "Id")), "gain");

    setProperty(record, "Id", "offset");
    // Object may be emptied, though it refuses a number, but getEntityClass then has no element to
    // ask and raises an error.
    setProperty(record, "Object", nothing());
    EXPECT_EQ(textOf(getProperty(record, "Id")), "offset");
    EXPECT_TRUE(vqIsEmpty(getProperty(record, "Object").get()));
    EXPECT_RAISES(callMethod(record, "getEntityClass"), rz0::messages::InvalidValue);
}

} // namespace
