// Decoding scores: known words and words in the letters of the text's language count for a
// decoding, words cut by a symbol between letters against it, each distinct word once.
#include "checks/spelling/DecodingScore.h"

#include <gtest/gtest.h>
#include <set>

using namespace orvane;

TEST(DecodingScoreTest, WordsOutsideAscii) {
    struct TCase {
        const char* name;
        const char* text;
        std::set<std::string> known;
        int score;
    } cases[] = {
        {"ASCII words do not count", "open the file", {"open"}, 0},
        {"known word", "la fenêtre", {"fenêtre"}, 2},
        {"each distinct word once", "fenêtre, fenêtre; Fenêtre", {"fenêtre", "Fenêtre"}, 4},
        {"letters of the text's language", "le fichier de la fenêtre", {}, 1},
        {"letters of another language", "le fichier de la fenętre", {}, 0},
        {"no language, no letters point", "fenêtre", {}, 0},
        {"a symbol between letters cuts the word", "le fichier de donn‚es", {}, -2},
        {"a symbol at the end is punctuation", "le numéro n°", {}, 1},
        {"symbols alone", "± ° ©", {}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto known = [&](const std::string& word, const TLanguageInfo*) {
            return c.known.count(word) > 0;
        };
        EXPECT_EQ(ScoreDecoding(c.text, known), c.score);
    }
}
