#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vbl::regex {

/// The whole match, followed by what each group captured.
using Match = std::vector<std::u16string>;

/// A compiled regular expression in ICU's syntax, in which "." also matches a line break. Compiling is slow,
/// so keep a pattern in a static; any number of threads may search with it at once.
class Pattern {
public:
    /// Throws `std::runtime_error` for a malformed expression.
    explicit Pattern(std::u16string_view expression);

private:
    friend Match regex_search(std::u16string_view text, const Pattern& pattern);

    struct Compiled;
    std::shared_ptr<const Compiled> m_compiled;
};

/// The leftmost match; empty when there is none.
Match regex_search(std::u16string_view text, const Pattern& pattern);

} // namespace vbl::regex
