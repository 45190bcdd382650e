// The check run: collection of a project's or folder's files and the TabOrder and spelling
// checks over them.
#include "engine/ProjectCheck.h"

#include "base/Paths.h"
#include "base/TextUtils.h"
#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "checks/spelling/SourceText.h"
#include "checks/spelling/SpellCheck.h"
#include "dfm/DfmParser.h"
#include "dfm/FormKind.h"
#include "engine/FormResolver.h"
#include "engine/SpellingRun.h"
#include "engine/WholeFormCheck.h"
#include "settings/Settings.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace orvane {

const TRule RuleBinaryFormSkipped{"ORV3001",
                                  "BinaryFormSkipped",
                                  fcFile,
                                  fsInfo,
                                  "A binary form file was skipped.",
                                  "Save the form as text in the IDE so that it can be checked."};
const TRule RuleFormNotParsed{
    "ORV3002",
    "FormNotParsed",
    fcFile,
    fsError,
    "A form file could not be parsed.",
    "Repair the form file at the reported line; nothing else in it was checked."};
const TRule RuleFileNotChecked{
    "ORV3003",
    "FileNotChecked",
    fcFile,
    fsError,
    "A file could not be read or checked.",
    "Make sure the file exists and can be read; the message gives the reason."};
const TRule RuleListedFileNotFound{"ORV3004",
                                   "ListedFileNotFound",
                                   fcFile,
                                   fsWarning,
                                   "The project lists a file that does not exist.",
                                   "Remove the entry from the project file or restore the file."};
const TRule RuleDictionaryProblem{
    "ORV3005",
    "DictionaryProblem",
    fcFile,
    fsError,
    "A dictionary could not be used.",
    "Install libhunspell and the dictionaries named in spelling.languages in the dictionary "
    "folder, or choose other languages."};

TProjectChecker::TProjectChecker(TAppSettings& settings)
    : FSettings(settings), FSpelling(std::make_unique<TSpellingRun>()),
      FDictionaryFolder(DictionaryFolder()) {}

TProjectChecker::TProjectChecker() : TProjectChecker(AppSettings()) {}

TProjectChecker::~TProjectChecker() = default;

const std::string& TProjectChecker::GetDictionaryFolder() const {
    return FDictionaryFolder;
}

TSpellChecker& TProjectChecker::SpellChecker() {
    return FSpelling->Checker();
}

void TProjectChecker::CollectFiles(const std::string& path, TFileList& files) {
    files.Clear();
    const std::vector<std::string> extensions = ExtensionSet(FSettings.general.sourceExtensions);
    if (DirectoryExists(path)) {
        ScanFolder(path, extensions, files);
        return;
    }
    if (!FileExists(path)) return;
    const std::string extension = AsciiLowerCase(ExtractFileExt(path));
    if (extension == ".cpp" || extension == ".h" || IsFormFileName(path)) {
        AddUniqueFile(files, path);
        return;
    }

    bool isBinary = false;
    const std::string text = ReadTextFile(path, isBinary, FSettings.general.fallbackCodepage);
    // A program or an image would yield fragments that look like names. (A binary form reads
    // as an empty text and lists nothing.)
    if (LooksBinary(text)) throw std::runtime_error("Not a project file: " + path);
    // Names are relative to the project folder; a relative project path is taken from the
    // current folder so that they never resolve against the root.
    const std::string folder =
        ExtractFilePath(ToPath(path).is_relative() ? ExpandFileName(path) : path);
    // A unit's form is a .dfm (VCL) or a .fmx (FireMonkey) beside it; the project names its
    // class only.
    std::vector<std::string> formExtensions;
    for (const char* form : {"dfm", "fmx"})
        if (std::ranges::find(extensions, form) != extensions.end())
            formExtensions.push_back(std::string(".") + form);
    for (const std::string& name : ListedNames(text)) {
        const std::string resolved = ResolveProjectPath(folder, name);
        if (resolved.empty()) {
            Findings.Add(RuleListedFileNotFound, path, 0, "project",
                         "File listed in project not found: " + name);
            continue;
        }
        AddUniqueFile(files, resolved);
        if (IsFormFileName(resolved)) AddPlatformViews(resolved, files);
        for (const std::string& formExtension : formExtensions) {
            const std::string form = ResolveProjectPath(folder, ChangeFileExt(name, formExtension));
            if (form.empty()) continue;
            AddUniqueFile(files, form);
            AddPlatformViews(form, files);
        }
    }
}

void AddPlatformViews(const std::string& form, TFileList& files) {
    if (FormFrameworkOf(form) != ffFmx) return;
    // "Unit1.fmx" has its views beside it: "Unit1.iPhone47in.fmx", "Unit1.LgXhdpiPh.fmx".
    const std::string stem = ExtractFileName(ChangeFileExt(form, "")) + ".";
    std::vector<std::string> views;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ToPath(ExtractFilePath(form)), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = FromPath(it->path().filename());
        const std::string view = ChangeFileExt(name, "");
        if (view.size() > stem.size() && StartsWithTextAscii(view, stem) &&
            FormFrameworkOf(name) == ffFmx &&
            SameFileName(PlatformViewMaster(FromPath(it->path())), form))
            views.push_back(FromPath(it->path()));
    }
    std::sort(views.begin(), views.end());
    for (const std::string& view : views)
        AddUniqueFile(files, view);
}

