#include <qvkx_host/support/regex.hpp>

#include <qvkx_host/support/internal/icu.hpp>

#include <unicode/regex.h>

namespace vbl::regex {

using qvkx::host::icuCheck;
using qvkx::host::icuLength;

struct Pattern::Compiled {
    std::unique_ptr<const icu::RegexPattern> pattern;
};

Pattern::Pattern(std::u16string_view expression) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString source(expression.data(), icuLength(expression));
    std::unique_ptr<const icu::RegexPattern> pattern(
        icu::RegexPattern::compile(source, UREGEX_DOTALL, status));
    icuCheck(status);
    m_compiled = std::make_shared<Compiled>(Compiled{std::move(pattern)});
}

Match regex_search(std::u16string_view text, const Pattern& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input(/*isTerminated=*/false, text.data(), icuLength(text)); // not a copy
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern.m_compiled->pattern->matcher(input, status));
    icuCheck(status);

    Match match;
    if (matcher->find(status)) {
        for (std::int32_t group = 0; group <= matcher->groupCount(); ++group) {
            const icu::UnicodeString captured = matcher->group(group, status);
            match.emplace_back(captured.getBuffer(), captured.length());
        }
    }
    icuCheck(status);
    return match;
}

} // namespace vbl::regex
