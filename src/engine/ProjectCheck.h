// The check run: collects the files of a project, a folder or one file, and runs the TabOrder
// and spelling checks over the collected list, turning every result and every per-file
// problem into a finding. Offers the file list, text reading and project-file names with it.
#pragma once

#include "engine/FileCollection.h"
#include "engine/ProjectFile.h"
#include "engine/TextFile.h"
#include "findings/Findings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// Problems of the run itself and of files that could not be checked.
extern const TRule RuleBinaryFormSkipped;
extern const TRule RuleFormNotParsed;
extern const TRule RuleFileNotChecked;
extern const TRule RuleListedFileNotFound;
extern const TRule RuleDictionaryProblem;

class TAppSettings;
class TFormResolver;
class TSpellChecker;
class TSpellingRun;

// Called before each checked file: the name without folder, its 0-based position in the list,
// the list's entry count, and a flag the callee sets to stop the run.
using TCheckProgressEvent =
    std::function<void(const std::string& fileName, int index, int count, bool& cancel)>;

// The checks a run performs.
struct TCheckSelection {
    bool TabOrder = false;
    bool Spelling = false;
    bool AccessKeys = false;
};

// Appends the platform views of a FireMonkey form that lie beside it ("Unit1.iPhone47in.fmx"
// for "Unit1.fmx"), sorted by name; nothing for other files.
void AddPlatformViews(const std::string& form, TFileList& files);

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
    // project file lists. Throws when a project file cannot be read or is not text.
    void CollectFiles(const std::string& path, TFileList& files);

    // Clears Findings and checks every file of the list that is not ignored.
    void Run(const TFileList& files, const TCheckSelection& checks,
             const TCheckProgressEvent& progress = {});
    // A run of the TabOrder and spelling checks only.
    void Run(const TFileList& files, bool doTabOrder, bool doSpelling,
             const TCheckProgressEvent& progress = {}) {
        Run(files, TCheckSelection{doTabOrder, doSpelling, false}, progress);
    }

    // Suggestions of the dictionaries opened by the last spelling run.
    void Suggest(const std::string& word, std::vector<std::string>& list);
    // Later checks with this object no longer report word.
    void AddIgnoreWord(const std::string& word);

    // The folder holding the dictionaries and technical.txt; DictionaryFolder() by default.
    void SetDictionaryFolder(std::string folder) { FDictionaryFolder = std::move(folder); }
    const std::string& GetDictionaryFolder() const;

    TSpellChecker& SpellChecker();
    bool SpellReady() const { return FSpellReady; }

private:
    // Names the code page of the file just checked in the details of its findings.
    void NoteCodepage(int firstFinding);
    void CheckDfmFile(const std::string& fileName, const TCheckSelection& checks);
    void CheckSourceFile(const std::string& fileName);

    TAppSettings& FSettings;
    std::unique_ptr<TSpellingRun> FSpelling;
    std::unique_ptr<TFormResolver> FForms; // the forms of the current run
    bool FSpellReady = false;
    std::string FDictionaryFolder;
    std::string FCurrentCodepage; // of the file being checked; empty for UTF-8
};

} // namespace orvane
