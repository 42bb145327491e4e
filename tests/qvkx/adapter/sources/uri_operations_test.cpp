/*
 * Tests the URI functions: how a URI falls into path, tag and override marker, which part the file
 * system is asked about, and how much memory the found tags hold on to. The file system tests work
 * on real files in a temporary folder, and the memory test reads the allocator's own count before
 * and during a flood of URIs.
 */
#include <qvkx/model/kxid/broker/uri_operations.hpp>

#include <qvkx_host/support/text.hpp>
#include <testing/temporary_folder.hpp>

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// With AddressSanitizer the program's memory comes from the sanitizer's own allocator, which the
// malloc statistics do not describe.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace kxid::broker {
namespace {

using URI = URIOperations;

/// What the allocator has handed out and not had back.
std::int64_t bytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = ::mallinfo2();
    // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so long tags
    // could be missed without the second term.
    return std::int64_t(heap.uordblks + heap.hblkhd);
#endif
}

TEST(URIOperations, SplitsAUri) {
    // The path ends at the first # or &, and &VALUESRC counts as the marker only in capitals and
    // at the very end: a&VALUESRC#T has the path a but neither tag nor marker. A second # belongs
    // to the tag, so a#b#c.x has no extension. Caching is not needed for lower-case kxdd without a
    // tag or for the two workspace tags.
    const struct {
        std::u16string uri, path, tag, extension;
        bool overrides, needsCaching;
    } cases[] = {
        {u"", u"", u"", u"", false, true},
        {u"d/f.kxdd", u"d/f.kxdd", u"", u"kxdd", false, false},
        {u"d/f.KXDD", u"d/f.KXDD", u"", u"KXDD", false, true},
        {u"f.kxdd&VALUESRC", u"f.kxdd", u"", u"kxdd", true, false},
        {u"f.kxdd#BROKDEREDKXDD", u"f.kxdd", u"#BROKDEREDKXDD", u"kxdd", false, true},
        {u"f.kxdd#OTHER", u"f.kxdd", u"#OTHER", u"kxdd", false, true},
        {u"f.m#MODELWORKSPACE&VALUESRC", u"f.m", u"#MODELWORKSPACE", u"m", true, false},
        {u"#BASEWORKSPACE", u"", u"#BASEWORKSPACE", u"", false, false},
        {u"a#", u"a", u"", u"", false, true},
        {u"a#b#c.x", u"a", u"#b#c.x", u"", false, true},
        {u"a&VALUESRC#T", u"a", u"", u"", false, true},
        {u"a&valuesrc", u"a", u"", u"", false, true},
    };
    for (const auto& [uri, path, tag, extension, overrides, needsCaching] : cases) {
        SCOPED_TRACE(fl::i18n::toUtf8(uri));
        EXPECT_EQ(URI::getSourceUri(uri), path);
        EXPECT_EQ(URI::extractTag(uri), tag);
        EXPECT_EQ(URI::getInGenericFormat(uri), path + tag);
        EXPECT_EQ(URI::getInNativeFormat(uri), path + tag);
        EXPECT_EQ(URI::getExtension(uri), extension);
        EXPECT_EQ(URI::extractValueOverrideSrcTag(uri), overrides ? u"&VALUESRC" : std::u16string());
        EXPECT_EQ(URI::addAsValueOverrideSourceTag(uri), overrides ? uri : uri + u"&VALUESRC");
        EXPECT_EQ(URI::doContentsNeedCaching(uri), needsCaching);
    }
    EXPECT_EQ(URI::getFileNameWithExtension(u"d/f.x#a/b"), u"f.x");
    EXPECT_TRUE(URI::isWithinScope(u"f#T", u"f#T&VALUESRC"));
    EXPECT_FALSE(URI::isWithinScope(u"f#T", u"f#U"));
}

TEST(URIOperations, AsksTheFileSystemAboutThePathAlone) {
    const qvkx::test::TemporaryFolder folder;
    const std::u16string file = folder.write(u"f.x") + u"#T&VALUESRC";
    EXPECT_TRUE(URI::exists(file) && URI::isReadable(file) && URI::isFile(file) && URI::isFilePath(file));
    EXPECT_FALSE(URI::isFolder(file));
    EXPECT_TRUE(URI::isFolder(folder.path() + u"#T"));
    EXPECT_FALSE(URI::isFilePath(folder.path()));
    // A file really named a#b is there, but the question put to the system is about a.
    EXPECT_FALSE(URI::exists(folder.write(u"a#b")));

    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    EXPECT_TRUE(URI::isFile(u"f.x"));
    EXPECT_FALSE(URI::isFilePath(u"f.x"));
    // The working directory belongs to the whole process, so it is put back for later tests and
    // before the folder object goes.
    std::filesystem::current_path(before);
}

// The system would be given U+FFFD for the surrogate, and find the file of the fixture.
TEST(URIOperations, AsksNothingAboutAPathThatCannotBeWrittenExactly) {
    const qvkx::test::TemporaryFolder folder;
    folder.write(u"f\uFFFD.x");
    std::filesystem::create_directory(std::filesystem::path(folder.path() + u"/d\uFFFD"));
    const std::u16string file = folder.path() + u"/f\xD800.x#T&VALUESRC", dir = folder.path() + u"/d\xDC00";
    // Proves that the file with U+FFFD exists, so the refusals below are not due to an absent
    // file.
    EXPECT_TRUE(URI::exists(folder.path() + u"/f\uFFFD.x"));
    EXPECT_FALSE(URI::exists(file) || URI::isReadable(file) || URI::isFile(file) || URI::isFilePath(file));
    EXPECT_FALSE(URI::exists(dir) || URI::isReadable(dir) || URI::isFolder(dir));
}

// Each thread keeps the tags that it found, and a thread can split any number of URIs, and long ones.
TEST(URIOperations, KeepsLittleOfTheTagsItFound) {
    // A single tag of the first row takes 400,000 bytes in UTF-16, more than the 131,072 allowed
    // below, so keeping even one would fail. The last row tests the cost per entry with tags of
    // two characters.
    const struct {
        int uris;
        std::size_t tagLength;
    } floods[] = {{3, 200'000}, {2'000, 20'000}, {2'000, 1'000}, {20'000, 2}};
    URI::extractTag(u"a#b"); // what every thread makes once
    for (const auto& [uris, tagLength] : floods) {
        const std::u16string tag = u'#' + std::u16string(tagLength - 1, u't');
        // A different first character makes each URI of a flood distinct while the tag stays the
        // same. The highest, 0x4E00 + 19,999, is 0x9C1F, below the surrogates.
        const auto uriOf = [&](int number) { return char16_t(0x4E00 + number) + tag + u"&VALUESRC"; };
        const std::int64_t before = bytesInUse();
        std::int64_t most = 0;
        for (int number = 0; number < uris; ++number) {
            ASSERT_EQ(URI::extractTag(uriOf(number)), tag);
            most = std::max(most, bytesInUse() - before);
        }
        EXPECT_LT(most, 128 * 1024) << uris << " tags of " << tagLength;
        EXPECT_EQ(URI::extractTag(uriOf(0)), tag);
    }
}

} // namespace
} // namespace kxid::broker
