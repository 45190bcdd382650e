// The run of orvane-cli: options, settings, collection, check, hiding rules, baseline and
// report.
#include "cli/CliApp.h"

#include "OrvaneVersion.h"
#include "base/FileIO.h"
#include "base/Paths.h"
#include "checks/spelling/SpellSettings.h"
#include "cli/Baseline.h"
#include "cli/CliOptions.h"
#include "cli/DistinctWords.h"
#include "cli/FindingIdentity.h"
#include "cli/ReportWriters.h"
#include "engine/CheckRegistry.h"
#include "engine/FindingText.h"
#include "engine/FormFixer.h"
#include "engine/HidingRules.h"
#include "engine/ProjectCheck.h"
#include "engine/ProjectConfig.h"
#include "settings/Settings.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace orvane {

namespace {

// Carries a command line through to an exit status. RunCli parses the options, answers help and
// version itself and leaves the rest to TCliRun::Execute, which loads the settings, applies the
// project configuration, collects the files and then lists, fixes or checks them. In a check run
// the findings pass through the hiding rules, then the baseline, then the report writer. Failures
// travel up as exceptions to RunCli, which prints them and returns 2.
constexpr const char* ProgramName = "orvane-cli";

// A failure that ends the run with exit status 2.
class ERunFailed : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

void WriteWholeFile(const std::string& fileName, const std::string& text) {
    const std::error_code ec = WriteFileBytes(fileName, text);
    if (ec) throw ERunFailed("cannot write " + fileName + ": " + ec.message());
}

using TWriter = std::function<void(std::ostream&)>;

// Reading and parsing are caught apart, so the message tells a file that cannot be read from one
// whose content is wrong.
TBaseline ReadBaseline(const std::string& fileName) {
    std::string text;
    try {
        text = ReadFileBytes(fileName);
    } catch (const std::exception& e) {
        throw ERunFailed("cannot read baseline " + fileName + ": " + e.what());
    }
    try {
        return TBaseline::FromText(text);
    } catch (const EBaselineError& e) {
        throw ERunFailed("baseline " + fileName + " is damaged: " + e.what());
    }
}

// The findings the pages would show, in their order.
void AddShown(const THidingRules& hiding, const TFindingList& findings,
              std::vector<const TFinding*>& shown) {
    // The addresses of the list's own findings are stored, so the list must stay alive and
    // unchanged for as long as shown is used.
    for (int i = 0; i < findings.Count(); ++i)
        if (hiding.IsShown(findings[i])) shown.push_back(&findings[i]);
}

// One line on a terminal, redrawn when the percentage changes.
class TProgressBar {
public:
    explicit TProgressBar(std::ostream& err) : FErr(err) {}
    // Blanks the drawn line and returns to its start, so that the next text on the stream begins
    // on an empty line.
    ~TProgressBar() {
        if (FDrawn) FErr << '\r' << std::string(FWidth, ' ') << '\r' << std::flush;
    }
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    void Update(const std::string& name, int index, int count) {
        // Whole-number arithmetic rounds down: index 50 of 200 gives 25 percent and 25 * 30 / 100
        // = 7 filled places of 30. A count of 0 gives 0 instead of a division by zero.
        const int percent = count > 0 ? index * 100 / count : 0;
        if (FDrawn && percent == FPercent) return;
        FPercent = percent;
        constexpr int barWidth = 30;
        const int filled = percent * barWidth / 100;
        // Appended piece by piece: GCC 12 at -O3 misreports an overlap in "[" + std::string.
        std::string line = "[";
        line.append(filled, '#');
        line.append(barWidth - filled, '.');
        line += "] ";
        line += std::to_string(percent);
        line += "% ";
        // The cut keeps the line to 1 + 30 + 2 + 3 + 2 + 40 = 78 characters at a three-digit
        // percentage. A line that wrapped could not be redrawn with a carriage return.
        line += OneLine(name).substr(0, 40);
        // A shorter line is padded to the last width to cover what the longer one left behind.
        // FWidth therefore never shrinks, and the destructor can blank the whole line with it.
        if (line.size() < FWidth) line += std::string(FWidth - line.size(), ' ');
        FWidth = line.size();
        FErr << '\r' << line << std::flush;
        FDrawn = true;
    }

private:
    std::ostream& FErr;
    bool FDrawn = false;
    int FPercent = -1;
    size_t FWidth = 0;
};

// The state of one run. It keeps references to the options and both streams, so these must outlive
// it; Execute fills the settings and paths that the other methods read.
class TCliRun {
public:
    TCliRun(const TCliOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal,
            bool endsProcess)
        : FOptions(options), FOut(out), FErr(err), FErrIsTerminal(errIsTerminal),
          FEndsProcess(endsProcess) {}

