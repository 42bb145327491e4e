#include "json_adapter.hpp"

#include <testing/temporary_folder.hpp>

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>

namespace kx::data::adapter {
namespace {

namespace fs = std::filesystem;
using enum AdapterDiagnostic;
using testing::HasSubstr;

struct JsonAdapterTest : testing::Test {
    JsonAdapterTest() {
        AdapterManagerV2::registerCPPAdapter(std::make_shared<JsonAdapter>());
        AdapterManagerV2::openSource(file, u"Json");
    }

    AdapterError read(std::string_view text) {
        folder.write(u"data.json", text);
        return AdapterManagerV2::getData(file, u"Json", container, u"", model);
    }
    AdapterError write() { return AdapterManagerV2::writeData(file, u"Json", container, {}, model); }

    std::string fileText() const {
        std::ifstream stream{fs::path(file)};
        return {std::istreambuf_iterator(stream), {}};
    }

    qvkx::test::TemporaryFolder folder;
    std::u16string file = folder.path() + u"/data.json";
    rz::zero::Model model = rz::zero::Model::createTransientModel();
    DataContainer container = DataContainer::create(model);
};

TEST_F(JsonAdapterTest, WritesBackWhatItReadThroughALinkAndKeepsAccessRights) {
    const std::string text = R"({
  "z": -9007199254740992,
  "numbers": [0.1,-0.0,1e+300,5e-324,0.30000000000000004],
  "one": [1],
  "none": [],
  "": "",
  "é": "\u0000\"😀",
  "off": false
}
)";
    const std::u16string longestName(NAME_MAX, u't');
    const fs::path target = folder.write(longestName);
    const uid_t owner = ::chown(target.c_str(), 1234, gid_t(-1)) == 0 ? 1234 : ::geteuid();
    fs::create_symlink(target, file);
    fs::permissions(target, fs::perms::owner_all);
    ASSERT_EQ(read(text)->getId(), NoDiagnostic);
    const std::u16string checksum = AdapterManagerV2::getChecksum(file, u"Json");
    folder.write(longestName, "{}");
    EXPECT_NE(AdapterManagerV2::getChecksum(file, u"Json"), checksum);

    EXPECT_EQ(write()->getId(), NoDiagnostic);
    EXPECT_EQ(fileText(), text);
    EXPECT_TRUE(fs::is_symlink(file));
    struct stat status {};
    ::stat(target.c_str(), &status);
    EXPECT_EQ(status.st_mode, mode_t(S_IFREG | S_IRWXU));
    EXPECT_EQ(status.st_uid, owner);
}

TEST_F(JsonAdapterTest, RefusesToReadWhatItWouldLose) {
    read(R"({"kept": 1})");
    for (const std::string value :
         {"null", "{}", "[[1]]", "[1, true]", "9007199254740993", "[-9007199254740993]",
          "100000000000000000000", "3.14159265358979323846", "9007199254740993.0", "0.12345678901234567",
          "1.2345678e-320", "1e999", "1e-999", R"("\ud800")", R"(1, "bad": 2)"}) {
        const AdapterError error = read(R"({"good": 1, "bad": )" + value + "}");
        EXPECT_EQ(error->getId(), UnrecognizedFormat) << value;
        EXPECT_THAT(fl::i18n::toUtf8(error->getErrorMessage()), HasSubstr("\"bad\"")) << value;
    }
    for (const std::string_view text : {"", "1", "[]", "{", "{} {}"})
        EXPECT_EQ(read(text)->getId(), UnrecognizedFormat) << text;
    EXPECT_TRUE(inGetValueFromWorkspace(container->getDataCache().get(), "kept"));
}

TEST_F(JsonAdapterTest, RefusesToWriteWhatItWouldLose) {
    read("{}");
    for (const auto& value : {vqCreateNumericScalar(std::nan("")), vqCreateNumericScalar(std::int64_t(1)),
                              vqCreateNumericMatrix(2, 2, vqClassID::Double), vqCreateCellMatrix(1, 1),
                              vqCreateString_UTF16(u"\xD800")}) {
        inAssignInDesiredWS(value.get(), "bad", container->getDataCache().get());
        const AdapterError error = write();
        EXPECT_EQ(error->getId(), UnrecognizedFormat);
        EXPECT_THAT(fl::i18n::toUtf8(error->getErrorMessage()), HasSubstr("\"bad\""));
        EXPECT_EQ(fileText(), "{}");
    }
}

TEST_F(JsonAdapterTest, AWriteThatRunsOutOfRoomLosesNothing) {
    read(R"({"a": 1})");
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const AdapterError error = write();
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error->getId(), HardError);
    EXPECT_EQ(fileText(), R"({"a": 1})");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// The system would be given U+FFFD for the surrogate, and the write would replace the file of the fixture.
TEST_F(JsonAdapterTest, OpensNoFileUnderAPathThatCannotBeWrittenExactly) {
    read(R"({"a": 1})");
    const fs::path standIn = folder.write(u"s\uFFFD.json", "{}");
    const std::u16string source = folder.path() + u"/s\xD800.json";

    EXPECT_FALSE(AdapterManagerV2::openSource(source, u"Json"));
    EXPECT_NE(AdapterManagerV2::writeData(source, u"Json", container, {}, model)->getId(), NoDiagnostic);
    EXPECT_NE(AdapterManagerV2::getData(source, u"Json", container, u"", model)->getId(), NoDiagnostic);
    std::ifstream stream(standIn);
    EXPECT_EQ(std::string(std::istreambuf_iterator(stream), {}), "{}");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

} // namespace
} // namespace kx::data::adapter
