// The regular-expression wrapper: groups of every match, blanking, the two modes, bad patterns.
#include "base/Pattern.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {
namespace {

std::vector<std::string> Matches(const TPattern& pattern, std::string_view text, int group) {
    std::vector<std::string> found;
    pattern.ForEachMatch(text, [&](const TPattern::TGroup& g) { found.emplace_back(g(group)); });
    return found;
}

TEST(PatternTest, ForEachMatchGivesGroupsOfEveryMatch) {
    const TPattern pattern(R"((?i)(\w+)=(\d+)?;)", pmBytes);
    EXPECT_EQ(Matches(pattern, "a=1; B=; c=33;", 1), (std::vector<std::string>{"a", "B", "c"}));
    // A group that did not take part, and one beyond the pattern, are empty.
    EXPECT_EQ(Matches(pattern, "a=1; B=; c=33;", 2), (std::vector<std::string>{"1", "", "33"}));
    EXPECT_EQ(Matches(pattern, "a=1;", 7), std::vector<std::string>{""});
    // A pattern that matches empty text still moves forward.
    EXPECT_EQ(Matches(TPattern("x*", pmBytes), "ab", 0), (std::vector<std::string>{"", "", ""}));
}

TEST(PatternTest, ModesReadTheSubjectAsBytesOrCharacters) {
    const std::string text = "\\\xC3\xA9t\xFF\\n";
    // Bytes: "." takes one byte of the two-byte letter.
    EXPECT_EQ(TPattern(R"(\\.)", pmBytes).BlankMatches(text), " \xA9t\xFF ");
    // UTF-8: "." takes the whole letter, and the invalid byte does not stop the search.
    EXPECT_EQ(TPattern(R"(\\.)", pmUtf8).BlankMatches(text), " t\xFF ");
    EXPECT_EQ(TPattern("x*", pmUtf8).BlankMatches("ab"), "ab");
}

TEST(PatternTest, InvalidPatternThrowsWithTheReason) {
    try {
        TPattern("(a", pmBytes);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot compile pattern (a: missing closing parenthesis");
    }
}

} // namespace
} // namespace orvane
