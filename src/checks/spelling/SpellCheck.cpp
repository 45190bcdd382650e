// The spell checker: tokens, words, skip rules, caches and dictionaries.
#include "checks/spelling/SpellCheck.h"

#include "base/Paths.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "checks/spelling/Fragments.h"
#include "checks/spelling/HunspellApi.h"
#include "checks/spelling/ProseMask.h"
#include "checks/spelling/SuggestionOrder.h"
#include "checks/spelling/WordForms.h"

#include <algorithm>
#include <fstream>
#include <utf8proc.h>

namespace orvane {

const TRule RuleUnknownWord{"ORV2001",
                            "UnknownWord",
                            fcSpelling,
                            fsWarning,
                            "A word is not in any dictionary.",
                            "Correct the spelling, or add the word to the ignore list "
                            "(spelling.ignoreWords) or to dict/technical.txt."};

const TRule RuleNotTextFile{"ORV2011",
                            "NotTextFile",
                            fcSpelling,
                            fsInfo,
                            "A source file holds no text (NUL or control bytes) and was not "
                            "checked.",
                            "Nothing to do for a data file; if it is a source file, save it as "
                            "text (UTF-8 or the project's code page)."};

namespace {

// Russian writes "ё" or "е" as the writer likes; dictionaries mostly hold "е". Both letters
// are two bytes in UTF-8, so the replacement keeps every offset.
std::string WithoutYo(std::string_view Word) {
    std::string plain(Word);
    for (size_t at = 0; at + 1 < plain.size(); ++at) {
        if (plain[at] == '\xD1' && plain[at + 1] == '\x91') plain.replace(at, 2, "\xD0\xB5");
        if (plain[at] == '\xD0' && plain[at + 1] == '\x81') plain.replace(at, 2, "\xD0\x95");
    }
    return plain;
}

constexpr std::int32_t RightSingleQuote = 0x2019;
// Hunspell gives at most 15 suggestions per dictionary.
constexpr int MaxSuggestionsAsked = 15;
constexpr std::string_view RightSingleQuoteUtf8 = "\xE2\x80\x99";

// Calls visit(code, offset, length) for each character of text. ASCII, nearly all of the
// text, is decoded inline.
template <class F> void ForEachChar(std::string_view text, F&& visit) {
    size_t length = 0;
    for (size_t pos = 0; pos < text.size(); pos += length) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            length = 1;
            visit(static_cast<std::int32_t>(byte), pos, length);
        } else {
            visit(DecodeUtf8At(text, pos, length), pos, length);
        }
    }
}

bool IsSeparator(std::int32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0;
}

