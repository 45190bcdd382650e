// Cyrillic spellings of English terms, read back into Latin letters.
#include "checks/spelling/Transliteration.h"

#include "base/Utf8.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

namespace {

// The Latin spellings of each lower-case letter from "а" (U+0430) to "я" (U+044F), the
// choices a writer makes for sounds English spells in several ways ("хеш" hash, "баг" bug).
constexpr std::array<std::string_view, 32> LatinOf = {
    "a|u",  "b",      "v|w", "g",        "d", "e|a", "zh|j|g", "z|s", "i|e|y", "y|i",  "k|c|ck",
    "l",    "m",      "n",   "o|a",      "p", "r",   "s|c",    "t",   "u|oo",  "f|ph", "h|kh",
    "ts|c", "ch|tch", "sh",  "sch|shch", "",  "y|i", "",       "e|a", "yu|u",  "ya"};

constexpr std::int32_t kSmallA = 0x430, kSmallYa = 0x44F, kCapitalA = 0x410, kCapitalYa = 0x42F;
constexpr std::int32_t kSmallYo = 0x451, kCapitalYo = 0x401;

// Beyond this many spellings a word is too long to tell; it stays unknown.
constexpr size_t MaxSpellings = 2048;

// Russian endings of nouns, adjectives and verbs, longest first.
constexpr std::array<std::string_view, 30> Endings = {
    "ами", "ями", "ого", "ому", "ыми", "ими", "ует", "уют", "уем", "ить",
    "ать", "ом",  "ов",  "ам",  "ах",  "ой",  "ей",  "ем",  "ую",  "ая",
    "ое",  "ые",  "ий",  "ый",  "а",   "ы",   "у",   "е",   "и",   "я"};

// The letters of Word in lower case, or nothing when one is not a Cyrillic letter.
std::optional<std::vector<std::int32_t>> CyrillicLetters(std::string_view Word) {
    std::vector<std::int32_t> letters;
    size_t length = 0;
    for (size_t at = 0; at < Word.size(); at += length) {
        std::int32_t c = DecodeUtf8At(Word, at, length);
        if (c >= kCapitalA && c <= kCapitalYa) c += kSmallA - kCapitalA;
        if (c == kCapitalYo) c = kSmallYo;
        if (c != kSmallYo && (c < kSmallA || c > kSmallYa)) return std::nullopt;
        letters.push_back(c);
    }
    return letters;
}

std::vector<std::string> Spellings(const std::vector<std::int32_t>& letters, size_t count) {
    std::vector<std::string> spellings{""};
    for (size_t i = 0; i < count; ++i) {
        const std::string_view choices =
            letters[i] == kSmallYo ? std::string_view("yo|e") : LatinOf[letters[i] - kSmallA];
        std::vector<std::string> next;
        for (size_t from = 0;;) {
            const size_t bar = std::min(choices.find('|', from), choices.size());
            for (const std::string& spelling : spellings)
                next.push_back(spelling + std::string(choices.substr(from, bar - from)));
            if (bar == choices.size()) break;
            from = bar + 1;
        }
        if (next.size() > MaxSpellings) return {};
        spellings = std::move(next);
    }
    return spellings;
}

bool AnyKnown(const std::vector<std::int32_t>& letters, size_t count, const TIsKnownWord& IsKnown) {
    for (const std::string& spelling : Spellings(letters, count)) {
        if (spelling.size() >= 3 && IsKnown(spelling)) return true;
    }
    return false;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

} // namespace

bool IsTransliteratedTerm(std::string_view Word, const TIsKnownWord& IsKnown) {
    const std::optional<std::vector<std::int32_t>> letters = CyrillicLetters(Word);
    if (!letters || letters->size() < 3) return false;
    if (AnyKnown(*letters, letters->size(), IsKnown)) return true;
    std::string lower;
    for (std::int32_t c : *letters)
        AppendUtf8(lower, c);
    for (std::string_view ending : Endings) {
        if (!EndsWith(lower, ending)) continue;
        // Cyrillic letters are two bytes each in UTF-8.
        const size_t stem = letters->size() - ending.size() / 2;
        if (stem >= 4 && AnyKnown(*letters, stem, IsKnown)) return true;
    }
    return false;
}

} // namespace orvane
