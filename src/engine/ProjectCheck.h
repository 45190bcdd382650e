// The check run: collects the files of a project, a folder or one file, and runs the
// registered checks over the collected list, turning every result and every per-file problem
// into a finding.
#pragma once

#include "base/FileKinds.h"
#include "checks/Check.h"
#include "checks/spelling/SpellingCheck.h"
#include "findings/Findings.h"
#include "input/FileCollection.h"
#include "input/ProjectFile.h"
#include "input/TextFile.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// Problems of the run itself and of files that could not be checked.
extern const TRule RuleBinaryFormSkipped;
extern const TRule RuleFileNotChecked;
extern const TRule RuleListedFileNotFound;

// Thrown by CollectFiles for a path that is no folder and none of the kinds of FileKindTable.
class EUnknownFileKind : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class TAppSettings;
class TFormResolver;
class TSpellChecker;

// Called before each checked file: the name without folder, its 0-based position in the list,
// the list's entry count, and a flag the callee sets to stop the run.
using TCheckProgressEvent =
    std::function<void(const std::string& fileName, int index, int count, bool& cancel)>;

// The checks a run performs: their ids (TCheck::Id).
using TCheckSelection = std::vector<std::string>;

class TProjectChecker {
public:
    // Reads its settings from settings (the program's AppSettings by default) and runs the
    // registered checks, or those given.
    explicit TProjectChecker(TAppSettings& settings);
    TProjectChecker(TAppSettings& settings, std::vector<std::unique_ptr<TCheck>> checks);
    TProjectChecker();
    ~TProjectChecker();
    TProjectChecker(const TProjectChecker&) = delete;
    TProjectChecker& operator=(const TProjectChecker&) = delete;

    // Findings of the last run, and of CollectFiles, which appends to them.
    TFindingList Findings;

    // Clears files, then fills it from a folder scan, one form, source, header or resource
    // script, or the
    // names a project file (or the projects of a project group) lists; a Pascal program or
    // package brings itself and the units of its uses clause. Throws EUnknownFileKind
    // for a file of none of these kinds, std::runtime_error when a project file cannot be read
    // or is not text.
    void CollectFiles(const std::string& path, TFileList& files);

    // Clears Findings and checks every file of the list that is not ignored. Throws
    // std::logic_error when a check raised a rule that no check lists.
    void Run(const TFileList& files, const TCheckSelection& checks,
             const TCheckProgressEvent& progress = {});
    // Checks the files paths of the list again after they changed: their findings are replaced
    // by those of the new check, the other findings stay. Meant for the form checks, which judge
    // each file on its own (forms of the list are read as ancestors and frames).
    void Recheck(const TFileList& files, const std::vector<std::string>& paths,
                 const TCheckSelection& checks);
    // A run of the TabOrder and spelling checks only.
    void Run(const TFileList& files, bool doTabOrder, bool doSpelling,
             const TCheckProgressEvent& progress = {});

    // Suggestions of the dictionaries opened by the last spelling run.
    void Suggest(const std::string& word, std::vector<std::string>& list);
    // Later checks with this object no longer report word.
    void AddIgnoreWord(const std::string& word);

    // The folder holding the dictionaries and technical.txt; DictionaryFolder() by default.
    void SetDictionaryFolder(std::string folder) { FDictionaryFolder = std::move(folder); }
    const std::string& GetDictionaryFolder() const;

    // The files of the last run that a check read (a form whose check ran, a source or header
    // whose text was spell-checked, a resource script a check read).
    int FilesRead() const { return FFilesRead; }

    TSpellChecker& SpellChecker();
    bool SpellReady() const;

private:
    void CollectProject(const std::string& path, TFileKind kind,
                        const std::vector<std::string>& extensions, TFileList& files);
    // Checks the files of the list that are not ignored and that wanted accepts (all when it is
    // empty), adding the findings to into.
    void RunOver(const TFileList& files, const TCheckSelection& checks,
                 const TCheckProgressEvent& progress,
                 const std::function<bool(const std::string&)>& wanted, TFindingList& into);
    // Names the code page of the file just checked in the details of its findings.
    void NoteCodepage(TFindingList& findings, int firstFinding);
    void CheckForm(const std::string& fileName, const std::vector<TCheck*>& run, bool merge,
                   TCheckRun& context, TFindingList& findings);
    void CheckSource(const std::string& fileName, TFileKind kind, const std::vector<TCheck*>& run,
                     TCheckRun& context, TFindingList& findings);
    void CheckResourceScript(const std::string& fileName, const std::vector<TCheck*>& run,
                             TCheckRun& context, TFindingList& findings);

    TAppSettings& FSettings;
    std::vector<std::unique_ptr<TCheck>> FChecks;
    TSpellingCheck* FSpelling = nullptr;   // in FChecks, if there: suggestions, ignore list
    std::unique_ptr<TFormResolver> FForms; // the forms of the current run
    int FFilesRead = 0;
    std::string FDictionaryFolder;
    std::string FCurrentCodepage; // of the file being checked; empty for UTF-8
    TRunCodepages FRunCodepages;  // what the run's sources were read as
    TDecodingScore FScore;        // judges the run's decodings of legacy files
};

} // namespace orvane
