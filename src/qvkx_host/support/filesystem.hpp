#pragma once

#include <string>
#include <string_view>

/// Questions about files, by UTF-16 path. A path that holds a NUL or an unpaired surrogate names no file, and
/// a file that cannot be reached counts as absent. Links are followed. Safe to call from any thread.
namespace fl::filesystem {

enum class FileType { NotFound, Regular, Directory, Other };

enum class AccessMode { Readable = 2 };

/// What the system is given for the path: its UTF-8, or the empty text, under which the system finds no file,
/// for a path that names none. Whatever opens a file by UTF-16 path opens it under this one.
std::string systemPath(std::u16string_view path);

FileType status(std::u16string_view path);
bool exists(std::u16string_view path);

/// Whether the process may use the file in this way.
bool access(std::u16string_view path, AccessMode mode);

/// Paths as text; nothing here looks at a file.
namespace detail {

/// The path with the platform's separators. That separator is "/", and "\" is an ordinary character.
inline std::u16string make_native_form(std::u16string_view path) {
    return std::u16string(path);
}

/// The path with "/" as its separator.
inline std::u16string make_generic_form(std::u16string_view path) {
    return std::u16string(path);
}

/// What follows the last separator.
std::u16string extract_filename(std::u16string_view path);

/// What follows the last dot of the file name. The dot that begins a hidden file's name does not count.
std::u16string extract_extension(std::u16string_view path);

/// What precedes the file name and its separators: "/" for a file in the root, empty for a bare name.
std::u16string extract_parent_path(std::u16string_view path);

} // namespace detail
} // namespace fl::filesystem
