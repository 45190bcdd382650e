// The check run: collection of a project's or folder's files and the registered checks over
// them.
#include "engine/ProjectCheck.h"

#include "base/FileIO.h"
#include "base/FileKinds.h"
#include "base/Paths.h"
#include "base/TextUtils.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "dfm/DfmParser.h"
#include "dfm/ResourceScript.h"
#include "engine/CheckRegistry.h"
#include "engine/Rules.h"
#include "input/FormResolver.h"
#include "settings/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace orvane {

// Turns a path into a list of files and runs the selected checks over it, gathering their reports
// in Findings. CollectFiles fills the list from a folder, a single file or the names in a project.
// Run and Recheck both go through RunOver, which starts the checks, hands them each file by its
// kind and lets them finish. The form resolver, decoding score and current code page are members
// that the steps of a run share. An exception while one file is read or checked becomes a finding,
// and the run goes on.
const TRule RuleBinaryFormSkipped{"ORV3001",
                                  "BinaryFormSkipped",
                                  fcFile,
                                  fsInfo,
                                  "A binary form file was skipped.",
                                  "Save the form as text in the IDE so that it can be checked."};
// Added by RunOver for a std::exception from reading or checking one file, with the exception's
// text in the message.
const TRule RuleFileNotChecked{
    "ORV3003",
    "FileNotChecked",
    fcFile,
    fsError,
    "A file could not be read or checked.",
    "Make sure the file exists and can be read; the message gives the reason."};
// Reported against the project file; the message names the missing entry.
const TRule RuleListedFileNotFound{"ORV3004",
                                   "ListedFileNotFound",
                                   fcFile,
                                   fsWarning,
                                   "The project lists a file that does not exist.",
                                   "Remove the entry from the project file or restore the file."};
TProjectChecker::TProjectChecker(TAppSettings& settings)
    : TProjectChecker(settings, MakeChecks()) {}

// Takes over the checks but only refers to settings, which must outlive the checker. FSpelling
// points at the spelling check inside FChecks and stays null when there is none.
TProjectChecker::TProjectChecker(TAppSettings& settings,
                                 std::vector<std::unique_ptr<TCheck>> checks)
    : FSettings(settings), FChecks(std::move(checks)), FDictionaryFolder(DictionaryFolder()) {
    for (const auto& check : FChecks)
        if (auto* spelling = dynamic_cast<TSpellingCheck*>(check.get())) FSpelling = spelling;
}

TProjectChecker::TProjectChecker() : TProjectChecker(AppSettings()) {}

TProjectChecker::~TProjectChecker() = default;

const std::string& TProjectChecker::GetDictionaryFolder() const {
    return FDictionaryFolder;
}

// Throws std::logic_error when there is no spelling check; SpellReady answers false in that case.
TSpellChecker& TProjectChecker::SpellChecker() {
    if (!FSpelling) throw std::logic_error("no spelling check in this run");
    return FSpelling->Checker();
}

bool TProjectChecker::SpellReady() const {
    return FSpelling && FSpelling->Ready();
}

// With both flags false the selection is empty: the files are still walked and progress is
// reported, but no check sees them.
void TProjectChecker::Run(const TFileList& files, bool doTabOrder, bool doSpelling,
                          const TCheckProgressEvent& progress) {
    TCheckSelection checks;
    if (doTabOrder) checks.emplace_back("taborder");
    if (doSpelling) checks.emplace_back("spelling");
    Run(files, checks, progress);
}

// A path that does not exist leaves the list empty without an error, while an existing file of a
// kind that is neither checked nor a list throws EUnknownFileKind.
void TProjectChecker::CollectFiles(const std::string& path, TFileList& files) {
    files.Clear();
    // The scanned extensions are the configured ones that name a kind the checks read.
    std::vector<std::string> extensions = ExtensionSet(FSettings.general.sourceExtensions);
    std::erase_if(extensions, [](const std::string& extension) {
        return !IsCheckedKind(FileKindOf("." + extension));
    });
    if (DirectoryExists(path)) {
        ScanFolder(path, extensions, files);
        return;
    }
    if (!FileExists(path)) return;
    const TFileKind kind = FileKindOf(path);
    if (IsCheckedKind(kind)) AddUniqueFile(files, path);
    // A Pascal program or package is a source that lists its units too.
    if (IsProjectKind(kind) || kind == TFileKind::PascalProgram)
        CollectProject(path, kind, extensions, files);
    else if (!IsCheckedKind(kind))
        throw EUnknownFileKind(
            path + " is none of the kinds of file Orvane reads: " + AcceptedKindsText());
}

