#include "json_adapter.hpp"

#include "json_format.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;
using kx::data::adapter::AdapterDiagnostic;
using kxid::broker::URIOperations;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void check(bool succeeded) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

std::string readFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "r"));
    check(file != nullptr);
    std::string text;
    char block[4096];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get()))
        text.append(block, size);
    check(!std::ferror(file.get()));
    return text;
}

/// Only a privileged process can give a file away, so the owner and the group are kept where they can be.
void copyAccessRights(const fs::path& original, int copy) {
    struct stat status {};
    check(::stat(original.c_str(), &status) == 0);
    if (::fchown(copy, status.st_uid, status.st_gid) != 0)
        std::ignore = ::fchown(copy, uid_t(-1), status.st_gid);
    check(::fchmod(copy, status.st_mode & ~S_IFMT) == 0);
}

/// Writes beside the file and then renames, so that the file is always whole: the old one or the new.
void replaceFile(const fs::path& path, std::string_view text) {
    if (path.empty()) // of a source that could not be opened; the temporary would go to the working folder
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
    const fs::path target = fs::weakly_canonical(path); // a link stays a link
    const bool exists = fs::exists(target);
    check(!exists || ::access(target.c_str(), W_OK) == 0); // renaming would not ask

    const fs::path temporary = target.parent_path() / (std::to_string(std::random_device()()) + ".tmp");
    const File file(std::fopen(temporary.c_str(), "wx"));
    check(file != nullptr);
    try {
        if (exists)
            copyAccessRights(target, ::fileno(file.get()));
        check(std::fwrite(text.data(), 1, text.size(), file.get()) == text.size());
        check(std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0);
        fs::rename(temporary, target);
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}

AdapterDiagnostic diagnosticFor(std::error_code code) {
    using enum std::errc;
    if (code == no_such_file_or_directory || code == not_a_directory || code == is_a_directory)
        return AdapterDiagnostic::Inaccessible;
    if (code == permission_denied || code == operation_not_permitted || code == read_only_file_system)
        return AdapterDiagnostic::NoPermission;
    return AdapterDiagnostic::HardError;
}

} // namespace

bool JsonAdapter::attempt(AdapterError& error, auto work) {
    const auto report = [&](AdapterDiagnostic diagnostic, std::string_view message) {
        error->setError(diagnostic, fl::i18n::toUtf16(message), getAdapterName(), m_source);
    };
    try {
        work();
        return true;
    } catch (const json_format::Error& failure) {
        report(AdapterDiagnostic::UnrecognizedFormat, failure.what());
    } catch (const std::system_error& failure) {
        report(diagnosticFor(failure.code()), failure.code().message() + '.');
    }
    return false;
}

bool JsonAdapter::isSourceValid(const std::u16string& source) {
    return URIOperations::isFile(source);
}

// The file need not exist: a write makes it, and a read says that it is missing. A path that names no file,
// as one that holds a NUL or cannot be written exactly in UTF-8, is refused.
bool JsonAdapter::open(const std::u16string& source) {
    m_source = source;
    m_file = fl::filesystem::systemPath(URIOperations::getSourceUri(source));
    return !m_file.empty();
}

std::u16string JsonAdapter::getCurrentChecksum() try {
    return fl::i18n::toUtf16(std::to_string(std::hash<std::string>()(readFile(m_file))));
} catch (const std::system_error&) {
    return {};
}

bool JsonAdapter::getData(const WorkspacePtr& workspace, MetaData&, const std::u16string&,
                          AdapterError& error) {
    return attempt(error, [&] { json_format::read(readFile(m_file), workspace.get()); });
}

bool JsonAdapter::writeData(const WorkspacePtr& workspace, const WorkspacePtr&, MetaData&,
                            const ChangeReport&, AdapterError& error) {
    return attempt(error, [&] { replaceFile(m_file, json_format::write(workspace.get())); });
}
