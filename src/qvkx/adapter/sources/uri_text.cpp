#include <qvkx/adapter/sources/uri_text.hpp>

#include <qvkx_host/support/filesystem.hpp>
#include <qvkx_host/support/regex.hpp>

#include <boost/thread/tss.hpp>

#include <unordered_map>

namespace qvkx::uri_text {
namespace {

namespace paths = fl::filesystem::detail;

/// The tags that this thread found lately, since a request splits its URI again for every form, extension
/// and kind. A thread can name any number of sources, and long ones, so the memo keeps no long text and
/// starts afresh when it is full: it never holds more than about 100 KB. A text that it lets go of is
/// searched again, with the same result.
class TagMemo {
public:
    static constexpr std::size_t longestText = 1024, mostEntries = 256, mostCodeUnits = 32 * 1024;

    /// Null unless the text is held.
    const std::u16string* find(std::u16string_view text) const {
        const auto known = m_tags.find(text);
        return known == m_tags.end() ? nullptr : &known->second;
    }

    void keep(std::u16string_view text, const std::u16string& tag) {
        const std::size_t codeUnits = text.size() + tag.size();
        if (m_tags.size() == mostEntries || m_codeUnits + codeUnits > mostCodeUnits) {
            m_tags.clear();
            m_codeUnits = 0;
        }
        m_tags.emplace(text, tag);
        m_codeUnits += codeUnits;
    }

private:
    /// Lets a text be looked up without a copy.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const {
            return std::hash<std::u16string_view>()(text);
        }
    };

    std::unordered_map<std::u16string, std::u16string, Hash, std::equal_to<>> m_tags;
    std::size_t m_codeUnits = 0; ///< Of the texts and tags held.
};

// The statics here are never destroyed: an adapter's destructor can split a URI at the end of the process.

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
    if (pathOf(text).size() == text.size())
        return {};
    if (text.size() > TagMemo::longestText) // searching it costs little more than looking it up would
        return searchForTag(text);
    TagMemo& memo = memoOfThisThread();
    if (const std::u16string* known = memo.find(text))
        return *known;
    std::u16string tag = searchForTag(text);
    memo.keep(text, tag);
    return tag;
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