bool IsAsciiAlnum(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

// ASCII is answered inline: it is nearly all of the text on the hot path.
std::int32_t ToUpper(std::int32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    return utf8proc_toupper(c);
}
std::int32_t ToLower(std::int32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
    return utf8proc_tolower(c);
}
bool IsUpperLetter(std::int32_t c) {
    return ToUpper(c) == c && ToLower(c) != c;
}

bool IsWordLetter(std::int32_t c) {
    if (c < 0x80) return c >= 0 && IsAsciiLetter(static_cast<char>(c));
    return IsLetter(static_cast<char32_t>(c));
}

// The last dot that is neither the first nor the last character, followed by 1 to 4 ASCII
// letters or digits: a file name (main.cpp), a version (ver1.2) or a member (obj.Name).
bool HasShortExtension(std::string_view token) {
    if (token.size() < 3) return false;
    const size_t dot = token.find_last_of('.', token.size() - 2);
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view tail = token.substr(dot + 1);
    if (tail.size() > 4) return false;
    for (char c : tail) {
        if (!IsAsciiAlnum(c)) return false;
    }
    return true;
}

// Tokens that are code, paths or addresses rather than prose.
bool IsNonWordToken(std::string_view token) {
    if (token.size() >= 2 && token[0] == '#' && IsAsciiLetter(token[1])) return true;
    // Most tokens hold none of the marks' characters: one pass answers them.
    if (std::any_of(token.begin(), token.end(), [](char c) {
            return c == ':' || c == '@' || c == '\\' || c == '-' || c == '+';
        })) {
        for (std::string_view mark : {"://", "@", "\\", "::", "->"}) {
            if (token.find(mark) != std::string_view::npos) return true;
        }
        // A code point: "U+FFFD", "U+fdd0..U+fdef".
        const size_t plus = token.find("U+");
        if (plus != std::string_view::npos && plus + 2 < token.size() &&
            IsHexDigit(token[plus + 2]))
            return true;
    }
    return StartsWithTextAscii(token, "www.") || HasShortExtension(token);
}

// A type or interface name with its one-letter prefix, or a name or plural built on an
// abbreviation: two capitals or more, then a lower-case letter (TButton, IDispatch, GLWidget,
// MIPSpro, NULLs). Prose words are not written so.
bool StartsWithCapitals(std::string_view word) {
    size_t capitals = 0;
    while (capitals < word.size() && IsAsciiLetter(word[capitals]) && IsUpperLetter(word[capitals]))
        ++capitals;
    return capitals >= 2 && capitals < word.size() && IsAsciiLetter(word[capitals]) &&
           !IsUpperLetter(word[capitals]);
}

// An upper-case ASCII letter followed by a lower-case one: "Name", not "NAME" or "name".
bool IsCapitalized(std::string_view word) {
    return word.size() >= 2 && word[0] >= 'A' && word[0] <= 'Z' && word[1] >= 'a' && word[1] <= 'z';
}

// A piece of a hyphenated coinage that is no word of its own: an abbreviation of three
// letters or fewer ("cov-scan", "if-def-ery") or a suffix ("ICU-ified", "mmap-able").
bool IsCoinagePiece(std::string_view piece) {
    if (piece.size() <= 3) return true;
    for (std::string_view suffix : {"able", "ified", "ifying", "ness"}) {
        if (SameTextAscii(piece, suffix)) return true;
    }
    return false;
}

bool IsYear(std::string_view word) {
    return word.size() == 4 && (word.starts_with("19") || word.starts_with("20")) &&
           IsAsciiDigit(word[2]) && IsAsciiDigit(word[3]);
}

int CodePointCount(std::string_view text) {
    int count = 0;
    ForEachChar(text, [&](std::int32_t, size_t, size_t) { ++count; });
    return count;
}

} // namespace

bool IsLetter(char32_t c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F);
}

std::string FoldCase(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    ForEachChar(text, [&](std::int32_t c, size_t pos, size_t length) {
        if (c < 0x80) {
            key.push_back(c < 0 ? text[pos] : AsciiLower(static_cast<char>(c)));
            return;
        }
        // Lowering the upper case also joins variants such as final and medial sigma.
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t n = utf8proc_encode_char(ToLower(ToUpper(c)), buffer);
        if (n > 0)
            key.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
        else
            key.append(text.substr(pos, length));
    });
    return key;
}

bool TUnknownWords::Add(std::string_view word) {
    if (!FKeys.insert(FoldCase(word)).second) return false;
    FItems.emplace_back(word);
    FNames.push_back(false);
    return true;
}

void TUnknownWords::MarkLastAsName() {
    FNames.back() = true;
}

bool TUnknownWords::Contains(std::string_view word) const {
    return FKeys.count(FoldCase(word)) > 0;
}

void TUnknownWords::Clear() {
    // Clearing a hash set costs its bucket count even when it is empty.
    if (FItems.empty()) return;
    FItems.clear();
    FNames.clear();
    FKeys.clear();
}

TSpellChecker::TSpellChecker() = default;
TSpellChecker::~TSpellChecker() = default;

