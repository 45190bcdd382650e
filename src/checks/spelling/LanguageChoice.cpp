// Language choice per text: candidate dictionaries, script and function-word evidence, and
// the per-file notes of text left unchecked.
#include "checks/spelling/LanguageChoice.h"

#include "base/Paths.h"
#include "base/TextUtils.h"
#include "checks/spelling/DictionaryList.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/WordForms.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unordered_map>
#include <utf8proc.h>
#include <vector>

namespace orvane {

const TRule RuleLanguageNotChecked{
    "ORV2010",
    "LanguageNotChecked",
    fcSpelling,
    fsInfo,
    "Text in a language without a dictionary was not checked.",
    "Put the language's Hunspell pair (.aff and .dic) in the dictionary folder, or install "
    "the package named in the message; its texts are then checked with it."};

struct TLanguageChooser::TCandidate {
    TDictionaryEntry Entry;
    TScript Script = scLatin;
    bool System = false; // found in a folder after the first, not put in ours by the user
    bool Opened = false;
    std::unique_ptr<TSpellChecker> Checker;
};

namespace {

struct TLatinEvidence {
    TLanguageInfo Info;
    std::vector<std::string_view> Words; // function words no English text uses
    std::string_view Letters;            // UTF-8 letters typical of the language
    // Words elided before an apostrophe at the start of a word ("d'un"), counted as
    // function words; English contractions elide the end of a word instead.
    std::vector<std::string_view> Elided = {};
    // Prefixes that build new words of known ones, lower case ("réaffiche", "précalcul"):
    // developers coin them faster than dictionaries list them.
    std::vector<std::string_view> Prefixes = {};
};

// English homographs ("die", "per", "do", "no", "to", "os", "com", ...) are left out of the
// word lists. A word of several languages ("en", "que") is listed for each; a tie goes to the
// earlier entry.
const TLatinEvidence LatinLanguages[] = {
    {{"fr", "French", "hunspell-fr"},
     {"le",   "la",  "de",  "les",  "des", "du",  "une", "et", "est",   "dans", "pour", "avec",
      "sur",  "pas", "qui", "vous", "par", "au",  "aux", "ce", "cette", "ces",  "sont", "nous",
      "mais", "ou",  "où",  "en",   "un",  "que", "se",  "il", "ne",    "ici",  "lui",  "leur"},
     "éàâçèêëîïôùûœ",
     {"d", "l", "qu", "j", "n", "s", "c", "jusqu", "lorsqu", "puisqu"},
     {"anti", "auto", "contre", "dé", "inter", "multi", "post", "pré", "re", "ré", "semi", "sous",
      "sur"}},
    {{"pl", "Polish", "hunspell-pl"},
     {"nie", "jest", "się", "że", "dla", "oraz", "lub", "jak", "przez", "od", "ze", "są", "być",
      "już"},
     "ąćęłńóśźż"},
    {{"de", "German", "hunspell-de-de"},
     {"und", "der", "das", "nicht", "mit", "ist", "ein", "eine", "den", "dem", "für", "auf", "wird",
      "werden"},
     "äöüß"},
    {{"es", "Spanish", "hunspell-es"},
     {"el", "los", "las", "del", "para", "por", "una", "que", "es", "al", "como", "está", "esta",
      "se"},
     "ñáíóú¿¡"},
    {{"it", "Italian", "hunspell-it"},
     {"il", "di", "che", "gli", "della", "del", "una", "sono", "è", "questo", "nel", "alla",
      "anche"},
     "àèìòù",
     {"l", "dell", "nell", "all", "dall", "sull", "un"}},
    {{"pt", "Portuguese", "hunspell-pt-pt"},
     {"não", "para", "uma", "da", "em", "que", "são", "dos", "das", "ao", "pelo", "foi"},
     "ãõçâêô"},
    {{"cs", "Czech", "hunspell-cs"},
     {"je", "se", "že", "jsou", "není", "pro", "jako", "nebo", "také", "ale", "jeho", "byl", "při",
      "být"},
     "ěščřžýůťď"},
    {{"nl", "Dutch", "hunspell-nl"},
     {"het", "een", "van", "en", "niet", "met", "voor", "zijn", "dat", "ook", "naar", "wordt",
      "deze", "bij"},
     "ĳ"},
    {{"hu", "Hungarian", "hunspell-hu"},
     {"az", "és", "nem", "egy", "hogy", "van", "meg", "ez", "csak", "még", "vagy", "kell", "lesz",
      "már"},
     "őű"},
    {{"tr", "Turkish", "hunspell-tr"},
     {"ve", "bir", "bu", "için", "ile", "değil", "da", "de", "çok", "olan", "gibi", "daha", "ama",
      "veya"},
     "ğışç"},
};

const TLanguageInfo Russian{"ru", "Russian", "hunspell-ru"};
const TLanguageInfo Ukrainian{"uk", "Ukrainian", "hunspell-uk"};
const TLanguageInfo Belarusian{"be", "Belarusian", "hunspell-be"};
const TLanguageInfo Greek{"el", "Greek", "hunspell-el"};

bool IsAsciiLetterOrApostrophe(char c) {
    return c == '\'' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

TScript ScriptOf(std::int32_t c) {
    if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? scLatin : scNone;
    if (!IsLetter(static_cast<char32_t>(c))) return scNone;
    if (c < 0x370) return scLatin;
    return c < 0x400 ? scGreek : scCyrillic;
}

// Calls visit(code point) for each character; invalid bytes give -1.
template <class F> void ForEachCodePoint(std::string_view text, F&& visit) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t c = -1;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &c);
        if (n <= 0) n = 1;
        visit(c);
        p += n;
        left -= n;
    }
}