    int Execute();

private:
    // Gives one list per finding in the order of shown, so that a position in the result matches
    // the same position in the report.
    std::vector<std::vector<std::string>> Suggestions(TProjectChecker& checker,
                                                      const std::vector<const TFinding*>& shown);
    void Emit(const TWriter& write);
    int ListFiles(const TFileList& files, const TFindingList& collected,
                  const THidingRules& hiding);
    int Fix(const TFileList& files, const THidingRules& hiding);

    const TCliOptions& FOptions;
    std::ostream& FOut;
    std::ostream& FErr;
    bool FErrIsTerminal;
    bool FEndsProcess;
    TAppSettings FSettings;
    TProjectConfig FProjectConfig;
    std::string FPath;
    std::string FBaseDir;
};

std::vector<std::vector<std::string>>
TCliRun::Suggestions(TProjectChecker& checker, const std::vector<const TFinding*>& shown) {
    const int limit = FSettings.Group<TSpellSettings>().maxSuggestions;
    std::map<std::string, std::vector<std::string>> byWord;
    std::vector<std::vector<std::string>> suggestions;
    for (const TFinding* finding : shown) {
        // Findings without suggestions still get an empty list, or the positions after them would
        // shift.
        if (finding->Category != fcSpelling || finding->Word.empty() || limit <= 0) {
            suggestions.emplace_back();
            continue;
        }
        // The checker is asked once per distinct word; a later finding of the same word copies the
        // stored list.
        auto [it, added] = byWord.try_emplace(finding->Word);
        if (added) {
            checker.Suggest(finding->Word, it->second);
            if (it->second.size() > static_cast<size_t>(limit)) it->second.resize(limit);
        }
        suggestions.push_back(it->second);
    }
    return suggestions;
}

// Writes to the output stream, or to the output file when one is named. A file that cannot be
// written ends the run with status 2.
void TCliRun::Emit(const TWriter& write) {
    if (FOptions.OutputFile.empty()) {
        write(FOut);
        FOut << std::flush;
        return;
    }
    const std::error_code ec = WriteFileWith(FOptions.OutputFile, write);
    if (ec) throw ERunFailed("cannot write " + FOptions.OutputFile + ": " + ec.message());
}

// Freeing the opened dictionaries word by word takes longer than a small run's checks: a
// checker given here stays reachable (leak checkers stay quiet) and is never destroyed.
void KeepUntilExit(std::unique_ptr<TProjectChecker> checker) {
    // Only the pointer is static. A static vector object would destroy its checkers at exit, which
    // is the cost avoided here.
    static auto* kept = new std::vector<std::unique_ptr<TProjectChecker>>();
    kept->push_back(std::move(checker));
}

// Findings of severity fsInfo alone leave the exit status at 0.
bool HasProblems(const std::vector<const TFinding*>& findings) {
    for (const TFinding* finding : findings)
        if (finding->Severity != fsInfo) return true;
    return false;
}

// Prints the collected files, ignored ones marked, followed by the findings of configuration and
// collection. No check runs, so the exit status rests on those findings alone.
int TCliRun::ListFiles(const TFileList& files, const TFindingList& collected,
                       const THidingRules& hiding) {
    TReport report;
    report.BaseDir = FBaseDir;
    AddShown(hiding, FProjectConfig.Findings, report.Findings);
    AddShown(hiding, collected, report.Findings);
    Emit([&](std::ostream& out) {
        for (const std::string& file : files) {
            out << file;
            if (FSettings.general.IsIgnored(file)) out << " (ignored)";
            out << '\n';
        }
        TextReport(report, out);
    });
    return HasProblems(report.Findings) ? 1 : 0;
}

// --fix: plans the fixes, prints their diff and, unless --dry-run, writes them and checks the
// files again to count what is left.
int TCliRun::Fix(const TFileList& files, const THidingRules& hiding) {
    // Any choice but TabOrder counts as access keys here; Execute calls this only when the choice
    // is not None.
    const TFixKind kind = FOptions.Fix == TFixChoice::TabOrder ? fxTabOrder : fxAccessKeys;
    TFixPlan plan = PlanFixes(files, kind, FSettings, FBaseDir);
    const size_t planned = plan.Files.size();
    const int written = FOptions.DryRun ? 0 : ApplyFixes(plan);
    Emit([&](std::ostream& out) {
        // A dry run prints all planned diffs, a real run only those of files marked as written.
        for (const TFileFix& fix : plan.Files)
            if (FOptions.DryRun || fix.Written) out << fix.Diff;
    });
    int left = plan.Left;
    // With nothing written the plan's own count stands. Otherwise the files are read again with
    // the one check concerned, and its findings replace that count.
    if (written > 0) {
        TProjectChecker checker(FSettings);
        checker.Run(files, TCheckSelection{kind == fxTabOrder ? "taborder" : "keys"});
        left = 0;
        // Adds 1 for a finding that is both shown and of a rule this kind of fix handles, else 0.
        for (int i = 0; i < checker.Findings.Count(); ++i)
            left += hiding.IsShown(checker.Findings[i]) && FixedBy(*checker.Findings[i].Rule, kind);
    }
    TReport notes;
    notes.BaseDir = FBaseDir;
    AddShown(hiding, plan.Notes, notes.Findings);
    // The notes go to the error stream, so the output holds nothing but diffs.
    TextReport(notes, FErr);
    bool errors = false;
    // Looks through all notes of the plan, not just the shown ones: a hidden error still makes the
    // status 2.
    for (int i = 0; i < plan.Notes.Count(); ++i)
        errors = errors || plan.Notes[i].Severity == fsError;
    if (!FOptions.Quiet) {
        FErr << (FOptions.DryRun ? std::to_string(planned) + " files to change, "
                                 : std::to_string(written) + " files changed, ")
             << plan.Fixes << (kind == fxTabOrder ? " containers" : " access keys") << " fixed, "
             << left << " findings left\n";
    }
    // An error outranks findings left: 2 with an error, else 1 when something is left, else 0.
    return errors ? 2 : left > 0 ? 1 : 0;
}

int TCliRun::Execute() {
    FPath = ExpandFileName(FOptions.Path);
    if (!DirectoryExists(FPath) && !FileExists(FPath))
        throw ERunFailed("path not found: " + FOptions.Path);
    FBaseDir = BaseDirOf(FPath);

    // The order matters: Load needs the file name, the project configuration is applied to the
    // loaded settings, and the hiding rules and checkers are built from the result.
    if (!FOptions.ConfigFile.empty()) FSettings.FileName = FOptions.ConfigFile;
    FSettings.Load();
    if (!FOptions.NoProjectConfig) FProjectConfig = ApplyProjectConfig(FPath, FSettings);
    const THidingRules hiding(FSettings, !FOptions.NoInfo);

    // Read ahead of the checks, so an unreadable baseline stops the run early. It is also read
    // before a new one is written, so both options may name the same file.
    std::optional<TBaseline> baseline;
    if (!FOptions.BaselineFile.empty()) baseline = ReadBaseline(FOptions.BaselineFile);

    TFileList files;
    // This checker only collects. Its findings are pointed to by the report, so it has to live
    // until the end of the run.
    TProjectChecker collector(FSettings);
    try {
        collector.CollectFiles(FPath, files);
    } catch (const EUnknownFileKind& e) {
        throw ERunFailed(e.what());
    } catch (const std::exception& e) {
        throw ERunFailed("cannot read " + FPath + ": " + e.what());
    }
    if (FOptions.ListFiles) return ListFiles(files, collector.Findings, hiding);
    if (FOptions.Fix != TFixChoice::None) return Fix(files, hiding);

    TCheckSelection selected;
    // Checks named in the options replace the choice in the settings, so one that is disabled
    // there can still run. Without them the enabled checks are taken in registry order.
    if (FOptions.Checks)
        selected = *FOptions.Checks;
    else
        for (const TCheck* check : RegisteredChecks())
            if (check->Enabled(FSettings)) selected.emplace_back(check->Id());
    const bool doSpelling = std::ranges::find(selected, "spelling") != selected.end();
    auto owned = std::make_unique<TProjectChecker>(FSettings);
    // The reference is taken before owned may be moved away. Moving the unique_ptr leaves the
    // checker at its address, so the reference holds in both cases.
    TProjectChecker& checker = *owned;
    if (FEndsProcess) KeepUntilExit(std::move(owned));
    if (!FOptions.DictDir.empty()) checker.SetDictionaryFolder(FOptions.DictDir);
    TReport report;
    if (!selected.empty()) {
        // The bar belongs to this block, so it is wiped before the report and the summary are
        // written.
        std::optional<TProgressBar> bar;
        if (FErrIsTerminal && !FOptions.Quiet) bar.emplace(FErr);
        checker.Run(files, selected, [&](const std::string& name, int index, int count, bool&) {
            // The index counts in files, so the recorded path is the full entry of that list, not
            // the display name passed along.
            report.CheckedFiles.push_back(files[index]);
            if (bar) bar->Update(name, index, count);
        });
    }
    // An id that no registered check answers to is skipped.
    for (const std::string& id : selected)
        if (const TCheck* check = FindCheck(id)) report.Checks.push_back(check->Category());

    // The configuration's and the collection's findings (listed files not found) come first.
    report.Path = FPath;
    report.BaseDir = FBaseDir;
    report.WorkDir = IncludeTrailingPathDelimiter(ExpandFileName("."));
    report.FileCount = files.Count();
    std::vector<const TFinding*> shown;
    AddShown(hiding, FProjectConfig.Findings, shown);
    AddShown(hiding, collector.Findings, shown);
    AddShown(hiding, checker.Findings, shown);

    // Written from all shown findings, before the old baseline hides any, so findings accepted
    // earlier are carried over into the new one. Equal fingerprints add up to a count.
    if (!FOptions.WriteBaselineFile.empty()) {
        TBaseline written;
        for (const TFinding* finding : shown)
            written.Add(FindingFingerprint(*finding, FBaseDir));
        WriteWholeFile(FOptions.WriteBaselineFile, written.ToText());
    }
    int hiddenByBaseline = 0;
    // Each match uses up one occurrence, in the order shown: with a count of 2 and three equal
    // findings, the first two are hidden and the third is reported.
    for (const TFinding* finding : shown) {
        if (baseline && baseline->Consume(FindingFingerprint(*finding, FBaseDir)))
            ++hiddenByBaseline;
        else
            report.Findings.push_back(finding);
    }
    // Asked after the baseline has been applied, so no suggestions are looked up for hidden
    // findings.
    if (FOptions.Suggest && doSpelling) report.Suggestions = Suggestions(checker, report.Findings);
    // Each reported finding adds one picture entry, which keeps Pictures in step with Findings.
    if (FOptions.Format == TOutputFormat::Html && !FOptions.Words)
        for (const TFinding* finding : report.Findings)
            PreviewOfFindingFile(*finding, FSettings, report.Pictures.emplace_back());

    Emit([&](std::ostream& out) {
        if (FOptions.Words)
            out << DistinctWordsText(report.Findings, FBaseDir);
        else
            WriteReport(report, FOptions.Format, out);
    });
    // The summary goes to the error stream and does not mix with a report on the output stream.
    if (!FOptions.Quiet) {
        FErr << checker.FilesRead() << " files checked, " << report.Findings.size() << " findings";
        if (baseline) FErr << ", " << hiddenByBaseline << " hidden by the baseline";
        FErr << '\n';
    }
    return HasProblems(report.Findings) ? 1 : 0;
}

} // namespace

// With endsProcess set, the checker of each call that reaches the checks is kept and never freed,
// so it suits a caller that exits soon after. The options live here for as long as the TCliRun
// that refers to them.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool errIsTerminal, bool endsProcess) {
    try {
        const TCliOptions options = ParseCliOptions(args);
        if (options.ShowHelp) {
            out << CliHelpText();
            return 0;
        }
        if (options.ShowVersion) {
            out << ProgramName << ' ' << ORVANE_VERSION << '\n';
            return 0;
        }
        return TCliRun(options, out, err, errIsTerminal, endsProcess).Execute();
    } catch (const std::exception& e) {
        err << ProgramName << ": " << e.what() << '\n';
        return 2;
    }
}

} // namespace orvane
