#pragma once

#include <string>
#include <string_view>

/// A path followed by a tag, as text. Nothing here knows of the value-override part, so "&" is an ordinary
/// character. Safe to call from any thread.
namespace qvkx::uri_text {

/// What precedes the first "#".
std::u16string_view pathOf(std::u16string_view text);

/// From the first "#" to the end; empty unless something follows that "#".
std::u16string tagOf(std::u16string_view text);

/// The path in that form, followed by the tag.
std::u16string toGenericForm(std::u16string_view text);
std::u16string toNativeForm(std::u16string_view text);

/// Of the path. The extension comes without its dot.
std::u16string fileNameOf(std::u16string_view text);
std::u16string extensionOf(std::u16string_view text);

/// False for the two workspace tags, and for a ".kxdd" file without a tag.
bool needsCaching(std::u16string_view text);

} // namespace qvkx::uri_text