// How often each language lists a word, by word: its function words, or its elided words.
using TListings =
    std::unordered_map<std::string_view, std::array<std::uint8_t, std::size(LatinLanguages)>>;

const TListings& FunctionWordListings(bool elided) {
    static const auto build = [](bool ofElided) {
        TListings listings;
        for (size_t i = 0; i < std::size(LatinLanguages); ++i) {
            for (std::string_view word :
                 ofElided ? LatinLanguages[i].Elided : LatinLanguages[i].Words)
                ++listings[word][i];
        }
        return listings;
    };
    static const TListings words = build(false), elidedWords = build(true);
    return elided ? elidedWords : words;
}

// How many of the letters occur in text.
int CountLetters(std::string_view text, std::string_view letters) {
    // A letter beyond ASCII is not searched for in a text of ASCII alone, as most texts of
    // code are.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    int found = 0;
    ForEachCodePoint(letters, [&](std::int32_t letter) {
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t n = utf8proc_encode_char(letter, buffer);
        const std::string_view encoded(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
        if (n > 0 && (n == 1 || !ascii) && text.find(encoded) != std::string_view::npos) ++found;
    });
    return found;
}

// The letter without its accents: the first code point of its canonical decomposition.
std::int32_t BaseLetter(std::int32_t c) {
    utf8proc_int32_t parts[4];
    int last = 0;
    const utf8proc_ssize_t n = utf8proc_decompose_char(c, parts, 4, UTF8PROC_DECOMPOSE, &last);
    return n > 0 ? parts[0] : c;
}

std::string EncodeUtf8(const std::vector<std::int32_t>& chars) {
    std::string text;
    for (std::int32_t c : chars) {
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t n = utf8proc_encode_char(c, buffer);
        text.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
    }
    return text;
}

// Russian prefixes that build new words of known ones ("перевыбор", "автозамена"):
// developers coin them faster than dictionaries list them.
const std::vector<std::string_view> RussianPrefixes = {
    "\xD0\xBF\xD0\xB5\xD1\x80\xD0\xB5", // пере
    "\xD0\xBF\xD1\x80\xD0\xB5\xD0\xB4", // пред
    "\xD0\xBD\xD0\xB5\xD0\xB4\xD0\xBE", // недо
    "\xD0\xB0\xD0\xB2\xD1\x82\xD0\xBE", // авто
    "\xD0\xB0\xD0\xBD\xD1\x82\xD0\xB8", // анти
    "\xD1\x81\xD0\xB0\xD0\xBC\xD0\xBE", // само
    "\xD0\xBF\xD0\xBE\xD0\xBB\xD1\x83", // полу
    "\xD0\xBF\xD1\x80\xD0\xB8",         // при
    "\xD0\xBF\xD1\x80\xD0\xBE",         // про
    "\xD0\xBF\xD0\xBE\xD0\xB4",         // под
    "\xD1\x80\xD0\xB0\xD0\xB7",         // раз
    "\xD0\xBE\xD1\x82",                 // от
    "\xD0\xB2\xD1\x8B",                 // вы
    "\xD0\xB7\xD0\xB0",                 // за
    "\xD0\xBF\xD0\xBE",                 // по
};

const TLatinEvidence* EvidenceOf(std::string_view code) {
    for (const TLatinEvidence& language : LatinLanguages) {
        if (code == language.Info.Code) return &language;
    }
    return nullptr;
}

// Whether word is one of prefixes (lower case) before a word of four letters or more that
// checker knows, and no slip of one letter in a word it knows.
bool IsPrefixedWord(TSpellChecker& checker, const std::vector<std::string_view>& prefixes,
                    const std::string& word) {
    if (prefixes.empty() || word.empty()) return false;
    // The first letter in lower case: a prefix opens a sentence as well ("Précalcul").
    std::int32_t first = -1;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(word.data());
    const utf8proc_ssize_t n =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(word.size()), &first);
    if (n <= 0) return false;
    const std::string lower =
        EncodeUtf8({utf8proc_tolower(first)}) + word.substr(static_cast<size_t>(n));
    constexpr size_t MinStemLetters = 4;
    const auto known = [&](const std::string& candidate) {
        return checker.InDictionaries(candidate);
    };
    for (std::string_view prefix : prefixes) {
        if (!lower.starts_with(prefix)) continue;
        const std::string stem = lower.substr(prefix.size());
        const auto letters = std::count_if(stem.begin(), stem.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        if (static_cast<size_t>(letters) >= MinStemLetters && known(stem))
            return !IsOneEditFromKnown(lower, known);
    }
    return false;
}

TScript LanguageScript(std::string_view language) {
    switch (ScriptOfLanguage(language)) {
    case wsGreek:
        return scGreek;
    case wsCyrillic:
        return scCyrillic;
    default:
        return scLatin;
    }
}

std::string LanguageCode(std::string_view language) {
    return std::string(language.substr(0, language.find_first_of("_-")));
}

const TLanguageInfo& CyrillicLanguage(std::string_view text) {
    const std::string folded = FoldCase(text);
    if (folded.find("ў") != std::string::npos) return Belarusian;
    if (CountLetters(folded, "іїєґ") > 0) return Ukrainian;
    return Russian;
}

} // namespace

