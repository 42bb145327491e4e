#include <qvkx_host/support/filesystem.hpp>

#include <testing/temporary_folder.hpp>

#include <gtest/gtest.h>

using namespace fl::filesystem;

TEST(FileSystem, TellsFilesFromFoldersAndFromNothing) {
    const qvkx::test::TemporaryFolder folder;
    const auto file = folder.write(u"größe.json");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);

    EXPECT_EQ(status(file), FileType::Regular);
    EXPECT_EQ(status(folder.path()), FileType::Directory);
    EXPECT_EQ(status(u"/dev/null"), FileType::Other);
    EXPECT_TRUE(exists(file));
    EXPECT_TRUE(access(file, AccessMode::Readable));
    for (const auto& nothing : {std::u16string(), file + u'x', file + u"/x", file + u'\0' + u".txt"}) {
        EXPECT_FALSE(exists(nothing));
        EXPECT_FALSE(access(nothing, AccessMode::Readable));
    }
}

TEST(FileSystem, SplitsPaths) {
    const struct {
        std::u16string path, parent, name, extension;
    } cases[] = {{u"", u"", u"", u""},
                 {u"a.tar.GZ", u"", u"a.tar.GZ", u"GZ"},
                 {u"/a.", u"/", u"a.", u""},
                 {u"d.x//a", u"d.x", u"a", u""},
                 {u"d/.hidden", u"d", u".hidden", u""},
                 {u"d/..", u"d", u"..", u""},
                 {u"/d/e.x/", u"/d/e.x", u"", u""}};
    for (const auto& [path, parent, name, extension] : cases) {
        EXPECT_EQ(detail::extract_parent_path(path), parent);
        EXPECT_EQ(detail::extract_filename(path), name);
        EXPECT_EQ(detail::extract_extension(path), extension);
    }
}
