#include <qvkx/adapter/sources/uri_text.hpp>

#include <qvkx_host/support/filesystem.hpp>
#include <qvkx_host/support/regex.hpp>

#include <boost/thread/tss.hpp>
#include <boost/unordered_map.hpp>

namespace qvkx::uri_text {
namespace {

namespace paths = fl::filesystem::detail;

// The statics here are never destroyed: an adapter's destructor can split a URI at the end of the process.

using TagMemo = boost::unordered_map<std::u16string, std::u16string>;

TagMemo& memoOfThisThread() {
    static auto& memo = *new boost::thread_specific_ptr<TagMemo>;
    if (!memo.get())
        memo.reset(new TagMemo);
    return *memo;
}

std::u16string searchForTag(std::u16string_view text) {
    static const auto& tag = *new vbl::regex::Pattern(u"(#.+)$");
    const vbl::regex::Match match = regex_search(text, tag);
    return match.empty() ? std::u16string() : match.front();
}

} // namespace

std::u16string_view pathOf(std::u16string_view text) {
    return text.substr(0, text.find(u'#'));
}

std::u16string tagOf(std::u16string_view text) {
    // The memo never shrinks, so plain paths, of which there can be any number, stay out of it.
    if (pathOf(text).size() == text.size())
        return {};
    TagMemo& memo = memoOfThisThread();
    std::u16string key(text);
    auto known = memo.find(key);
    if (known == memo.end())
        known = memo.emplace(std::move(key), searchForTag(text)).first;
    return known->second;
}

std::u16string toGenericForm(std::u16string_view text) {
    return paths::make_generic_form(pathOf(text)) + tagOf(text);
}

std::u16string toNativeForm(std::u16string_view text) {
    return paths::make_native_form(pathOf(text)) + tagOf(text);
}

std::u16string fileNameOf(std::u16string_view text) {
    return paths::extract_filename(paths::make_native_form(pathOf(text)));
}

std::u16string extensionOf(std::u16string_view text) {
    return paths::extract_extension(paths::make_native_form(pathOf(text)));
}

bool needsCaching(std::u16string_view text) {
    const std::u16string tag = tagOf(text);
    if (tag == u"#BROKDEREDKXDD")
        return true;
    if (tag == u"#MODELWORKSPACE" || tag == u"#BASEWORKSPACE")
        return false;
    // Any other tag counts as part of the file name, so a dictionary that carries one is cached.
    return paths::extract_extension(toNativeForm(text)) != u"kxdd";
}

} // namespace qvkx::uri_text
