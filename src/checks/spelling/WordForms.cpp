// Known-word forms: lower-case names, words built of known words, apostrophe suffixes.
#include "checks/spelling/WordForms.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orvane {

namespace {

constexpr size_t MinStemLength = 4;
constexpr size_t MinNameLength = 5;
constexpr std::array<std::string_view, 13> Prefixes = {"anti", "auto", "de",  "inter",  "multi",
                                                       "non",  "over", "pre", "pseudo", "re",
                                                       "semi", "sub",  "un"};
// No "s": a word and its "s" are one edit apart, so the guard below would refuse it anyway.
constexpr std::array<std::string_view, 7> Suffixes = {"ability", "able", "ably", "ed",
                                                      "ers",     "er",   "ing"};
constexpr std::array<std::string_view, 9> BritishSuffixes = {
    "isation", "isations", "ise", "ised", "ises", "ising", "iser", "isers", "isable"};
constexpr std::array<std::string_view, 8> ApostropheSuffixes = {"'s",  "'d",  "'ed", "'ing",
                                                                "'ll", "'re", "'ve", "'th"};

// Words that run-together misspellings join to the next or the last word ("withought",
// "otherwrite", "eventhough"); names built of two words do not use them.
constexpr std::array<std::string_view, 61> FunctionWords = {
    "about",   "after",  "also", "another", "because", "been",    "before",  "being",  "could",
    "does",    "each",   "even", "every",   "from",    "have",    "into",    "itself", "just",
    "might",   "more",   "most", "much",    "must",    "once",    "only",    "onto",   "other",
    "same",    "should", "some", "such",    "than",    "that",    "their",   "them",   "then",
    "there",   "these",  "they", "this",    "those",   "though",  "through", "upon",   "very",
    "were",    "what",   "when", "where",   "which",   "while",   "will",    "with",   "within",
    "without", "would",  "your", "whether", "either",  "neither", "ought"};

bool IsFunctionWord(std::string_view word) {
    return std::find(FunctionWords.begin(), FunctionWords.end(), word) != FunctionWords.end();
}

bool IsLowerAscii(char c) {
    return c >= 'a' && c <= 'z';
}

// A known word of four letters or more after a prefix or before a suffix, or two of them
// (neither a function word). Gives the word one edit away that the build itself makes (the
// stem before a dropped "e": strided, stride), or an empty text; nothing when not built.
std::optional<std::string> BuiltOfKnownWords(const std::string& word, const TIsKnownWord& IsKnown) {
    for (std::string_view prefix : Prefixes) {
        if (word.size() >= prefix.size() + MinStemLength && word.starts_with(prefix) &&
            IsKnown(word.substr(prefix.size())))
            return std::string();
    }
    for (std::string_view suffix : Suffixes) {
        if (word.size() < suffix.size() + MinStemLength || !word.ends_with(suffix)) continue;
        const std::string stem = word.substr(0, word.size() - suffix.size());
        if (IsKnown(stem)) return std::string();
        // A final "e" goes before a suffix of a vowel: stride -> strided, emplace -> emplacing.
        if (IsKnown(stem + "e")) return stem + "e";
    }
    for (size_t cut = MinStemLength; cut + MinStemLength <= word.size(); ++cut) {
        const std::string first = word.substr(0, cut), second = word.substr(cut);
        if (!IsFunctionWord(first) && !IsFunctionWord(second) && IsKnown(first) && IsKnown(second))
            return std::string();
    }
    return std::nullopt;
}

// The American spelling of a British "-ise" form whose "-ize" form is known
// ("parameterised": parameterized), or nothing.
std::optional<std::string> AmericanSpelling(const std::string& word, const TIsKnownWord& IsKnown) {
    for (std::string_view suffix : BritishSuffixes) {
        if (word.size() < suffix.size() + MinStemLength || !word.ends_with(suffix)) continue;
        std::string american = word;
        american[word.size() - suffix.size() + 1] = 'z';
        if (IsKnown(american)) return american;
    }
    return std::nullopt;
}

// The file name of a library: "lib" and a name ("libunwind", "libpython"). Words starting
// "libr" or "liber" are more often slips of "library" or "liberal" ("libraire").
bool IsLibraryName(std::string_view word) {
    return word.size() >= 6 && word.starts_with("lib") && !word.starts_with("libr") &&
           !word.starts_with("liber");
}

} // namespace

