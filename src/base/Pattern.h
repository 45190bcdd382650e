// The program's one regular-expression wrapper, over PCRE2.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// How a pattern reads its subject.
enum TPatternMode {
    // Bytes: any subject is safe to search, "." takes one byte.
    pmBytes,
    // UTF-8 with "." matching any character including line ends. Invalid sequences in the
    // subject match nothing instead of failing the search. Compiled to machine code where
    // the system allows it.
    pmUtf8,
};

// One compiled pattern, shared read-only; match state is created per search.
class TPattern {
public:
    // Throws std::logic_error with PCRE2's reason when pattern does not compile.
    TPattern(std::string_view pattern, TPatternMode mode);
    ~TPattern();
    TPattern(const TPattern&) = delete;
    TPattern& operator=(const TPattern&) = delete;

    // Text of capture group n of the current match (empty when it did not take part).
    using TGroup = std::function<std::string_view(int n)>;

    // Calls onMatch for every match, each search starting where the previous match ended.
    // Throws std::runtime_error when the matcher fails (for example on its resource limits).
    void ForEachMatch(std::string_view text,
                      const std::function<void(const TGroup&)>& onMatch) const;

    // text with every match replaced by one space.
    std::string BlankMatches(std::string_view text) const;

private:
    struct TCode;
    std::unique_ptr<TCode> FCode;
};

} // namespace orvane
