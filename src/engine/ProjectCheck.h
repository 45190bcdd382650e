// The check engine: collects the files of a project, a folder or one file, reads files as
// UTF-8 text, and runs the TabOrder and spelling checks over the collected list, turning
// every result and every per-file problem into a finding.
#pragma once

#include "findings/Findings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvane {

// Problems of the run itself and of files that could not be checked.
extern const TRule RuleBinaryFormSkipped;
extern const TRule RuleFormNotParsed;
extern const TRule RuleFileNotChecked;
extern const TRule RuleListedFileNotFound;
extern const TRule RuleDictionaryProblem;

class TAppSettings;
class TDfmObject;
class TLanguageChooser;
class TSpellChecker;
class TUnknownWords;
struct TSpellOptions;
enum TSourceTextKind : int;

// The collected file list: full UTF-8 paths in the order of addition, never two entries that
// name the same file (platform file-name equality). Look-ups are hashed.
class TFileList {
public:
    // Appends path unless an entry names the same file; true when it was appended.
    bool Add(const std::string& path);
    void Clear();
    bool Contains(std::string_view path) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& operator[](int index) const { return FItems[static_cast<size_t>(index)]; }
    const std::vector<std::string>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::string> FItems;
    std::unordered_set<std::string> FKeys;
};

void AddUniqueFile(TFileList& files, const std::string& path);

// Strict UTF-8: no lone continuation bytes, no F5..FF, no overlong forms, no surrogates.
bool IsValidUtf8(std::string_view bytes);

// Text in the code page named codepage (as iconv knows it) converted to UTF-8; a byte that
// cannot be converted becomes U+FFFD. An unknown code page leaves the bytes unchanged.
std::string ConvertToUtf8(std::string_view bytes, const std::string& codepage);

// Reads a whole file as UTF-8 text. A binary form file gives an empty text and IsBinary;
// a UTF-8 byte order mark is dropped; text that is not valid UTF-8 is converted from the code
// page detected in it when detectEncoding is set and detection is sure, else from
// fallbackCodepage (unchanged when the code page is unknown); codepageUsed, when given,
// receives the code page converted from (empty for UTF-8). Throws std::runtime_error with
// the system's message when the file cannot be read.
std::string ReadTextFile(const std::string& fileName, bool& isBinary,
                         const std::string& fallbackCodepage, bool detectEncoding = false,
                         std::string* codepageUsed = nullptr);

// The full path of the existing file that name designates relative to base (pieces matched
// with ASCII case folding when the exact spelling is missing), or an empty text.
std::string ResolveProjectPath(const std::string& base, const std::string& name);

// The names a project file lists, in the order they are resolved: every quoted name or
// whole element text ending in a source or form extension, then the pieces of every
// ADDITIONAL="..." value split at ";" and ",".
std::vector<std::string> ListedNames(std::string_view projectText);

// A checked text as the details of a spelling finding show it: trimmed, CR and LF each
// replaced by a space, and cut to 117 code points plus "..." when longer than 120.
std::string SpellingDisplayText(std::string_view text);

// Called before each checked file: the name without folder, its 0-based position in the list,
// the list's entry count, and a flag the callee sets to stop the run.
using TCheckProgressEvent =
    std::function<void(const std::string& fileName, int index, int count, bool& cancel)>;

class TProjectChecker {
public:
    // Reads its settings from settings (the program's AppSettings by default).
    explicit TProjectChecker(TAppSettings& settings);
    TProjectChecker();
    ~TProjectChecker();
    TProjectChecker(const TProjectChecker&) = delete;
    TProjectChecker& operator=(const TProjectChecker&) = delete;

    // Findings of the last run, and of CollectFiles, which appends to them.
    TFindingList Findings;

    // Clears files, then fills it from a folder scan, one source or form file, or the names a
    // project file lists. Throws when a project file cannot be read.
    void CollectFiles(const std::string& path, TFileList& files);

    // Clears Findings and checks every file of the list that is not ignored.
    void Run(const TFileList& files, bool doTabOrder, bool doSpelling,
             const TCheckProgressEvent& progress = {});

    // Suggestions of the dictionaries opened by the last spelling run.
    void Suggest(const std::string& word, std::vector<std::string>& list);
    // Later checks with this object no longer report word.
    void AddIgnoreWord(const std::string& word);

    // The folder holding the dictionaries and technical.txt; DictionaryFolder() by default.
    void SetDictionaryFolder(std::string folder) { FDictionaryFolder = std::move(folder); }
    const std::string& GetDictionaryFolder() const;

    TSpellChecker& SpellChecker() { return *FSpellChecker; }
    bool SpellReady() const { return FSpellReady; }

private:
    // Names the code page of the file just checked in the details of its findings.
    void NoteCodepage(int firstFinding);
    void CheckDfmFile(const std::string& fileName, bool doTabOrder, bool doSpelling);
    void PrepareSpelling();
    void CheckDfmTexts(const TDfmObject& object, const std::string& fileName);
    void CheckSourceFile(const std::string& fileName);
    void OnSourceText(TSourceTextKind kind, std::int32_t line, std::string_view text);
    void SpellCheckText(const std::string& fileName, std::int32_t line, const std::string& context,
                        std::string_view text);

    TAppSettings& FSettings;
    std::unique_ptr<TSpellChecker> FSpellChecker;
    std::unique_ptr<TSpellOptions> FSpellOptions;
    bool FSpellReady = false;
    std::vector<std::string> FDfmProperties;
    std::unique_ptr<TUnknownWords> FTextUnknownWords; // scratch: unknown words of one text
    std::unique_ptr<TLanguageChooser> FLanguages;
    std::string FCurrentFile;
    std::string FCurrentCodepage; // converted from; empty for UTF-8
    std::string FDictionaryFolder;
};

} // namespace orvane