void TProjectChecker::Run(const TFileList& files, const TCheckSelection& checks,
                          const TCheckProgressEvent& progress) {
    Findings.Clear();
    TCheckSelection run = checks;
    if (run.Spelling) {
        FSpellReady = FSpelling->Prepare(FSettings.spelling, GetDictionaryFolder());
        for (const std::string& message : SpellChecker().Messages())
            Findings.Add(RuleDictionaryProblem, "", 0, "dictionary", message);
        run.Spelling = FSpellReady;
    }
    const TGeneralSettings& general = FSettings.general;
    const bool readForms = run.TabOrder || run.Spelling || run.AccessKeys;
    const bool readSources =
        run.Spelling && (FSettings.spelling.checkComments || FSettings.spelling.checkStrings);
    TFormReadOptions formOptions{general.fallbackCodepage,
                                 general.readBinaryForms,
                                 FSettings.tabOrder.keyboardModel,
                                 general.detectEncoding,
                                 {}};
    if (run.Spelling) formOptions.Score = FSpelling->DecodingScore();
    FForms = std::make_unique<TFormResolver>(files.Items(), std::move(formOptions));
    bool cancel = false;
    for (int i = 0; i < files.Count(); ++i) {
        const std::string& path = files[i];
        if (general.IsIgnored(path)) continue;
        if (progress) {
            progress(ExtractFileName(path), i, files.Count(), cancel);
            if (cancel) break;
        }
        const int firstFinding = Findings.Count();
        FCurrentCodepage.clear();
        try {
            if (IsFormFileName(path)) {
                if (readForms) CheckDfmFile(path, run);
            } else if (readSources) {
                CheckSourceFile(path);
            }
        } catch (const std::exception& e) {
            // bad_alloc included: a file too large to hold is that file's problem only.
            Findings.Add(RuleFileNotChecked, path, 0, "file",
                         std::string("Cannot check file: ") + e.what());
        }
        if (run.Spelling) FSpelling->FinishFile(path, Findings);
        NoteCodepage(firstFinding);
    }
    if (run.Spelling) FSpelling->Finish(Findings);
}

void TProjectChecker::NoteCodepage(int firstFinding) {
    if (FCurrentCodepage.empty() || !FSettings.general.detectEncoding) return;
    const std::string note = "Read as " + FCurrentCodepage + ".";
    for (int i = firstFinding; i < Findings.Count(); ++i) {
        std::string& details = Findings[i].Details;
        details += details.empty() ? note : "\n" + note;
    }
}

void TProjectChecker::CheckDfmFile(const std::string& fileName, const TCheckSelection& checks) {
    const TFormFile& form = FForms->Form(fileName);
    FCurrentCodepage = form.Codepage;
    if (form.Skipped) {
        Findings.Add(RuleBinaryFormSkipped, fileName, 0, "dfm",
                     "Binary DFM skipped (save as text to check it)");
        return;
    }
    if (!form.Root) {
        Findings.Add(*form.Problem, fileName, form.ProblemLine, "dfm", form.ProblemMessage);
        return;
    }
    const TDfmObject& root = *form.Root;
    if (checks.TabOrder) {
        const TTabOrderSettings& tabOrder = FSettings.tabOrder;
        TTabOrderOptions options;
        options.CheckDuplicates = tabOrder.checkDuplicates;
        options.CheckGaps = tabOrder.checkGaps;
        options.CheckVisualOrder = tabOrder.checkVisualOrder;
        options.KeyboardModel = tabOrder.keyboardModel;
        options.Mode = tabOrder.mode;
        options.Tolerance = tabOrder.tolerance;
        options.Framework = FormFrameworkOf(fileName);
        options.FocusClasses = {FSettings.forms.focusableClasses,
                                FSettings.forms.unfocusableClasses};
        CheckWholeFormTabOrder(*FForms, fileName, options, Findings);
    }
    if (checks.Spelling) FSpelling->HarvestForm(root);
    if (checks.Spelling && FSettings.spelling.checkDfm)
        FSpelling->CheckDfmTexts(root, fileName, Findings);
    if (checks.AccessKeys) {
        const TAccessKeySettings& keys = FSettings.accessKeys;
        TAccessKeyOptions options{
            keys.checkDuplicates,
            keys.checkDeadKeys,
            keys.checkMenus,
            keys.checkShortcuts,
            keys.checkFocusControlPlace,
            FormFrameworkOf(fileName),
            {FSettings.forms.focusableClasses, FSettings.forms.unfocusableClasses},
            {}};
        // An action of a data module of the run ("DataModule1.actSave").
        options.FindAction = [this, &fileName](std::string_view module, std::string_view action) {
            return FForms->FindInModule(module, action, fileName);
        };
        CheckWholeFormAccessKeys(*FForms, fileName, options, !checks.TabOrder, Findings);
    }
    FForms->Forget(fileName);
}

void TProjectChecker::CheckSourceFile(const std::string& fileName) {
    bool isBinary = false;
    const std::string text = ReadTextFile(fileName, isBinary, FSettings.general.fallbackCodepage,
                                          FSettings.general.detectEncoding, &FCurrentCodepage,
                                          FSpelling->DecodingScore());
    // Data under a source name (a table compiled in, an object file) would give words of
    // noise: one Info says the file was passed over.
    if (IsNotText(text))
        Findings.Add(RuleNotTextFile, fileName, 0, "spelling", "Not a text file; not checked");
    else
        FSpelling->CheckSourceText(text, fileName, FSettings.spelling, Findings);
}

void TProjectChecker::Suggest(const std::string& word, std::vector<std::string>& list) {
    SpellChecker().Suggest(word, list, FSettings.spelling.maxSuggestions);
}

void TProjectChecker::AddIgnoreWord(const std::string& word) {
    FSpelling->AddIgnoreWord(word);
}

} // namespace orvane