std::vector<TDictionaryEntry> FindDictionaries(const std::vector<std::string>& folders) {
    std::vector<TDictionaryEntry> entries;
    for (const std::string& folder : folders) {
        if (folder.empty() || !DirectoryExists(folder)) continue;
        std::vector<std::string> names;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(ToPath(folder), ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string file = FromPath(it->path().filename());
            if (file.size() <= 4 || !file.ends_with(".aff")) continue;
            std::string name = file.substr(0, file.size() - 4);
            if (FileExists(IncludeTrailingPathDelimiter(folder) + name + ".dic"))
                names.push_back(std::move(name));
        }
        std::sort(names.begin(), names.end());
        for (std::string& name : names) {
            const bool hidden = std::any_of(entries.begin(), entries.end(),
                                            [&](const auto& e) { return e.Language == name; });
            if (!hidden) entries.push_back({std::move(name), folder});
        }
    }
    return entries;
}

TScript DominantScript(std::string_view text) {
    std::array<int, 4> counts{};
    ForEachCodePoint(text, [&](std::int32_t c) { ++counts[ScriptOf(c)]; });
    counts[scNone] = 0;
    const auto best = std::max_element(counts.begin(), counts.end());
    return *best == 0 ? scNone : static_cast<TScript>(best - counts.begin());
}