// Adds the files a project lists and the forms beside them; for a project group it calls itself
// for each listed project. A group within a group is passed over, so the recursion goes one level
// deep.
void TProjectChecker::CollectProject(const std::string& path, TFileKind kind,
                                     const std::vector<std::string>& extensions, TFileList& files) {
    bool isBinary = false;
    const std::string text = ReadTextFile(path, isBinary, FSettings.general.fallbackCodepage);
    // A program or an image would yield fragments that look like names. (A binary form reads
    // as an empty text and lists nothing.)
    if (LooksBinary(text)) throw std::runtime_error("Not a project file: " + path);
    // Names are relative to the project folder; a relative project path is taken from the
    // current folder so that they never resolve against the root.
    const std::string folder =
        ExtractFilePath(ToPath(path).is_relative() ? ExpandFileName(path) : path);
    // The forms beside a listed unit, of the form kinds the scan collects.
    std::vector<std::string_view> companions;
    for (const std::string_view form : ExtensionsOf(IsFormKind))
        if (std::ranges::find(extensions, form) != extensions.end()) companions.push_back(form);
    for (const std::string& name : ListedNames(text, kind)) {
        const std::string resolved = ResolveProjectPath(folder, name);
        // A missing entry is reported and skipped, and the rest of the list is still collected.
        if (resolved.empty()) {
            Findings.Add(RuleListedFileNotFound, path, 0, "project",
                         "File listed in project not found: " + name);
            continue;
        }
        const TFileKind listed = FileKindOf(resolved);
        if (kind == TFileKind::ProjectGroup) {
            if (listed == TFileKind::Project) CollectProject(resolved, listed, extensions, files);
            continue;
        }
        if (IsCheckedKind(listed)) {
            AddUniqueFile(files, resolved);
            AddPlatformViews(resolved, files);
        }
        // Done even for a listed file the checks do not read. With dfm among the companions,
        // src/Main.cpp leads to src/Main.dfm; a form that does not exist is no error, since a unit
        // need not have one.
        for (const std::string_view form : companions) {
            const std::string companion =
                ResolveProjectPath(folder, ChangeFileExt(name, "." + std::string(form)));
            if (companion.empty()) continue;
            AddUniqueFile(files, companion);
            AddPlatformViews(companion, files);
        }
    }
}

// The empty function passed as wanted lets RunOver take the whole list. The run's code pages are
// cleared here but not in Recheck, which goes on with those of the last run.
void TProjectChecker::Run(const TFileList& files, const TCheckSelection& checks,
                          const TCheckProgressEvent& progress) {
    Findings.Clear();
    FFilesRead = 0;
    FRunCodepages.Clear();
    RunOver(files, checks, progress, {}, Findings);
}

// Replaces the findings of the files in paths and leaves the others. paths must be spelled as in
// files, since they are compared exactly. The whole list is still passed on, so that the resolver
// can find ancestors outside paths.
void TProjectChecker::Recheck(const TFileList& files, const std::vector<std::string>& paths,
                              const TCheckSelection& checks) {
    const auto listed = [&paths](const std::string& path) {
        return std::ranges::find(paths, path) != paths.end();
    };
    // Collected apart, so that the old findings stay in place until RunOver has ended.
    TFindingList fresh;
    // RunOver counts on from the present value: after a run that read 40 files, rechecking one
    // would give 41.
    const int filesRead = FFilesRead; // of the last run
    RunOver(files, checks, {}, listed, fresh);
    FFilesRead = filesRead;
    Findings.RemoveIf([&](const TFinding& finding) { return listed(finding.FileName); });
    // The run's own findings (a dictionary that cannot be read) are the last run's already.
    for (int i = 0; i < fresh.Count(); ++i)
        if (listed(fresh[i].FileName)) Findings.Add(*fresh[i].Rule, "", 0, "", "") = fresh[i];
}

