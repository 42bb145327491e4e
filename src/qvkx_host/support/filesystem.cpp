#include <qvkx_host/support/filesystem.hpp>

#include <qvkx_host/support/text.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fl::filesystem {
namespace {

constexpr auto npos = std::u16string_view::npos;

std::u16string_view filenameOf(std::u16string_view path) {
    const auto separator = path.rfind(u'/');
    return separator == npos ? path : path.substr(separator + 1);
}

} // namespace

// The system would cut a path at a NUL, and a path changed on its way would name another file. It finds none
// under the empty path.
std::string systemPath(std::u16string_view path) {
    if (path.find(u'\0') != npos)
        return {};
    return i18n::toExactUtf8(path).value_or(std::string());
}

FileType status(std::u16string_view path) {
    struct stat file {};
    if (::stat(systemPath(path).c_str(), &file) != 0)
        return FileType::NotFound;
    if (S_ISREG(file.st_mode))
        return FileType::Regular;
    return S_ISDIR(file.st_mode) ? FileType::Directory : FileType::Other;
}

bool exists(std::u16string_view path) {
    return status(path) != FileType::NotFound;
}

bool access(std::u16string_view path, AccessMode) {
    return ::faccessat(AT_FDCWD, systemPath(path).c_str(), R_OK, AT_EACCESS) == 0;
}

std::u16string detail::extract_filename(std::u16string_view path) {
    return std::u16string(filenameOf(path));
}

std::u16string detail::extract_extension(std::u16string_view path) {
    const auto name = filenameOf(path);
    const auto dot = name.rfind(u'.');
    return dot == npos || dot == 0 ? std::u16string() : std::u16string(name.substr(dot + 1));
}

std::u16string detail::extract_parent_path(std::u16string_view path) {
    path.remove_suffix(filenameOf(path).size());
    const auto last = path.find_last_not_of(u'/');
    return std::u16string(path.substr(0, last == npos ? 1 : last + 1));
}

} // namespace fl::filesystem