const TLanguageInfo* GuessLatinLanguage(std::string_view text, int minScore) {
    return ScoreLatinLanguages(text).AtLeast(minScore);
}

TLatinGuess ScoreLatinLanguages(std::string_view text) {
    const std::string folded = FoldCase(text);
    std::vector<std::string_view> runs; // of letters
    size_t start = std::string::npos;
    size_t pos = 0;
    ForEachCodePoint(folded, [&](std::int32_t c) {
        utf8proc_uint8_t buffer[4];
        const size_t length = c < 0 ? 1
                                    : static_cast<size_t>(std::max<utf8proc_ssize_t>(
                                          1, utf8proc_encode_char(c, buffer)));
        const bool letter = ScriptOf(c) == scLatin;
        if (letter && start == std::string::npos) start = pos;
        if (!letter && start != std::string::npos) {
            runs.push_back(std::string_view(folded).substr(start, pos - start));
            start = std::string::npos;
        }
        pos += length;
    });
    if (start != std::string::npos) runs.push_back(std::string_view(folded).substr(start));
    std::vector<std::string_view> elided;
    for (std::string_view word : runs) {
        const size_t begin = static_cast<size_t>(word.data() - folded.data());
        const size_t end = begin + word.size();
        if (begin > 0 && (IsAsciiLetterOrApostrophe(folded[begin - 1]) ||
                          static_cast<unsigned char>(folded[begin - 1]) >= 0x80))
            continue;
        size_t next = end;
        if (folded.compare(next, 1, "'") == 0)
            next += 1;
        else if (folded.compare(next, 3, "\xE2\x80\x99") == 0)
            next += 3;
        else
            continue;
        if (next < folded.size() && folded[next] != '\'' &&
            (IsAsciiLetterOrApostrophe(folded[next]) ||
             static_cast<unsigned char>(folded[next]) >= 0x80))
            elided.push_back(word);
    }

    // Function words count only as words of prose: a whole token between blanks but for the
    // punctuation around it. Joined to others ("guidelines-pro-type") it is code.
    std::vector<std::string_view> words;
    constexpr std::string_view punctuation = "\"'()[]{}<>,.;:!?";
    for (size_t at = 0; at < folded.size();) {
        if (IsAsciiBlank(folded[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < folded.size() && !IsAsciiBlank(folded[end]))
            ++end;
        std::string_view token = std::string_view(folded).substr(at, end - at);
        const size_t first = token.find_first_not_of(punctuation);
        if (first != std::string_view::npos)
            words.push_back(token.substr(first, token.find_last_not_of(punctuation) - first + 1));
        at = end;
    }
    // Latin and French phrases of English prose ("et al.", "de facto") are no evidence.
    static constexpr std::pair<std::string_view, std::string_view> borrowed[] = {
        {"et", "al"}, {"et", "cetera"}, {"de", "facto"}, {"de", "jure"}, {"de", "novo"}};
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        for (const auto& [first, second] : borrowed) {
            if (words[i] == first && words[i + 1] == second) words[i] = words[i + 1] = {};
        }
    }

    // Each distinct function word or elided word counts two points, each distinct typical
    // letter one. The text's few distinct words are looked up in the lists, not every listed
    // word in the text.
    std::array<int, std::size(LatinLanguages)> functionWords{};
    const auto count = [&functionWords](std::vector<std::string_view>& found,
                                        const TListings& listings) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (std::string_view word : found) {
            const auto it = listings.find(word);
            if (it == listings.end()) continue;
            for (size_t i = 0; i < functionWords.size(); ++i)
                functionWords[i] += it->second[i];
        }
    };
    count(words, FunctionWordListings(false));
    count(elided, FunctionWordListings(true));
    TLatinGuess best;
    std::uint32_t shown = 0;
    for (const TLatinEvidence& language : LatinLanguages) {
        const int letters = CountLetters(folded, language.Letters);
        const int score = letters + 2 * functionWords[&language - LatinLanguages];
        if (score > 0) shown |= 1u << (&language - LatinLanguages);
        if (score > best.Score)
            best = {&language.Info, score, letters + functionWords[&language - LatinLanguages]};
    }
    best.Languages = shown;
    return best;
}