void TSpellChecker::LoadDictionaries(const std::string& Folder,
                                     const std::vector<std::string>& Languages) {
    FVerdicts.Clear();
    FFormVerdicts.clear();
    FNearVerdicts.clear();
    FMessages.clear();
    if (!HunspellAvailable()) {
        FDictionaries.Load(Folder, {}, FMessages); // none
        FMessages.emplace_back(
            "libhunspell not found (install package libhunspell-1.7-0 or similar)");
        return;
    }
    FDictionaries.Load(Folder, Languages, FMessages);
}

void TSpellChecker::SetIgnoreWords(const std::vector<std::string>& Words) {
    FIgnoreWords.clear();
    for (const std::string& word : Words)
        FIgnoreWords.insert(FoldCase(word));
    FVerdicts.Clear();
    FFormVerdicts.clear();
    FNearVerdicts.clear();
}

void TSpellChecker::AddIgnoreWord(const std::string& Word) {
    FIgnoreWords.insert(FoldCase(Word));
    FVerdicts.Clear();
    FFormVerdicts.clear();
    FNearVerdicts.clear();
}

bool TSpellChecker::IsWordKnown(std::string_view Word) {
    if (const std::optional<bool> cached = FVerdicts.Find(Word)) return *cached;
    bool known = FIgnoreWords.count(FoldCase(Word)) > 0;
    if (!known) known = FDictionaries.Spell(std::string(Word));
    if (!known) {
        const std::string plain = WithoutYo(Word);
        known = plain != Word && FDictionaries.Spell(plain);
    }
    FVerdicts.Add(Word, known);
    return known;
}

bool TSpellChecker::InDictionaries(const std::string& Word) {
    return FDictionaries.Spell(Word);
}

bool TSpellChecker::InMainDictionary(const std::string& Word) {
    return FDictionaries.Spell(Word, true);
}

void TSpellChecker::CheckPart(std::string_view Part, const TSpellOptions& Options,
                              TUnknownWords& Unknown) {
    if (CodePointCount(Part) < Options.MinWordLength) return;
    if (Options.SkipUnreadScripts && FDictionaries.Count() > 0) {
        // A word in a script that no dictionary reads cannot be judged.
        const TWordScript script = ScriptOfWord(Part);
        if (script != wsLatin && !FDictionaries.Reads(script)) return;
    }
    if (IsWordKnown(Part)) return;
    // Asked of unknown words alone: it needs a lower-case copy.
    if (Options.CodeAware && (IsCharacterRow(FoldCase(Part)) || IsElision(Part))) return;
    Unknown.Add(Part);
}

bool TSpellChecker::IsElision(std::string_view Word) {
    // Words and single letters joined by apostrophes, ending in a word: "o'text", "go'round",
    // "m'casts", "rock'n'roll". A contraction ending in a letter ("should't") is a slip.
    if (Word.find('\'') == std::string_view::npos) return false;
    for (size_t start = 0;;) {
        const size_t end = std::min(Word.find('\'', start), Word.size());
        const std::string piece(Word.substr(start, end - start));
        const bool last = end == Word.size();
        if (piece.empty() || ((last || piece.size() > 1) && !IsWordKnown(piece))) return false;
        if (last) return piece.size() > 1;
        start = end + 1;
    }
}

bool TSpellChecker::IsKnownForm(const std::string& Word) {
    if (const auto it = FFormVerdicts.find(Word); it != FFormVerdicts.end()) return it->second;
    // Many one-off questions: asked of the ignore list and the main dictionary alone, without
    // filling the caches. The edits tried are lower case, as the ignore list's keys are.
    const bool known = IsFormOfKnownWord(Word, [this](const std::string& word) {
        return FIgnoreWords.count(word) > 0 || InMainDictionary(word);
    });
    FFormVerdicts.emplace(Word, known);
    return known;
}

bool TSpellChecker::IsAbbreviation(const std::string& Word, bool Recurs) {
    // As for word forms: the ignore list and the main dictionary, lower case.
    return IsVowellessAbbreviation(
        Word,
        [this](const std::string& word) {
            return FIgnoreWords.count(word) > 0 || InMainDictionary(word);
        },
        Recurs);
}

