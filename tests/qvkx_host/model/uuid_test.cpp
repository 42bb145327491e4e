/*
 * Tests that fresh UUIDs do not repeat, on one thread or across two, and that UUID texts are read
 * strictly and written in one form.
 */
#include <qvkx_host/model/uuid.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>

using namespace qvkx::host;

TEST(Uuids, FreshOnesDifferWithinAndBetweenThreads) {
    const auto draw = [] {
        std::vector<boost::uuids::uuid> uuids(1000);
        std::ranges::generate(uuids, freshUuid);
        return uuids;
    };
    std::set<boost::uuids::uuid> distinct;
    for (const auto& uuids : {draw(), std::async(std::launch::async, draw).get()})
        distinct.insert(uuids.begin(), uuids.end());
    // A single repeat among the two batches of 1000 would make the set smaller.
    EXPECT_EQ(distinct.size(), 2000u);
}

TEST(Uuids, HaveOneTextForm) {
    const auto dns = uuidFromText(u"6BA7B810-9dad-11d1-80b4-00c04fd430c8");
    ASSERT_TRUE(dns);
    EXPECT_EQ(uuidToText(nameBasedUuid(*dns, "www.example.com")), u"5df41881-3aed-3515-88a7-2f4a814cf09e");
    // Nothing at all, a g among the digits, a digit in place of the first hyphen, and that hyphen
    // one place too early.
    for (const auto* text :
         {u"", u"6ba7b810-9dad-11d1-80b4-00c04fd430cg", u"6ba7b81009dad-11d1-80b4-00c04fd430c8",
          u"6ba7b81-09dad-11d1-80b4-00c04fd430c8"})
        EXPECT_FALSE(uuidFromText(text));
}