bool TLatinGuess::Shows(std::string_view code) const {
    const TLatinEvidence* evidence = EvidenceOf(code);
    return evidence && (Languages & (1u << (evidence - LatinLanguages))) != 0;
}

std::string_view TypicalLetters(const TLanguageInfo& language) {
    const TLatinEvidence* evidence = EvidenceOf(language.Code);
    return evidence ? evidence->Letters : std::string_view();
}

TLanguageChooser::TLanguageChooser()
    : FWordLister(std::make_unique<TSpellChecker>()), FWords(std::make_unique<TUnknownWords>()) {}

TLanguageChooser::~TLanguageChooser() = default;

void TLanguageChooser::Prepare(const std::vector<std::string>& folders,
                               const std::vector<std::string>& configured,
                               const std::vector<std::string>& ignoreWords,
                               TSpellChecker* configuredChecker) {
    FConfigured = configuredChecker;
    FAccentAnswers.clear();
    FCandidateEntries.clear();
    FCandidates.clear();
    FNotes.clear();
    FRunLanguages.clear();
    FLatinTexts = 0;
    FIgnoreWords = ignoreWords;
    FConfiguredScripts.clear();
    FConfiguredCodes.clear();
    std::vector<std::string>& codes = FConfiguredCodes;
    for (const std::string& language : configured) {
        codes.push_back(LanguageCode(language));
        FConfiguredScripts.push_back(LanguageScript(language));
    }
    // One pair per language: the regional variant named after the language (fr_FR) when
    // there is one, else the first found.
    for (const TDictionaryEntry& entry : FindDictionaries(folders)) {
        const std::string code = LanguageCode(entry.Language);
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) continue;
        std::string upper = code;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
        const bool preferred = entry.Language == code + "_" + upper;
        const auto same = std::find_if(
            FCandidateEntries.begin(), FCandidateEntries.end(),
            [&](const TDictionaryEntry& e) { return LanguageCode(e.Language) == code; });
        if (same == FCandidateEntries.end())
            FCandidateEntries.push_back(entry);
        else if (preferred)
            *same = entry;
    }
    for (const TDictionaryEntry& entry : FCandidateEntries) {
        auto candidate = std::make_unique<TCandidate>();
        candidate->Entry = entry;
        candidate->Script = LanguageScript(entry.Language);
        candidate->System = entry.Folder != folders.front();
        FCandidates.push_back(std::move(candidate));
    }
}

void TLanguageChooser::AddIgnoreWord(const std::string& word) {
    FIgnoreWords.push_back(word);
    for (const auto& candidate : FCandidates) {
        if (candidate->Checker) candidate->Checker->AddIgnoreWord(word);
    }
}

TSpellChecker* TLanguageChooser::Open(TCandidate& candidate) {
    if (!candidate.Opened) {
        candidate.Opened = true;
        auto checker = std::make_unique<TSpellChecker>();
        checker->LoadDictionaries(candidate.Entry.Folder, {candidate.Entry.Language});
        checker->SetIgnoreWords(FIgnoreWords);
        if (checker->DictionaryCount() > 0) candidate.Checker = std::move(checker);
    }
    return candidate.Checker.get();
}