void TSpellChecker::CheckWord(std::string_view Word, const TSpellOptions& Options,
                              TUnknownWords& Unknown) {
    bool hasDigit = false, hasUnderscore = false, mixedCase = false, allUpper = true;
    bool afterNonUpperLetter = false;
    int length = 0;
    ForEachChar(Word, [&](std::int32_t c, size_t, size_t) {
        ++length;
        hasDigit = hasDigit || IsAsciiDigit(c);
        hasUnderscore = hasUnderscore || c == '_';
        allUpper = allUpper && ToUpper(c) == c;
        if (IsWordLetter(c)) {
            const bool upper = IsUpperLetter(c);
            mixedCase = mixedCase || (upper && afterNonUpperLetter);
            afterNonUpperLetter = !upper;
        }
    });
    if (hasDigit || hasUnderscore || length < Options.MinWordLength) return;
    if (Options.SkipAllCaps && allUpper) return;
    if (Options.CodeAware &&
        (IsDateTimePicture(Word) ||
         IsPlaceholderRun(Word, [this](std::string_view hex) { return IsHexSlip(hex); }) ||
         StartsWithCapitals(Word)))
        return;
    if (!mixedCase) {
        CheckPart(Word, Options, Unknown);
        return;
    }
    if (Options.CamelCase != 1) return;
    // A part begins where a character that lowering changes follows one it leaves alone.
    size_t partStart = 0;
    bool afterCaseless = false;
    ForEachChar(Word, [&](std::int32_t c, size_t pos, size_t) {
        const bool changes = ToLower(c) != c;
        if (pos > 0 && changes && afterCaseless) {
            CheckPart(Word.substr(partStart, pos - partStart), Options, Unknown);
            partStart = pos;
        }
        afterCaseless = !changes;
    });
    CheckPart(Word.substr(partStart), Options, Unknown);
}

