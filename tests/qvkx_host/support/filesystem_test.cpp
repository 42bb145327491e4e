/*
 * Checks file queries and path splitting against a temporary folder. Paths are UTF-16 and are
 * converted for the system, so names that cannot be converted exactly must count as missing and
 * must not reach another file. Read access is asked from a child process, since permission bits do
 * not bind root. Splitting works on the text alone and needs no file.
 */
#include <qvkx_host/support/filesystem.hpp>

#include <testing/temporary_folder.hpp>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fl::filesystem;
using std::filesystem::perms;

namespace {

/// 1 when the file is readable, 0 when not, asked by a child that the permission bits bind: root may read
/// and write every file, so a child of root becomes an unprivileged user first. Anything else means the
/// child could not ask.
int readableToAUser(const std::u16string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // Groups and group id must go before the user id, because a process that has given up root
        // may no longer change them.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        ::_exit(access(path, AccessMode::Readable) ? 1 : 0);
    }
    int status = 0;
    // A child that was killed by a signal has no exit status, so it counts as unable to ask.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST(FileSystem, TellsFilesFromFoldersAndFromNothing) {
    const qvkx::test::TemporaryFolder folder;
    const auto file = folder.write(u"größe.json");

    EXPECT_EQ(status(file), FileType::Regular);
    EXPECT_EQ(status(folder.path()), FileType::Directory);
    EXPECT_EQ(status(u"/dev/null"), FileType::Other);
    EXPECT_TRUE(exists(file));
    EXPECT_TRUE(access(file, AccessMode::Readable));
    // These are an empty path, a missing name, a file used as a folder, and a name with a null
    // character. Cut at the null, the last would name the existing file.
    for (const auto& nothing : {std::u16string(), file + u'x', file + u"/x", file + u'\0' + u".txt"}) {
        EXPECT_FALSE(exists(nothing));
        EXPECT_FALSE(access(nothing, AccessMode::Readable));
    }
}

// Each unpaired surrogate would become U+FFFD, and the path would name the file of the fixture.
TEST(FileSystem, APathWithAnUnpairedSurrogateNamesNoFile) {
    const qvkx::test::TemporaryFolder folder;
    const std::u16string base = folder.path() + u"/a";
    std::filesystem::create_directory(std::filesystem::path(base + u"\uFFFD"));
    folder.write(u"a\uFFFD/b"), folder.write(u"a\uFFFD\uFFFD"), folder.write(u"a\U0001F600");

    EXPECT_EQ(status(base + u"\uFFFD/b"), FileType::Regular);
    // A proper pair is one character and converts as usual, which shows that only unpaired halves
    // are refused.
    EXPECT_EQ(systemPath(base + u"\xD83D\xDE00"), systemPath(base) + "\U0001F600");
    EXPECT_TRUE(exists(base + u"\xD83D\xDE00"));
    for (const std::u16string unpaired : {u"\xD800", u"\xDFFF/b", u"\xDE00\xD83D", u"\uFFFD\xD83D"}) {
        // Shows the code units as numbers, since unpaired surrogates cannot be printed as text.
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(unpaired.begin(), unpaired.end())));
        EXPECT_EQ(systemPath(base + unpaired), "");
        EXPECT_EQ(status(base + unpaired), FileType::NotFound);
        EXPECT_FALSE(exists(base + unpaired));
        EXPECT_FALSE(access(base + unpaired, AccessMode::Readable));
    }
}

TEST(FileSystem, AsksWhetherAFileCanBeReadNotWhetherItCanBeWritten) {
    const qvkx::test::TemporaryFolder folder;
    // A child running as another user needs the execute bit on the folder to reach the files in
    // it.
    std::filesystem::permissions(folder.path(), perms::owner_all | perms::others_exec);
    const auto readOnly = folder.write(u"read-only"), writeOnly = folder.write(u"write-only");
    // The bits are the same for owner, group and others, so the answer does not depend on which of
    // them the child is.
    std::filesystem::permissions(readOnly, perms::owner_read | perms::group_read | perms::others_read);
    std::filesystem::permissions(writeOnly, perms::owner_write | perms::group_write | perms::others_write);

    EXPECT_EQ(readableToAUser(readOnly), 1);
    EXPECT_EQ(readableToAUser(writeOnly), 0);
}

TEST(FileSystem, SplitsPaths) {
    // The extension follows the last dot of the name, without the dot and with its case kept. A
    // dot in a folder, at the start of the name or at its end gives none. Repeated slashes count
    // as one, the root keeps its slash, and a trailing slash leaves the name empty.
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
