// Decoding scores from the words of a text.
#include "checks/spelling/DecodingScore.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "checks/spelling/LanguageChoice.h"
#include "checks/spelling/SpellCheck.h"

#include <unordered_set>

namespace orvane {

namespace {

// Enough words to tell code pages apart; a long file needs no more.
constexpr size_t MaxWords = 400;

} // namespace

int ScoreDecoding(std::string_view text, const TKnownWord& known) {
    // A word: ASCII letters and any characters outside ASCII (letters or not), so that a
    // letter decoded as a symbol stays inside the word it cuts.
    std::unordered_set<std::string_view> words;
    size_t start = std::string_view::npos;
    size_t length = 0;
    bool foreign = false;
    for (size_t pos = 0; pos <= text.size() && words.size() < MaxWords; pos += length) {
        length = 1;
        const std::int32_t c = pos < text.size() ? DecodeUtf8At(text, pos, length) : ' ';
        const bool inWord = IsAsciiLetter(c) || c >= 0x80 || c < 0;
        if (inWord && start == std::string_view::npos) {
            start = pos;
            foreign = false;
        }
        foreign = foreign || (inWord && !IsAsciiLetter(c));
        if (!inWord && start != std::string_view::npos) {
            if (foreign) words.insert(text.substr(start, pos - start));
            start = std::string_view::npos;
        }
    }
    const TLanguageInfo* language = GuessLatinLanguage(text, 2);
    const std::string_view typical = language ? TypicalLetters(*language) : std::string_view();
    int score = 0;
    for (std::string_view word : words) {
        // Symbols at either end are punctuation ("n°"); between letters they cut the word.
        bool letterSeen = false, symbolAfterLetter = false, broken = false;
        bool foreignLetter = false, allTypical = true;
        size_t n = 0;
        for (size_t pos = 0; pos < word.size(); pos += n) {
            const std::int32_t c = DecodeUtf8At(word, pos, n);
            const bool letter = c >= 0 && IsLetter(static_cast<char32_t>(c));
            if (letter) {
                broken = broken || symbolAfterLetter;
                letterSeen = true;
                if (c >= 0x80) {
                    foreignLetter = true;
                    allTypical = allTypical &&
                                 typical.find(FoldCase(word.substr(pos, n))) != std::string::npos;
                }
            } else if (letterSeen) {
                symbolAfterLetter = true;
            }
        }
        if (broken)
            score -= 2;
        else if (letterSeen && known(std::string(word), language))
            score += 2;
        else if (foreignLetter && !typical.empty() && allTypical)
            score += 1;
    }
    return score;
}

} // namespace orvane
