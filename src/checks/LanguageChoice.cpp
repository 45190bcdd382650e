// Language choice per text: candidate dictionaries, script and function-word evidence, and
// the per-file notes of text left unchecked.
#include "checks/LanguageChoice.h"

#include "base/Paths.h"
#include "checks/SpellCheck.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utf8proc.h>
#include <vector>

namespace orvane {

// Decides, text by text, whether words the configured dictionaries did not know belong to another
// language, and clears them with that language's dictionary or reports it as missing. Prepare
// comes first and collects the candidate dictionaries. Judge then takes a text with its unknown
// words, weighs script, function words and letters, and shrinks the list to what is left to
// report. It also gathers notes, which AddFileFindings turns into findings for one file and then
// empties. The language counts live on across files until the next Prepare, so earlier texts
// influence later ones.
const TRule RuleLanguageNotChecked{
    "ORV2010",
    "LanguageNotChecked",
    fcSpelling,
    fsInfo,
    "Text in a language without a dictionary was not checked.",
    "Put the language's Hunspell pair (.aff and .dic) in the dictionary folder, or install "
    "the package named in the message; its texts are then checked with it."};

// A dictionary found on disk but loaded only when a text first needs it. Opened without a Checker
// means that loading failed, and it is not tried again.
struct TLanguageChooser::TCandidate {
    TDictionaryEntry Entry;
    TScript Script = scLatin;
    bool Opened = false;
    std::unique_ptr<TSpellChecker> Checker;
};

namespace {

struct TLatinEvidence {
    TLanguageInfo Info;
    std::vector<std::string_view> Words; // function words no English text uses
    std::string_view Letters;            // UTF-8 letters typical of the language
};

// English homographs ("die", "per", "do", "no", "to", "os", "com", ...) are left out of the
// word lists.
const TLatinEvidence LatinLanguages[] = {
    {{"fr", "French", "hunspell-fr"},
     {"le",   "la",   "de",    "les", "des",  "du",   "une",  "et",  "est",
      "dans", "pour", "avec",  "sur", "pas",  "qui",  "vous", "par", "au",
      "aux",  "ce",   "cette", "ces", "sont", "nous", "mais", "ou",  "où"},
     "éàâçèêëîïôùûœ"},
    {{"pl", "Polish", "hunspell-pl"},
     {"nie", "jest", "się", "że", "dla", "oraz", "lub", "jak", "przez", "od", "ze", "są", "być",
      "już"},
     "ąćęłńśźż"},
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
     "àèìòù"},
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

TScript ScriptOf(std::int32_t c) {
    // The -1 of an invalid byte also ends here as scNone. Setting bit 0x20 turns 'A' to 'Z' into
    // lower case, so one range test serves both cases.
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
        // utf8proc_iterate reports a malformed sequence as a negative length; stepping one byte
        // keeps the loop moving and resumes at the next possible character.
        if (n <= 0) n = 1;
        visit(c);
        p += n;
        left -= n;
    }
}

// How many of the letters occur in text.
int CountLetters(std::string_view text, std::string_view letters) {
    // Counts distinct letters, not occurrences: "été" against the French list gives 1. The lists
    // are in lower case, so text must be case-folded first.
    int found = 0;
    ForEachCodePoint(letters, [&](std::int32_t letter) {
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t n = utf8proc_encode_char(letter, buffer);
        const std::string_view encoded(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
        if (n > 0 && text.find(encoded) != std::string_view::npos) ++found;
    });
    return found;
}

TScript LanguageScript(std::string_view language) {
    const std::string_view code = language.substr(0, language.find_first_of("_-"));
    for (std::string_view cyrillic : {"ru", "uk", "be", "bg", "mk", "sr", "kk", "ky", "mn", "tg"}) {
        if (code == cyrillic) return scCyrillic;
    }
    return code == "el" ? scGreek : scLatin;
}

std::string LanguageCode(std::string_view language) {
    return std::string(language.substr(0, language.find_first_of("_-")));
}

const TLanguageInfo& CyrillicLanguage(std::string_view text) {
    const std::string folded = FoldCase(text);
    // Must precede the Ukrainian test: Belarusian also writes "і", which would count as Ukrainian.
    // Cyrillic text with none of these letters falls to Russian, whatever its language.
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
        // Directory order is unspecified; sorting makes the choice of the first regional variant
        // in Prepare repeatable.
        std::sort(names.begin(), names.end());
        for (std::string& name : names) {
            // A name found in an earlier folder wins, so the order of folders is their precedence.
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
    // Digits, blanks and punctuation could otherwise outnumber the letters. A tie goes to the
    // script with the lower enum value, since max_element returns the first maximum.
    counts[scNone] = 0;
    const auto best = std::max_element(counts.begin(), counts.end());
    return *best == 0 ? scNone : static_cast<TScript>(best - counts.begin());
}

const TLanguageInfo* GuessLatinLanguage(std::string_view text, int minScore) {
    return ScoreLatinLanguages(text).AtLeast(minScore);
}

TLatinGuess ScoreLatinLanguages(std::string_view text) {
    const std::string folded = FoldCase(text);
    std::vector<std::string_view> words;
    size_t start = std::string::npos;
    size_t pos = 0;
    ForEachCodePoint(folded, [&](std::int32_t c) {
        utf8proc_uint8_t buffer[4];
        // The visitor receives no byte length, so it is worked out again from the code point; an
        // invalid byte counts 1, matching the step of ForEachCodePoint, so that pos stays on the
        // right offset.
        const size_t length = c < 0 ? 1
                                    : static_cast<size_t>(std::max<utf8proc_ssize_t>(
                                          1, utf8proc_encode_char(c, buffer)));
        const bool letter = ScriptOf(c) == scLatin;
        if (letter && start == std::string::npos) start = pos;
        if (!letter && start != std::string::npos) {
            words.push_back(std::string_view(folded).substr(start, pos - start));
            start = std::string::npos;
        }
        pos += length;
    });
    if (start != std::string::npos) words.push_back(std::string_view(folded).substr(start));

    // Each distinct function word counts two points, each distinct typical letter one.
    TLatinGuess best;
    for (const TLatinEvidence& language : LatinLanguages) {
        // "Der Wert ist für" scores 7 for German: three function words at two points and one for
        // "ü".
        int score = CountLetters(folded, language.Letters);
        for (std::string_view word : language.Words) {
            if (std::find(words.begin(), words.end(), word) != words.end()) score += 2;
        }
        // Strictly greater, so on a tie the language listed first stays: "del" alone scores 2 for
        // Spanish and Italian and gives Spanish. The pointer leads into the static table and stays
        // valid.
        if (score > best.Score) best = {&language.Info, score};
    }
    return best;
}

// No dictionary is loaded into FWordLister: Judge uses it to list the words of a text, known or
// not.
TLanguageChooser::TLanguageChooser()
    : FWordLister(std::make_unique<TSpellChecker>()), FWords(std::make_unique<TUnknownWords>()) {}

// Defined here because destroying the candidates needs the complete TCandidate, whose definition
// stands in this file.
TLanguageChooser::~TLanguageChooser() = default;

void TLanguageChooser::Prepare(const std::vector<std::string>& folders,
                               const std::vector<std::string>& configured,
                               const std::vector<std::string>& ignoreWords) {
    // The notes and language counts of an earlier run go first, so one run's majority language
    // does not carry over into the next.
    FCandidateEntries.clear();
    FCandidates.clear();
    FNotes.clear();
    FRunLanguages.clear();
    FLatinTexts = 0;
    FIgnoreWords = ignoreWords;
    FConfiguredScripts.clear();
    std::vector<std::string> codes;
    for (const std::string& language : configured) {
        // Languages already configured are left out of the candidates below: their dictionaries
        // have had their say before Judge is called.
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
        // With "fr_BE" found first and "fr_FR" later, "fr_FR" takes its place, even from a folder
        // further down the list.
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
        FCandidates.push_back(std::move(candidate));
    }
}

void TLanguageChooser::AddIgnoreWord(const std::string& word) {
    FIgnoreWords.push_back(word);
    // Opened candidates need the word now; the others get it from FIgnoreWords when they are
    // loaded.
    for (const auto& candidate : FCandidates) {
        if (candidate->Checker) candidate->Checker->AddIgnoreWord(word);
    }
}

TLanguageChooser::TCandidate*
TLanguageChooser::BestCandidate(TScript script, const TLanguageInfo* latin, bool askAllLatin,
                                const std::vector<std::string>& words, int configuredKnown) {
    // A tie goes to the candidate: the text is judged with it and the configured ones.
    TCandidate* best = nullptr;
    // The comparison below is strict, hence the minus one: with 5 words known to the configured
    // dictionaries a candidate needs 5, with 0 it still needs 1. Among candidates a later one must
    // know more than the best so far.
    int bestKnown = std::max(configuredKnown, 1) - 1;
    for (const auto& candidate : FCandidates) {
        if (candidate->Script != script) continue;
        // Latin covers many languages, so without askAllLatin only the suspected one is tried; the
        // candidates of another script are all tried.
        if (script == scLatin && !askAllLatin &&
            (!latin || LanguageCode(candidate->Entry.Language) != latin->Code))
            continue;
        if (!candidate->Opened) {
            candidate->Opened = true;
            auto checker = std::make_unique<TSpellChecker>();
            checker->LoadDictionaries(candidate->Entry.Folder, {candidate->Entry.Language});
            checker->SetIgnoreWords(FIgnoreWords);
            if (checker->DictionaryCount() > 0) candidate->Checker = std::move(checker);
        }
        if (!candidate->Checker) continue;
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
    // Three or more words, nearly all unknown, are worth asking every dictionary.
    const int unknownCount = unknown.Count();
    // 3 unknown of 4 qualify (12 >= 12), 3 of 5 do not (12 is below 15).
    const bool askAll = unknownCount >= 3 && 4 * unknownCount >= 3 * total;
    // A dictionary may clear a text with little evidence of its language; the finding about
    // a missing dictionary needs more.
    const TLanguageInfo* ask = latin;
    // From here on the evidence only selects a dictionary to try; latin, which can lead to a note,
    // stays as it was.
    if (!ask && script == scLatin) ask = guess.AtLeast(2);
    if (!ask && script == scLatin) ask = RunLanguage();
    TCandidate* chosen = BestCandidate(script, ask, askAll, words, total - unknownCount);
    // Counted after RunLanguage was consulted, so a text does not vote on its own language. Latin
    // texts without a recognised language still raise FLatinTexts and so weaken the majority.
    if (latin) ++FRunLanguages[latin];
    if (script == scLatin) ++FLatinTexts;

    std::vector<TScript> scripts = FConfiguredScripts;
    if (chosen) scripts.push_back(chosen->Script);
    const auto covered = [&](TScript s) {
        return std::find(scripts.begin(), scripts.end(), s) != scripts.end();
    };
    std::vector<std::string> left;
    TScript foreignScript = scNone;
    for (const std::string& word : unknown.Items()) {
        if (chosen && chosen->Checker->IsWordKnown(word)) continue;
        const TScript wordScript = DominantScript(word);
        // A word in a script that no dictionary in use covers is no typo; it leads to a note
        // instead of staying in the list.
        if (wordScript != scLatin && !covered(wordScript)) {
            foreignScript = wordScript;
            continue;
        }
        left.push_back(word);
    }
    if (foreignScript != scNone) {
        // The whole text is examined, since the single word may lack the letters that tell the
        // Cyrillic languages apart.
        const TLanguageInfo& info = foreignScript == scGreek ? Greek : CyrillicLanguage(text);
        Note(info.Name, info.Package, line);
    }
    // The language is recognised but no candidate took the text: one note replaces all the words
    // left, which would be reported as typos otherwise.
    if (!chosen && latin && !left.empty()) {
        Note(latin->Name, latin->Package, line);
        left.clear();
    }
    // unknown is both input and output: the caller gets back the words in left, which are copies
    // and so survive the clearing.
    unknown.Clear();
    for (const std::string& word : left)
        unknown.Add(word);
    return !left.empty();
}

const TLanguageInfo* TLanguageChooser::LatinLanguage(const TLatinGuess& guess, int unknownCount,
                                                     int total) const {
    // Function words or letters name the language: the more of the text is unknown, the less
    // evidence is needed. Mostly unknown text without evidence is taken to be in the language
    // most earlier texts of the run showed, else, when nearly all unknown, in the language
    // one typical letter suggests.
    if (unknownCount == 0) return nullptr;
    // Of 10 words, 5 unknown make it mostly and 8 make it nearlyAll (32 >= 30), while 7 do not
    // (28). Mostly unknown text needs 2 points, one function word for instance; otherwise it takes
    // 4.
    const bool mostly = 2 * unknownCount >= total;
    const bool nearlyAll = 4 * unknownCount >= 3 * total;
    const TLanguageInfo* info = guess.AtLeast(mostly ? 2 : 4);
    if (!info && mostly) info = RunLanguage();
    if (!info && nearlyAll) info = guess.AtLeast(1);
    return info;
}

const TLanguageInfo* TLanguageChooser::RunLanguage() const {
    // Only a language that most Latin texts with unknown words were in: in an English run
    // the odd foreign text must not take the typos of the texts after it.
    const auto most =
        std::max_element(FRunLanguages.begin(), FRunLanguages.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    // At least 2 texts and half of FLatinTexts are required: 3 of 6 pass, 3 of 7 do not.
    if (most == FRunLanguages.end() || most->second < 2 || 2 * most->second < FLatinTexts)
        return nullptr;
    return most->first;
}

void TLanguageChooser::Note(const std::string& language, const std::string& package,
                            std::int32_t line) {
    // The lookup creates the note at its first use; only that first text sets the line and the
    // package, later ones just raise the count.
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
    // Without this the next file would report these texts again under its own name.
    FNotes.clear();
}

} // namespace orvane