TLanguageChooser::TCandidate* TLanguageChooser::CandidateFor(std::string_view code) const {
    for (const auto& candidate : FCandidates) {
        if (LanguageCode(candidate->Entry.Language) == code) return candidate.get();
    }
    return nullptr;
}

bool TLanguageChooser::KnowsWord(const std::string& word, const TLanguageInfo* latin) {
    // The dictionaries alone: many words of this question come from wrong decodings, which
    // must not fill the caches.
    if (FConfigured && FConfigured->InDictionaries(word)) return true;
    const TScript script = DominantScript(word);
    for (const auto& candidate : FCandidates) {
        if (candidate->Script != script) continue;
        if (script == scLatin && (!latin || LanguageCode(candidate->Entry.Language) != latin->Code))
            continue;
        TSpellChecker* checker = Open(*candidate);
        if (checker && checker->InDictionaries(word)) return true;
    }
    return false;
}

TLanguageChooser::TCandidate*
TLanguageChooser::BestCandidate(TScript script, const std::function<bool(const TCandidate&)>& asks,
                                const std::vector<std::string>& words, int configuredKnown) {
    // A tie goes to the candidate: the text is judged with it and the configured ones.
    TCandidate* best = nullptr;
    int bestKnown = std::max(configuredKnown, 1) - 1;
    for (const auto& candidate : FCandidates) {
        if (candidate->Script != script) continue;
        if (script == scLatin && !asks(*candidate)) continue;
        if (!Open(*candidate)) continue;
        const int known = static_cast<int>(
            std::count_if(words.begin(), words.end(), [&](const std::string& word) {
                return candidate->Checker->IsWordKnown(word);
            }));
        if (known > bestKnown) {
            best = candidate.get();
            bestKnown = known;
        }
    }
    return best;
}