void TSpellChecker::CheckText(std::string_view Text, const TSpellOptions& Options,
                              TUnknownWords& Unknown) {
    // One buffer for the blanked copy of every text, not an allocation each; no call below
    // checks another text. The language choice lists the words of a text just checked: its
    // blanked copy is still there.
    thread_local std::string prose;
    thread_local std::string proseOf; // the text blanked into prose
    if (Options.CodeAware) {
        if (Text != proseOf) {
            proseOf.assign(Text);
            prose.assign(Text);
            BlankFragments(prose);
        }
        Text = prose;
    }
    std::string normal;        // reused for words holding U+2019
    bool sentenceStart = true; // the next word opens the text or a sentence
    // A capitalised unknown word inside a sentence waits for the next word: a name beside it
    // makes it a name too.
    TNamePhrase names([&](const std::string& word) {
        const int count = Unknown.Count();
        CheckWord(word, Options, Unknown);
        if (Unknown.Count() > count) Unknown.MarkLastAsName();
    });
    const auto emitWord = [&](std::string_view word) {
        const bool opensSentence = sentenceStart;
        sentenceStart = false;
        if (word.find(RightSingleQuoteUtf8) != std::string_view::npos) {
            normal.clear();
            for (size_t pos = 0; pos < word.size();) {
                if (word.substr(pos, RightSingleQuoteUtf8.size()) == RightSingleQuoteUtf8) {
                    normal.push_back('\'');
                    pos += RightSingleQuoteUtf8.size();
                } else {
                    normal.push_back(word[pos++]);
                }
            }
            word = normal;
        }
        if (Options.CodeAware && word.find("''") != std::string_view::npos) {
            // A quote doubled to escape it in a literal ("don''t") stands for one.
            std::string single;
            for (char c : word) {
                if (c != '\'' || single.empty() || single.back() != '\'') single.push_back(c);
            }
            normal = std::move(single);
            word = normal;
        }
        while (!word.empty() && word.back() == '\'')
            word.remove_suffix(1);
        if (Options.CodeAware) word = word.substr(0, ApostropheStemLength(word));
        if (Options.SkipNames && IsCapitalized(word)) {
            if (CheckCapitalized(word, opensSentence, names)) CheckWord(word, Options, Unknown);
            return;
        }
        // A year beside a name cites it: "Niell (1996)", "Boehm, 2006".
        names.Next(Options.SkipNames && IsYear(word));
        if (!word.empty()) CheckWord(word, Options, Unknown);
    };
    // Whether the word of token[start, hyphen) and the letters after the hyphen make a known
    // word once joined: a prefix written apart ("mis-spelled", "seg-fault").
    const auto joinsKnownWord = [&](std::string_view token, size_t start, size_t hyphen) {
        size_t end = hyphen + 1;
        while (end < token.size() && IsAsciiLetter(token[end]))
            ++end;
        if (end == hyphen + 1) return false;
        std::string joined(token.substr(start, hyphen - start));
        joined.append(token.substr(hyphen + 1, end - hyphen - 1));
        return IsWordKnown(joined);
    };
    const auto checkToken = [&](std::string_view token) {
        // The marks that open or frame a comment line ("///", " * ", "//!") are no words: the
        // word after them still opens the line.
        if (Options.SkipNames && IsCommentDecoration(token)) return;
        // An initial ("C. E. Leiserson", "Niell, A.") ends no sentence: it stands beside a name.
        const bool initial = token.size() >= 2 && token[0] >= 'A' && token[0] <= 'Z' &&
                             token[1] == '.' &&
                             token.find_first_not_of(",;)", 2) == std::string_view::npos;
        if (Options.SkipNames && initial) {
            names.Next(true);
            sentenceStart = false;
            return;
        }
        if (IsNonWordToken(token) ||
            (Options.CodeAware && HasShortExtension(WithoutClosingPunctuation(token))))
            return;
        size_t wordStart = std::string_view::npos;
        bool joined = false; // the word is half of a known word written with a hyphen
        const auto emitPiece = [&](size_t start, size_t end) {
            const std::string_view word = token.substr(start, end - start);
            const bool hyphenated =
                (start > 0 && token[start - 1] == '-') || (end < token.size() && token[end] == '-');
            // The rest of a word after its optional or alternative first letters in
            // parentheses ("(E)ntière", "(In/Dé)crémentation") is no word alone.
            const bool afterGroup = Options.CodeAware && start > 0 && token[0] == '(' &&
                                    token[start - 1] == ')' && word[0] >= 'a' && word[0] <= 'z';
            if (joined || afterGroup || (Options.CodeAware && hyphenated && IsCoinagePiece(word)))
                sentenceStart = false;
            else
                emitWord(word);
        };
        ForEachChar(token, [&](std::int32_t c, size_t pos, size_t) {
            const bool inWord = wordStart != std::string_view::npos;
            const bool wordChar = IsWordLetter(c) || IsAsciiDigit(c) || c == '_' ||
                                  (inWord && (c == '\'' || c == RightSingleQuote));
            if (wordChar && !inWord) wordStart = pos;
            if (!wordChar && inWord) {
                const bool joinsNext =
                    Options.CodeAware && c == '-' && joinsKnownWord(token, wordStart, pos);
                joined = joined || joinsNext;
                emitPiece(wordStart, pos);
                joined = joinsNext;
                wordStart = std::string_view::npos;
            }
        });
        if (wordStart != std::string_view::npos) emitPiece(wordStart, token.size());
        size_t last = token.size();
        while (last > 0 &&
               (token[last - 1] == '"' || token[last - 1] == '\'' || token[last - 1] == ')'))
            --last;
        const char end = last == 0 ? '\0' : token[last - 1];
        sentenceStart = !initial && (end == '.' || end == '!' || end == '?' || end == ':');
    };
    size_t tokenStart = std::string_view::npos;
    ForEachChar(Text, [&](std::int32_t c, size_t pos, size_t) {
        const bool separator = IsSeparator(c);
        if (!separator && tokenStart == std::string_view::npos) tokenStart = pos;
        if (separator && tokenStart != std::string_view::npos) {
            checkToken(Text.substr(tokenStart, pos - tokenStart));
            tokenStart = std::string_view::npos;
        }
    });
    if (tokenStart != std::string_view::npos) checkToken(Text.substr(tokenStart));
    names.Next(false);
}

