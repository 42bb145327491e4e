#include "node.hpp"

#include <qvkx_host/host.hpp>

#include <testing/script_values.hpp>

namespace qvkx::test::collections {
namespace {

using ScriptCollection = NodeTest;

TEST_F(ScriptCollection, GivesAnEmptyArrayOfTheDeclaredClassForAMissingKey) {
    owner->byName.insert(a);
    owner->byTag.insert(b);
    const auto lookUp = [](ReferenceCollection& collection, const char* key) {
        return formOf(host::callMethod(host::wrapCollection(collection), "getByKey", {key}));
    };
    // A map gives one element, a multimap a row of them.
    EXPECT_EQ(lookUp(owner->byName, "a"), "rz.zero.ModelElement 1x1");
    EXPECT_EQ(lookUp(owner->byName, "missing"), "rz.zero.ModelElement 0x0");
    EXPECT_EQ(lookUp(owner->byTag, "b"), "rz.zero.ModelElement 1x1");
    EXPECT_EQ(lookUp(owner->byTag, "missing"), "rz.zero.ModelElement 0x0");
}

} // namespace
} // namespace qvkx::test::collections
