// The spelling work of a check run.
#include "checks/spelling/SpellingRun.h"

#include "base/Paths.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "checks/spelling/DecodingScore.h"
#include "checks/spelling/FillerText.h"
#include "checks/spelling/FormTextLines.h"
#include "checks/spelling/Fragments.h"
#include "checks/spelling/IgnoreDirectives.h"
#include "checks/spelling/LanguageChoice.h"
#include "checks/spelling/RepeatedText.h"
#include "checks/spelling/SourceText.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "checks/spelling/TestSources.h"
#include "checks/spelling/Transliteration.h"
#include "checks/spelling/Vocabulary.h"
#include "checks/spelling/WordForms.h"
#include "dfm/DfmParser.h"
#include "dfm/ResourceScript.h"
#include "settings/Settings.h"

#include <algorithm>

namespace orvane {

namespace {

// The words that the run writes as names: capitalised inside sentences (name candidates) in
// two files or more and never in lower case among the unknown words. A slip is seldom made
// the same way in two files, and never then in lower case too ("Calle" of an address that
// stands in every file header), while the names of a text stay capitalised.
std::unordered_set<std::string> NamesByUse(const TFindingList& findings,
                                           const std::unordered_set<const TFinding*>& candidates) {
    std::unordered_map<std::string, std::unordered_set<std::string>> files; // of a candidate
    std::unordered_set<std::string> lowerCase;                              // folded
    for (int i = 0; i < findings.Count(); ++i) {
        const TFinding& finding = findings[i];
        if (finding.Rule != &RuleUnknownWord) continue;
        // Matched by the finding's address, not its word: the same word reported elsewhere as an
        // ordinary unknown word does not count its file.
        if (candidates.count(&finding) > 0) files[finding.Word].insert(finding.FileName);
        // A word equal to its folded form is written in lower case. Findings of all unknown words
        // are looked at here, not just the candidates.
        if (FoldCase(finding.Word) == finding.Word) lowerCase.insert(finding.Word);
    }
    std::unordered_set<std::string> names;
    for (const auto& [word, where] : files) {
        // The files are a set, so five uses in one file count once. "Calle" in two files is a name
        // unless "calle" was reported too. The spelling is kept as written, so "Calle" and "CALLE"
        // are counted apart.
        if (where.size() >= 2 && lowerCase.count(FoldCase(word)) == 0) names.insert(word);
    }
    return names;
}

// Adds the letter runs of three letters or more of the folders and the file name (less its
// extension) of path, case-folded.
void AddPathWords(const std::string& path, std::unordered_set<std::string>& words) {
    const std::string stem = ChangeFileExt(path, "");
    size_t start = 0;
    // Runs one step past the end, where the '\0' closes a run that reaches the end of the stem.
    // "src/UnitMain2.pas" gives "src" and "unitmain": the slash and the digit each end a run.
    // Bytes outside a-z, such as those of UTF-8 letters, end one as well.
    for (size_t i = 0; i <= stem.size(); ++i) {
        const char c = i < stem.size() ? AsciiLower(stem[i]) : '\0';
        const bool letter = c >= 'a' && c <= 'z';
        if (letter) continue;
        if (i - start >= 3) words.insert(AsciiLowerCase(stem.substr(start, i - start)));
        start = i + 1;
    }
}

} // namespace

TSpellingRun::TSpellingRun()
    : FChecker(std::make_unique<TSpellChecker>()), FOptions(std::make_unique<TSpellOptions>()),
      FTextUnknownWords(std::make_unique<TUnknownWords>()),
      FVocabulary(std::make_unique<TVocabulary>()),
      FLanguages(std::make_unique<TLanguageChooser>()) {}

TSpellingRun::~TSpellingRun() = default;

bool TSpellingRun::Prepare(const TSpellSettings& spelling, const std::string& dictionaryFolder) {
    FOptions->MinWordLength = spelling.minWordLength;
    FOptions->SkipAllCaps = spelling.skipAllCaps;
    FOptions->CamelCase = spelling.camelCase;
    FOptions->CodeAware = spelling.codeAware;
    // With language detection on, the chooser deals with texts in unread scripts, so the checker
    // must still hand their words over.
    FOptions->SkipUnreadScripts = spelling.codeAware && !spelling.detectLanguage;
    // What earlier files left behind is emptied here, so a run prepared again does not excuse
    // words by the names and paths of the previous one.
    FVocabulary->Clear();
    FNameCandidates.clear();
    FPathWords.clear();
    FLastFile.clear();
    // Blanks go first, so "Caption, Hint" yields the names "Caption" and "Hint" without a leading
    // space that would defeat the comparison.
    FDfmProperties = SplitCommaText(RemoveChar(spelling.dfmProperties, ' '));

    const std::vector<std::string> languages = SplitCommaText(RemoveChar(spelling.languages, ' '));
    FChecker->LoadDictionaries(dictionaryFolder, languages);

    std::vector<std::string> ignoreWords = spelling.ignoreWords;
    std::vector<std::string> lists = {"technical.txt"};
    if (spelling.codeAware) lists.emplace_back("software-terms.txt");
    for (const std::string& list : lists) {
        const std::string file = IncludeTrailingPathDelimiter(dictionaryFolder) + list;
        // The lists are optional: one that is absent adds no words and raises no message.
        if (!FileExists(file)) continue;
        const std::vector<std::string> entries = LoadWordList(file);
        ignoreWords.insert(ignoreWords.end(), entries.begin(), entries.end());
    }
    FChecker->SetIgnoreWords(ignoreWords);
    FDetectLanguage = spelling.detectLanguage;
    // Comes after the dictionaries are listed and the ignore list is complete, since the chooser
    // is handed both the checker and the merged words.
    if (FDetectLanguage)
        FLanguages->Prepare({dictionaryFolder, spelling.systemDictionaryFolder}, languages,
                            ignoreWords, FChecker.get());
    return FChecker->DictionaryCount() > 0;
}

void TSpellingRun::CheckDfmTexts(const TDfmObject& root, const std::string& fileName,
                                 TFindingList& findings) {
    ForEachObject(root, [&](const TDfmObject& current) {
        for (const auto& prop : current.Props) {
            // Property names are compared without regard to ASCII case, so "caption" in the
            // settings matches "Caption" in a form.
            const bool listed = std::any_of(
                FDfmProperties.begin(), FDfmProperties.end(),
                [&prop](const std::string& name) { return SameTextAscii(name, prop->Name); });
            if (!listed) continue;
            const std::string context = current.Name + "." + prop->Name;
            if (prop->ValueKind == vkString) {
                // The '&' of a shortcut would cut a word in two, so "Sa&ve" is checked as "Save".
                // The untouched value goes along for LineOfWord, which looks the word up in the
                // pieces of the value as written.
                CheckText(fileName, prop->Line, context, RemoveChar(prop->Value, '&'), findings,
                          &prop->ValuePieces, prop->Value);
            } else if (prop->ValueKind == vkList) {
                for (size_t i = 0; i < prop->Items.size(); ++i) {
                    // Items without a line of their own are reported at the line of the property.
                    const std::int32_t line =
                        i < prop->ItemLines.size() ? prop->ItemLines[i] : prop->Line;
                    CheckText(fileName, line, context, RemoveChar(prop->Items[i], '&'), findings,
                              i < prop->ItemPieces.size() ? &prop->ItemPieces[i] : nullptr,
                              prop->Items[i]);
                }
            }
        }
    });
}

void TSpellingRun::CheckSourceText(std::string_view text, const std::string& fileName,
                                   const TSpellSettings& spelling, TFindingList& findings,
                                   TSourceExtractor extract) {
    // For callers that have no further use for the directives; they last as long as this one text.
    TSourceDirectives directives;
    CheckSourceText(text, fileName, spelling, findings, extract, directives);
}

void TSpellingRun::CheckSourceText(std::string_view text, const std::string& fileName,
                                   const TSpellSettings& spelling, TFindingList& findings,
                                   TSourceExtractor extract, TSourceDirectives& directives) {
    TSourceTextOptions options;
    options.CheckComments = spelling.checkComments;
    options.CheckStrings = spelling.checkStrings;
    options.SkipCodeLikeComments = spelling.skipCodeLikeComments;
    options.CodeAware = FOptions->CodeAware;
    // Strings of test sources are left out under the code rules; their comments are still checked.
    if (options.CodeAware && IsTestSource(fileName)) options.CheckStrings = false;
    TIdentifierEvent onIdentifier;
    if (options.CodeAware)
        onIdentifier = [this](std::string_view identifier) {
            // Identifiers are gathered as files pass and used in Finish, so a name declared in the
            // last file can still excuse a word reported in the first.
            FVocabulary->AddIdentifier(identifier);
        };
    const auto isKnown = [this](const std::string& word) { return FChecker->IsWordKnown(word); };
    ExtractTextsWithDirectives(
        text, options, directives,
        [&](TSourceTextKind kind, std::int32_t line, std::string_view piece) {
            if (options.CodeAware && kind == stStringLiteral &&
                (IsKeyLiteral(piece) || IsLetterPrefixedName(piece, isKnown)))
                return;
            // The options object is shared by all texts of the run, so the switch is on just for
            // this comment and taken back below; otherwise form texts checked later would have
            // their capitalised words taken for names.
            FOptions->SkipNames = FOptions->CodeAware && kind == stComment;
            CheckText(fileName, line, kind == stComment ? "comment" : "string literal", piece,
                      findings, nullptr, {}, &directives);
            FOptions->SkipNames = false;
        },
        onIdentifier, extract);
}

void TSpellingRun::CheckResourceScript(std::string_view text, const TResourceScript& script,
                                       const std::string& fileName, const TSpellSettings& spelling,
                                       TFindingList& findings) {
    // The directives of its comments hide the words of its texts too.
    TSpellSettings comments = spelling;
    // Only the comments are read in this pass. The strings are checked below from the parsed
    // script, with the context of their object or entry; leaving them on would report them twice.
    comments.checkStrings = false;
    TSourceDirectives directives;
    CheckSourceText(text, fileName, comments, findings, ExtractSourceTexts, directives);
    HarvestForm(*script.Root);
    // The names of the script are harvested before this return, so they reach the vocabulary even
    // when strings are not checked.
    if (!spelling.checkStrings) return;
    // Texts users see: markers go, and so do the format specifiers of strings for printf.
    const auto check = [&](std::int32_t line, const std::string& context, std::string_view shown) {
        CheckText(fileName, line, context, BlankFormatAndEscapes(RemoveChar(shown, '&'), true),
                  findings, nullptr, {}, &directives);
    };
    ForEachObject(*script.Root, [&](const TDfmObject& object) {
        if (const TDfmProp* caption = object.FindProp("Caption"))
            check(caption->Line, object.Name + ".Caption", caption->Value);
    });
    // The entry's identifier serves as the context, as the object name with ".Caption" does for
    // captions.
    for (const TResourceString& entry : script.Strings)
        check(entry.Line, entry.Id, entry.Text);
}

void TSpellingRun::HarvestForm(const TDfmObject& root) {
    if (FOptions->CodeAware) HarvestFormNames(root, *FVocabulary);
}

void TSpellingRun::Finish(TFindingList& findings) {
    // Under the plain word rules the findings stay as CheckText added them; none of the later
    // filters applies.
    if (!FOptions->CodeAware) return;
    // Taken before any finding goes: a lower-case finding dropped by another rule still
    // shows the word is written in lower case.
    const std::unordered_set<std::string> names = NamesByUse(findings, FNameCandidates);
    // Names are compared as written, path words case-folded: a file "ParserKit.pas" excuses
    // "parserkit" and "PARSERKIT" alike.
    findings.RemoveIf([&](const TFinding& finding) {
        return finding.Rule == &RuleUnknownWord &&
               (names.count(finding.Word) > 0 || FPathWords.count(FoldCase(finding.Word)) > 0);
    });
    FPathWords.clear();
    // Cleared together with the path words: if the last file name stayed, a next text from that
    // same file would not add its path words again.
    FLastFile.clear();
    DropProjectWords(findings, *FVocabulary, *FChecker);
    std::unordered_map<std::string, int> uses; // unknown words by their case-folded text
    for (int i = 0; i < findings.Count(); ++i) {
        // Counted after the removals above, so dropped findings do not make a word recur. Case is
        // ignored: one "Cfg" and one "cfg" make two uses, and IsAbbreviation is told that both
        // recur.
        if (findings[i].Rule == &RuleUnknownWord) ++uses[FoldCase(findings[i].Word)];
    }
    findings.RemoveIf([&](const TFinding& finding) {
        return finding.Rule == &RuleUnknownWord &&
               (FChecker->IsKnownForm(finding.Word) ||
                FChecker->IsAbbreviation(finding.Word, uses[FoldCase(finding.Word)] > 1));
    });
    // Hundreds of look-ups for each Cyrillic word; asked once per word.
    std::unordered_map<std::string, bool> terms;
    // A project identifier counts as a known word here, so a term can be recognised by either the
    // dictionaries or the vocabulary.
    const TIsKnownWord knownOrNamed = [this](const std::string& word) {
        return FChecker->IsWordKnown(word) || FVocabulary->Contains(word);
    };
    findings.RemoveIf([&](const TFinding& finding) {
        if (finding.Rule != &RuleUnknownWord) return false;
        // The placeholder false goes in with the first finding of a word and is then overwritten
        // by the real verdict; later findings of that spelling read it without asking again.
        const auto [verdict, added] = terms.try_emplace(finding.Word, false);
        if (added) verdict->second = IsTransliteratedTerm(finding.Word, knownOrNamed);
        return verdict->second;
    });
    // Asked last of the words' rules, as it costs hundreds of look-ups per word. Only the
    // addresses of findings still held are compared.
    findings.RemoveIf([this](const TFinding& finding) {
        // A candidate survives only if a known word is one edit away: "Adress" stays as a slip,
        // "Malgun" goes as a name. Other findings are not touched.
        return FNameCandidates.count(&finding) > 0 && !FChecker->IsNearKnownWord(finding.Word);
    });
    FNameCandidates.clear();
    DropProjectTerms(findings, *FChecker);
    CollapseRepeatedText(findings);
}

void TSpellingRun::CheckText(const std::string& fileName, std::int32_t line,
                             const std::string& context, std::string_view text,
                             TFindingList& findings, const std::vector<TDfmPiece>* pieces,
                             std::string_view value, const TSourceDirectives* directives) {
    // The texts of a file arrive one after another, so comparing with the last name spares
    // splitting the path for each of them. Finish looks at these words only under the code rules,
    // hence the condition.
    if (FOptions->CodeAware && fileName != FLastFile) {
        FLastFile = fileName;
        AddPathWords(fileName, FPathWords);
    }
    FTextUnknownWords->Clear();
    FChecker->CheckText(text, *FOptions, *FTextUnknownWords);
    // The common case ends here, before the language choice is asked: a text without unknown words
    // needs no judgement.
    if (FTextUnknownWords->Count() == 0 || IsFillerText(text)) return;
    // A false answer drops the text as a whole, so none of its unknown words becomes a finding.
    if (FDetectLanguage && !FLanguages->Judge(text, line, *FOptions, *FTextUnknownWords)) return;
    // Built once ahead of the loop, so that the findings of this text are given the same details
    // object.
    const TSharedText details("Text: " + SpellingDisplayText(text));
    for (int i = 0; i < FTextUnknownWords->Count(); ++i) {
        const std::string& word = FTextUnknownWords->Items()[static_cast<size_t>(i)];
        if (directives && directives->Hides(line, word)) continue;
        // Without pieces, as for comments and string literals, or under the plain rules, the word
        // is reported at the line of its text.
        const std::int32_t wordLine =
            pieces && FOptions->CodeAware ? LineOfWord(value, word, *pieces, line) : line;
        TFinding& finding = findings.Add(RuleUnknownWord, fileName, wordLine, context,
                                         "Unknown word \"" + word + "\"");
        finding.Word = word;
        finding.Details = details;
        // Finish recognises candidates by this address, so the entry stands for this one finding
        // and not for the word in general.
        if (FTextUnknownWords->IsName(i)) FNameCandidates.insert(&finding);
    }
}

void TSpellingRun::FinishFile(const std::string& fileName, TFindingList& findings) {
    FLanguages->AddFileFindings(fileName, findings);
}

TDecodingScore TSpellingRun::DecodingScore() {
    // The chooser is prepared only with detection on, so there is nothing to score with otherwise
    // and an empty scorer is returned. A real one refers to this run and must not outlive it.
    if (!FDetectLanguage) return {};
    return [this](std::string_view text) {
        return ScoreDecoding(text, [this](const std::string& word, const TLanguageInfo* language) {
            return FLanguages->KnowsWord(word, language);
        });
    };
}

void TSpellingRun::AddIgnoreWord(const std::string& word) {
    FChecker->AddIgnoreWord(word);
    // The chooser was given its own ignore words in Prepare, so telling the checker alone would
    // leave the word unknown when languages are judged.
    FLanguages->AddIgnoreWord(word);
}

std::string SpellingDisplayText(std::string_view text) {
    std::string display(TrimBlanks(text));
    // Line breaks become blanks one for one, so the text shows on a single line; a "\r\n" leaves
    // two blanks.
    std::replace(display.begin(), display.end(), '\r', ' ');
    std::replace(display.begin(), display.end(), '\n', ' ');
    // Code points are counted by their first bytes, so a cut never splits a sequence.
    size_t codePoints = 0;
    size_t cut = display.size();
    for (size_t i = 0; i < display.size(); ++i) {
        if (IsUtf8Continuation(display[i])) continue;
        // Marks the byte where the 118th code point starts, so a cut keeps 117 and the three dots
        // bring it to 120. A text of exactly 120 code points stays whole; one of 121 is cut.
        if (++codePoints == 118) cut = i;
        if (codePoints > 120) {
            display.resize(cut);
            display += "...";
            break;
        }
    }
    return display;
}

} // namespace orvane