bool TLanguageChooser::Judge(std::string_view text, std::int32_t line, const TSpellOptions& options,
                             TUnknownWords& unknown) {
    FWords->Clear();
    FWordLister->CheckText(text, options, *FWords);
    const std::vector<std::string>& words = FWords->Items();
    const int total = static_cast<int>(words.size());
    const TScript script = DominantScript(text);
    const TLatinGuess guess = script == scLatin ? ScoreLatinLanguages(text) : TLatinGuess{};
    const TLanguageInfo* latin =
        script == scLatin ? LatinLanguage(guess, unknown.Count(), total) : nullptr;
    // A Latin candidate is asked about a text that may be in its language: one the text or
    // the run names, or, for three or more words nearly all unknown, any candidate the user
    // put in our dictionary folder, and one the system happens to have when the text shows
    // a sign of its language (letters beyond ASCII for a language our table lacks). So code
    // fragments in English comments ("ymm or zmm", "n'th") open no system dictionary.
    const int unknownCount = unknown.Count();
    const bool nearlyAllUnknown = unknownCount >= 3 && 4 * unknownCount >= 3 * total;
    const TLanguageInfo* named = latin ? latin : RunLanguage();
    const auto asks = [&](const TCandidate& candidate) {
        const std::string code = LanguageCode(candidate.Entry.Language);
        if (named && code == named->Code) return true;
        if (!nearlyAllUnknown) return false;
        if (!candidate.System) return true;
        if (EvidenceOf(code)) return guess.Shows(code);
        return std::any_of(
            unknown.Items().begin(), unknown.Items().end(), [](const std::string& word) {
                return std::any_of(word.begin(), word.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
            });
    };
    TCandidate* chosen = BestCandidate(script, asks, words, total - unknownCount);
    if (latin) ++FRunLanguages[latin];
    if (script == scLatin) ++FLatinTexts;

    std::vector<TScript> scripts = FConfiguredScripts;
    if (chosen) scripts.push_back(chosen->Script);
    const auto covered = [&](TScript s) {
        return std::find(scripts.begin(), scripts.end(), s) != scripts.end();
    };
    // The dictionary of the text's own Latin language, for words written without accents.
    const TLatinEvidence* accented = nullptr;
    TSpellChecker* accentChecker = nullptr;
    if (chosen && chosen->Script == scLatin) {
        accented = EvidenceOf(LanguageCode(chosen->Entry.Language));
        accentChecker = chosen->Checker.get();
    } else if (!chosen) {
        // A configured language: the one the text shows, else the first with accents.
        for (const std::string& code : FConfiguredCodes) {
            const TLatinEvidence* evidence = EvidenceOf(code);
            if (evidence && (latin ? code == latin->Code : !accented)) accented = evidence;
        }
        accentChecker = FConfigured;
        // A text of the language's dictionary that knew none of its words as written: a
        // capital without its accent ("Ecrasé" alone in a string of a French run).
        TCandidate* own = latin && !accented ? CandidateFor(latin->Code) : nullptr;
        if (own && Open(*own)) {
            accented = EvidenceOf(latin->Code);
            accentChecker = own->Checker.get();
        }
    }
    std::vector<std::string> left;
    std::vector<bool> leftNames; // which of left are name candidates
    TScript foreignScript = scNone;
    for (int i = 0; i < unknown.Count(); ++i) {
        const std::string& word = unknown.Items()[static_cast<size_t>(i)];
        if (chosen && chosen->Checker->IsWordKnown(word)) continue;
        if (chosen && LanguageCode(chosen->Entry.Language) == "ru" &&
            IsPrefixedWord(*chosen->Checker, RussianPrefixes, word))
            continue;
        if (accented && accentChecker &&
            (KnownWithAccents(*accentChecker, accented->Info.Code, word, accented->Letters) ||
             IsPrefixedWord(*accentChecker, accented->Prefixes, word)))
            continue;
        const TScript wordScript = DominantScript(word);
        if (wordScript != scLatin && !covered(wordScript)) {
            foreignScript = wordScript;
            continue;
        }
        left.push_back(word);
        leftNames.push_back(unknown.IsName(i));
    }
    if (foreignScript != scNone) {
        const TLanguageInfo& info = foreignScript == scGreek ? Greek : CyrillicLanguage(text);
        Note(info.Name, info.Package, line);
    }
    if (!chosen && latin && !left.empty() && !HasDictionary(latin->Code)) {
        Note(latin->Name, latin->Package, line);
        left.clear();
    }
    unknown.Clear();
    for (size_t i = 0; i < left.size(); ++i) {
        unknown.Add(left[i]);
        if (leftNames[i]) unknown.MarkLastAsName();
    }
    return !left.empty();
}

const TLanguageInfo* TLanguageChooser::LatinLanguage(const TLatinGuess& guess, int unknownCount,
                                                     int total) const {
    // Function words or letters name the language: the more of the text is unknown, the less
    // evidence is needed, but never one sign alone (an English "de-DE" list, "n'th"), nor
    // for one unknown word in a mostly known text (English naming "il or elle"). Mostly unknown
    // text without evidence is taken to be in the language most earlier texts of the run showed,
    // else, when three words or more are nearly all unknown, in the language one typical
    // letter suggests.
    if (unknownCount == 0) return nullptr;
    const bool mostly = 2 * unknownCount >= total;
    const bool nearlyAll = unknownCount >= 3 && 4 * unknownCount >= 3 * total;
    const TLanguageInfo* info = mostly              ? (guess.Signs >= 2 ? guess.Info : nullptr)
                                : unknownCount >= 2 ? guess.AtLeast(4)
                                                    : nullptr;
    if (!info && mostly) info = RunLanguage();
    // In a run mostly in one language, any sign of it will do.
    if (!info) {
        const TLanguageInfo* run = RunLanguage();
        if (run && guess.AtLeast(1) == run) info = run;
    }
    if (!info && nearlyAll) info = guess.AtLeast(1);
    return info;
}

const TLanguageInfo* TLanguageChooser::RunLanguage() const {
    // Only a language that most Latin texts with unknown words were in: in an English run
    // the odd foreign text must not take the typos of the texts after it.
    const auto most =
        std::max_element(FRunLanguages.begin(), FRunLanguages.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == FRunLanguages.end() || most->second < 2 || 2 * most->second < FLatinTexts)
        return nullptr;
    return most->first;
}

bool TLanguageChooser::HasDictionary(std::string_view code) const {
    return std::find(FConfiguredCodes.begin(), FConfiguredCodes.end(), code) !=
               FConfiguredCodes.end() ||
           std::any_of(FCandidateEntries.begin(), FCandidateEntries.end(),
                       [&](const TDictionaryEntry& e) { return LanguageCode(e.Language) == code; });
}

bool TLanguageChooser::KnownWithAccents(TSpellChecker& checker, const std::string& language,
                                        const std::string& word, std::string_view letters) {
    const auto [answer, added] = FAccentAnswers.try_emplace(language + "\n" + word, false);
    if (!added) return answer->second;
    // The accented letters of each base letter.
    std::map<std::int32_t, std::vector<std::int32_t>> variants;
    ForEachCodePoint(letters, [&](std::int32_t letter) {
        const std::int32_t base = BaseLetter(letter);
        if (base != letter) variants[base].push_back(letter);
    });
    std::vector<std::int32_t> chars;
    ForEachCodePoint(word, [&](std::int32_t c) { chars.push_back(c); });
    // Each place where another letter of the same base may stand, with those letters.
    std::vector<std::pair<size_t, std::vector<std::int32_t>>> places;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool upper = utf8proc_tolower(chars[i]) != chars[i];
        const std::int32_t base = BaseLetter(utf8proc_tolower(chars[i]));
        const auto found = variants.find(base);
        if (found == variants.end()) continue;
        std::vector<std::int32_t> others;
        for (std::int32_t v : found->second)
            others.push_back(upper ? utf8proc_toupper(v) : v);
        others.push_back(upper ? utf8proc_toupper(base) : base);
        others.erase(std::remove(others.begin(), others.end(), chars[i]), others.end());
        places.emplace_back(i, std::move(others));
    }
    std::vector<std::int32_t> trial = chars;
    const auto known = [&] { return checker.InDictionaries(EncodeUtf8(trial)); };
    bool found = false;
    for (size_t a = 0; a < places.size() && !found; ++a) {
        for (std::int32_t va : places[a].second) {
            trial[places[a].first] = va;
            found = known();
            for (size_t b = a + 1; b < places.size() && !found; ++b) {
                for (std::int32_t vb : places[b].second) {
                    trial[places[b].first] = vb;
                    if ((found = known())) break;
                }
                trial[places[b].first] = chars[places[b].first];
            }
            if (found) break;
        }
        trial[places[a].first] = chars[places[a].first];
    }
    answer->second = found;
    return found;
}

void TLanguageChooser::Note(const std::string& language, const std::string& package,
                            std::int32_t line) {
    TNote& note = FNotes[language];
    if (note.Texts++ == 0) {
        note.FirstLine = line;
        note.Package = package;
    }
}

void TLanguageChooser::AddFileFindings(const std::string& fileName, TFindingList& findings) {
    for (const auto& [language, note] : FNotes) {
        TFinding& finding =
            findings.Add(RuleLanguageNotChecked, fileName, note.FirstLine, "spelling",
                         "Text in " + language + " not checked: no dictionary (for example " +
                             note.Package + ")");
        finding.Details = std::to_string(note.Texts) +
                          (note.Texts == 1 ? " text was" : " texts were") +
                          " not checked, the first at line " + std::to_string(note.FirstLine) +
                          ". Put the language's Hunspell pair in the dictionary folder to check "
                          "them.";
    }
    FNotes.clear();
}

} // namespace orvane