// The order of the steps matters: Start settles which checks run, the score is asked for with that
// knowledge, the resolver needs the score, and only then are files opened.
void TProjectChecker::RunOver(const TFileList& files, const TCheckSelection& checks,
                              const TCheckProgressEvent& progress,
                              const std::function<bool(const std::string&)>& wanted,
                              TFindingList& into) {
    const TGeneralSettings& general = FSettings.general;
    TCheckRun context{FSettings, GetDictionaryFolder()};
    // The selected checks that can run, in the registry's order.
    std::vector<TCheck*> run;
    // Start is called for selected checks alone and may add findings of its own. A check whose
    // Start returns false is handed no files in this run.
    for (const auto& check : FChecks)
        if (std::ranges::find(checks, check->Id()) != checks.end() && check->Start(context, into))
            run.push_back(check.get());
    // The first judgement of every check, whether it runs or not: a legacy file reads the same
    // in a run of any checks.
    FScore = {};
    for (const auto& check : FChecks) {
        FScore = check->DecodingScore(context, std::ranges::find(run, check.get()) != run.end());
        if (FScore) break;
    }
    // What the running checks read, taken together, so that a file of a kind none of them wants is
    // not opened.
    bool readForms = false, readSources = false, readScripts = false, merge = false;
    for (TCheck* check : run) {
        readForms = readForms || check->ReadsForms();
        readSources = readSources || check->ReadsSources(FSettings);
        readScripts = readScripts || check->ReadsResourceScripts(FSettings);
        merge = merge || check->MergesForms();
    }
    // A new resolver for each pass, so that forms changed since the last one are read again. It
    // gets the whole list, ignored files included, as an ancestor may be among them.
    FForms = std::make_unique<TFormResolver>(
        files.Items(), TFormReadOptions{.Codepage = general.fallbackCodepage,
                                        .ReadBinary = general.readBinaryForms,
                                        .DetectEncoding = general.detectEncoding,
                                        .Score = FScore});
    context.Forms = FForms.get();
    bool cancel = false;
    for (int i = 0; i < files.Count(); ++i) {
        const std::string& path = files[i];
        // Skipped before progress is called, so the reported positions can jump: they are places
        // in files, not a count of checked ones.
        if (general.IsIgnored(path) || (wanted && !wanted(path))) continue;
        if (progress) {
            progress(ExtractFileName(path), i, files.Count(), cancel);
            // Leaves only the loop; Finish is still called and the findings so far are kept.
            if (cancel) break;
        }
        const int firstFinding = into.Count();
        // Emptied for each file, so that one that fails before it is decoded does not get the code
        // page of the file before it.
        FCurrentCodepage.clear();
        try {
            const TFileKind kind = FileKindOf(path);
            if (IsFormKind(kind)) {
                if (readForms) CheckForm(path, run, merge, context, into);
            } else if (IsCodeKind(kind) && readSources) {
                CheckSource(path, kind, run, context, into);
            } else if (kind == TFileKind::ResourceScript && readScripts) {
                CheckResourceScript(path, run, context, into);
            }
        } catch (const std::exception& e) {
            // bad_alloc included: a file too large to hold is that file's problem only.
            into.Add(RuleFileNotChecked, path, 0, "file",
                     std::string("Cannot check file: ") + e.what());
        }
        // Called also for a file that failed or that no check reads, and before NoteCodepage, so
        // that findings added here get the note too.
        for (TCheck* check : run)
            check->FileDone(path, into);
        NoteCodepage(into, firstFinding);
    }
    for (TCheck* check : run)
        check->Finish(into);
    // A finding of a rule no check lists would be missing from the rule table and reports.
    for (int i = 0; i < into.Count(); ++i)
        RuleIndex(*into[i].Rule);
}