bool TSpellChecker::CheckCapitalized(std::string_view Word, bool OpensSentence,
                                     TNamePhrase& Names) {
    // A proper name (known only capitalised) or an unknown word reads as a name; a common
    // word capitalised ("Value" in a title) does not.
    const bool nameLike = !IsWordKnown(AsciiLowerCase(Word));
    const bool afterName = Names.Next(nameLike);
    if (OpensSentence) return true;
    if (!nameLike || IsWordKnown(Word)) return false;
    if (!afterName) Names.Wait(Word);
    return false;
}

bool TSpellChecker::IsHexSlip(std::string_view Word) {
    const std::string word(Word);
    if (const auto it = FHexSlipVerdicts.find(word); it != FHexSlipVerdicts.end())
        return it->second;
    // Four letters or more (three are as often a tool's or a register's name), and the main
    // dictionary alone: the word lists hold hex-like terms ("ffffffff", "def").
    const bool slip = word.size() >= 4 && !IsWordKnown(word) &&
                      IsOneEditFromKnown(AsciiLowerCase(word), [this](const std::string& w) {
                          return InMainDictionary(w);
                      });
    FHexSlipVerdicts.emplace(word, slip);
    return slip;
}

bool TSpellChecker::IsNearKnownWord(const std::string& Word) {
    if (const auto it = FNearVerdicts.find(Word); it != FNearVerdicts.end()) return it->second;
    // As for word forms: the ignore list and the main dictionary, lower case, not cached.
    const bool near = IsOneEditFromKnown(AsciiLowerCase(Word), [this](const std::string& word) {
        return FIgnoreWords.count(word) > 0 || InMainDictionary(word);
    });
    FNearVerdicts.emplace(Word, near);
    return near;
}

TNamePhrase::TNamePhrase(std::function<void(const std::string&)> Report)
    : FReport(std::move(Report)) {}

bool TNamePhrase::Next(bool NameLike) {
    const bool afterName = FLastNameLike;
    if (FWaiting) {
        if (!NameLike) FReport(FWaitingWord);
        FWaiting = false;
    }
    FLastNameLike = NameLike;
    return afterName;
}

void TNamePhrase::Wait(std::string_view Word) {
    FWaiting = true;
    FWaitingWord.assign(Word);
}

void TSpellChecker::Suggest(const std::string& Word, std::vector<std::string>& List, int MaxCount) {
    // Every dictionary's whole list: the closest words may stand late in one of them.
    std::vector<std::string> all;
    FDictionaries.Suggest(Word, all, MaxSuggestionsAsked);
    RankSuggestions(Word, all, MaxCount);
    List.insert(List.end(), all.begin(), all.end());
}

std::string DictionaryFolder() {
    const std::string programDir = ProgramDir();
    if (!programDir.empty()) {
        if (DirectoryExists(programDir + "dict")) return programDir + "dict";
        // An installed program: bin/ and share/orvane/dict below one prefix.
        const std::string installed = ExpandFileName(programDir + "../share/orvane/dict");
        if (DirectoryExists(installed)) return installed;
    }
    return ExpandFileName("dict");
}

std::vector<std::string> LoadWordList(const std::string& FileName) {
    std::vector<std::string> words;
    std::ifstream file(ToPath(FileName), std::ios::binary);
    std::string line;
    for (bool first = true; std::getline(file, line); first = false) {
        std::string_view entry = line;
        if (first && entry.substr(0, 3) == "\xEF\xBB\xBF") entry.remove_prefix(3);
        entry = TrimBlanks(entry);
        if (!entry.empty() && entry[0] != '#') words.emplace_back(entry);
    }
    return words;
}

} // namespace orvane
