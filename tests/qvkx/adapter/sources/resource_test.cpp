/*
 * Checks how Resource divides a URI into path and tag, and which questions take the tag into
 * account. The fixture supplies the model in which the resources are created.
 */
#include <qvkx/model/kxid/broker/resource.hpp>

#include <testing/errors.hpp>

namespace {

using kxid::broker::Resource;

struct ResourceTest : testing::Test {
    Resource resource(const std::u16string& uri) { return Resource::createResourceFromURI(uri, model); }

    rz::zero::Model model = rz::zero::Model::createTransientModel();
};

TEST_F(ResourceTest, SplitsAtTheTagAndIsAValueOverrideSourceOnlyWhenMarked) {
    const struct {
        std::u16string uri, path, tag;
        bool cached;
    } cases[] = {
        {u"dir/file.kxdd", u"dir/file.kxdd", u"", false},
        {u"dir/file.kxdd#", u"dir/file.kxdd", u"", false},
        {u"dir/file.txt#MODELWORKSPACE", u"dir/file.txt", u"#MODELWORKSPACE", false},
        {u"dir/file.kxdd#BROKDEREDKXDD", u"dir/file.kxdd", u"#BROKDEREDKXDD", true},
        {u"dir/file.kxdd&VALUESRC", u"dir/file.kxdd&VALUESRC", u"", true},
        {u"dir/file.kxdd#K&VALUESRC", u"dir/file.kxdd", u"#K&VALUESRC", true},
    };
    // One resource takes the URIs in turn, so a tag left over from former#TAG or an earlier case
    // would show. A lone # gives an empty tag and is gone from the native format, and &VALUESRC
    // stays part of the path or tag and is not split off.
    const Resource reused = resource(u"former#TAG");
    for (const auto& [uri, path, tag, cached] : cases) {
        SCOPED_TRACE(testing::PrintToString(uri));
        reused->setInGenericFormat(uri);
        EXPECT_EQ(reused->getURI(), path);
        EXPECT_EQ(reused->getResourceKindTag(), tag);
        EXPECT_EQ(reused->getInNativeFormat(), path + tag);
        EXPECT_EQ(reused->doContentsNeedCaching(), cached);
        EXPECT_FALSE(reused->isValueOverrideSource());
    }
    reused->setAsValueOverrideSource();
    EXPECT_TRUE(reused->isValueOverrideSource()) << "only this call marks a resource";
}

TEST_F(ResourceTest, TheTagCountsForScopeButNotForTheFile) {
    // The folder question ignores #TAG, but the scope question compares it: /#TAG lies within
    // /#TAG and not within /.
    const Resource root = resource(u"/#TAG");
    EXPECT_TRUE(root->isFolder() && !root->isFile());
    EXPECT_TRUE(root->isWithinScope(resource(u"/#TAG")));
    EXPECT_FALSE(root->isWithinScope(resource(u"/")));
    EXPECT_RAISES(root->isWithinScope({}), rz0::messages::InvalidValue);
}

} // namespace