// The findings from firstFinding on are those the current file added. Empty details become the
// note alone; others keep their text and get the note on a new line.
void TProjectChecker::NoteCodepage(TFindingList& findings, int firstFinding) {
    if (FCurrentCodepage.empty() || !FSettings.general.detectEncoding) return;
    const std::string note = "Read as " + FCurrentCodepage + ".";
    for (int i = firstFinding; i < findings.Count(); ++i) {
        TSharedText& details = findings[i].Details;
        details += details.empty() ? note : "\n" + note;
    }
}

// A form is either skipped and not counted, counted but reported by its Problem, or passed to the
// checks. The second case relies on the resolver setting Problem when a form that is not skipped
// has no Root.
void TProjectChecker::CheckForm(const std::string& fileName, const std::vector<TCheck*>& run,
                                bool merge, TCheckRun& context, TFindingList& findings) {
    const TFormFile& form = FForms->Form(fileName);
    FCurrentCodepage = form.Codepage;
    if (form.Skipped) {
        findings.Add(RuleBinaryFormSkipped, fileName, 0, "dfm",
                     "Binary DFM skipped (save as text to check it)");
        return;
    }
    ++FFilesRead; // read, even when it cannot be parsed
    if (!form.Root) {
        findings.Add(*form.Problem, fileName, form.ProblemLine, "dfm", form.ProblemMessage);
        return;
    }
    // Merging here shows whether an ancestor or frame is missing. The checks are still handed the
    // file's own form and can reach the resolver through context.Forms.
    if (merge && TFormResolver::NeedsOtherForms(*form.Root)) {
        const TMergedForm& merged = FForms->Merged(fileName);
        if (!merged.Missing.empty())
            findings.Add(RuleAncestorNotFound, fileName, 0, "dfm",
                         "Ancestor form of " + merged.Missing + " not found; checked without it");
    }
    for (TCheck* check : run)
        if (check->ReadsForms()) check->CheckForm(context, fileName, form, findings);
    // form refers to an object of the resolver, so this has to wait until the last check has used
    // it.
    FForms->Forget(fileName);
}

// The text is decoded once and shared by the checks. The code page lands in FCurrentCodepage, from
// which NoteCodepage later makes its note.
void TProjectChecker::CheckSource(const std::string& fileName, TFileKind kind,
                                  const std::vector<TCheck*>& run, TCheckRun& context,
                                  TFindingList& findings) {
    bool isBinary = false;
    const std::string text =
        ReadTextFile(fileName, isBinary, FSettings.general.fallbackCodepage,
                     FSettings.general.detectEncoding, &FCurrentCodepage, FScore, &FRunCodepages);
    // Counted after the read, so a file whose reading throws is left out.
    ++FFilesRead;
    for (TCheck* check : run)
        if (check->ReadsSources(FSettings))
            check->CheckSource(context, fileName, kind, text, findings);
}

// Starts from the raw bytes, which DecodeResourceScript turns into text, and parses once; each
// check gets both the text and the parsed script.
void TProjectChecker::CheckResourceScript(const std::string& fileName,
                                          const std::vector<TCheck*>& run, TCheckRun& context,
                                          TFindingList& findings) {
    const std::string text = DecodeResourceScript(
        ReadFileBytes(fileName), FSettings.general.fallbackCodepage, &FCurrentCodepage,
        FSettings.general.detectEncoding, FScore, &FRunCodepages);
    const TResourceScript script = ParseResourceScript(text);
    ++FFilesRead;
    for (TCheck* check : run)
        if (check->ReadsResourceScripts(FSettings))
            check->CheckResourceScript(context, fileName, text, script, findings);
}

// Throws through SpellChecker when there is no spelling check, whereas AddIgnoreWord then does
// nothing.
void TProjectChecker::Suggest(const std::string& word, std::vector<std::string>& list) {
    SpellChecker().Suggest(word, list, FSettings.Group<TSpellSettings>().maxSuggestions);
}

void TProjectChecker::AddIgnoreWord(const std::string& word) {
    if (FSpelling) FSpelling->AddIgnoreWord(word);
}

} // namespace orvane