bool IsOneEditFromKnown(std::string_view Word, const TIsKnownWord& IsKnown) {
    // Every candidate is asked once (a letter inserted beside the same letter, or one of a
    // doubled pair removed, gives one text twice), and the few removals and swaps first: a
    // slip is most often one of them, and the answer is the same in any order.
    const std::string word(Word);
    std::string candidate = word;
    for (size_t i = 0; i < word.size(); ++i) {
        if (i > 0 && word[i] == word[i - 1]) continue;
        candidate.erase(i, 1);
        const bool known = !candidate.empty() && IsKnown(candidate);
        candidate.insert(i, 1, word[i]);
        if (known) return true;
    }
    for (size_t i = 0; i + 1 < word.size(); ++i) {
        if (word[i] == word[i + 1]) continue;
        std::swap(candidate[i], candidate[i + 1]);
        const bool known = IsKnown(candidate);
        std::swap(candidate[i], candidate[i + 1]);
        if (known) return true;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        for (char c = 'a'; c <= 'z'; ++c) {
            if (c == word[i]) continue;
            candidate[i] = c;
            if (IsKnown(candidate)) return true;
        }
        candidate[i] = word[i];
    }
    for (size_t i = 0; i <= word.size(); ++i) {
        candidate.insert(i, 1, 'a');
        for (char c = 'a'; c <= 'z'; ++c) {
            // The same letter inserted after its twin was tried before it.
            if (i > 0 && c == word[i - 1]) continue;
            candidate[i] = c;
            if (IsKnown(candidate)) return true;
        }
        candidate.erase(i, 1);
    }
    return false;
}

bool IsFormOfKnownWord(std::string_view Word, const TIsKnownWord& IsKnown) {
    if (Word.empty()) return false;
    bool lower = true, ascii = true;
    for (char c : Word) {
        lower = lower && IsLowerAscii(c);
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (!ascii) return false;
    // A slip of one letter in a known word can read as a name or a build ("fromm": Fromm;
    // "repored": re + pored; "untill": un + till), so a word one edit from a known one (other
    // than the one the build makes) is neither.
    const std::string word = AsciiLowerCase(Word);
    std::optional<std::string> except;
    if (lower && Word.size() >= MinNameLength) {
        std::string name(Word);
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        if (IsKnown(name)) except = name;
    }
    if (!except) except = BuiltOfKnownWords(word, IsKnown);
    if (!except) except = AmericanSpelling(word, IsKnown);
    if (!except && lower && IsLibraryName(word)) except = std::string();
    return except && !IsOneEditFromKnown(word, [&](const std::string& candidate) {
               return candidate != *except && IsKnown(candidate);
           });
}

bool IsVowellessAbbreviation(std::string_view Word, const TIsKnownWord& IsKnown, bool Recurs) {
    constexpr std::string_view Vowels = "aeiouy";
    if (Word.size() < 3 || Word.size() > 5 ||
        !std::all_of(Word.begin(), Word.end(), [](char c) { return IsAsciiLetter(c); }))
        return false;
    const std::string word = AsciiLowerCase(Word);
    if (word.find_first_of(Vowels) != std::string::npos) return false;
    std::string candidate = word;
    for (size_t i = 0; i + 1 < word.size() && !Recurs; ++i) {
        std::swap(candidate[i], candidate[i + 1]);
        const bool known = IsKnown(candidate);
        std::swap(candidate[i], candidate[i + 1]);
        if (known) return false;
    }
    for (size_t i = 0; i <= word.size(); ++i) {
        candidate.insert(i, 1, 'a');
        for (char vowel : Vowels) {
            candidate[i] = vowel;
            if (IsKnown(candidate)) return false;
        }
        candidate.erase(i, 1);
    }
    for (size_t i = 0; i < word.size() && !Recurs; ++i) {
        for (char vowel : Vowels) {
            candidate[i] = vowel;
            if (IsKnown(candidate)) return false;
        }
        candidate[i] = word[i];
    }
    return true;
}

size_t ApostropheStemLength(std::string_view Word) {
    const size_t apostrophe = Word.rfind('\'');
    if (apostrophe == 0 || apostrophe == std::string_view::npos) return Word.size();
    const std::string suffix = AsciiLowerCase(Word.substr(apostrophe));
    for (std::string_view known : ApostropheSuffixes) {
        if (suffix == known) return apostrophe;
    }
    return Word.size();
}

bool IsLetterPrefixedName(std::string_view Text, const TIsKnownWord& IsKnown) {
    const std::string_view word = TrimBlanks(Text);
    if (word.size() < 1 + MinStemLength || word[0] < 'A' || word[0] > 'Z' ||
        AsciiLower(word[0]) == word[1])
        return false;
    const std::string_view rest = word.substr(1);
    return std::all_of(rest.begin(), rest.end(), IsLowerAscii) && IsKnown(std::string(rest));
}

} // namespace orvane
