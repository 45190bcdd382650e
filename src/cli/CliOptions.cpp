// Parsing of the orvane-cli command line.
#include "cli/CliOptions.h"

#include "base/FileKinds.h"
#include "engine/CheckRegistry.h"

#include <algorithm>
#include <string_view>

namespace orvane {

namespace {

// Turns the argument list into one TCliOptions or throws ECliUsage with a message saying what was
// wrong. ParseCliOptions walks the arguments once from left to right, sends the format, fix and
// check values through small parsers, and tests the rules between options after the walk. The
// check registry feeds the validation, the stored ids, the error text and the list in the help,
// while formats and fixes are spelled out by hand in their parser, its error text and the help.
TOutputFormat ParseFormat(const std::string& value) {
    if (value == "text") return TOutputFormat::Text;
    if (value == "csv") return TOutputFormat::Csv;
    if (value == "json") return TOutputFormat::Json;
    if (value == "sarif") return TOutputFormat::Sarif;
    if (value == "github") return TOutputFormat::Github;
    if (value == "msbuild") return TOutputFormat::Msbuild;
    if (value == "sonarqube") return TOutputFormat::Sonarqube;
    if (value == "codeclimate") return TOutputFormat::Codeclimate;
    if (value == "junit") return TOutputFormat::Junit;
    if (value == "html") return TOutputFormat::Html;
    throw ECliUsage("unknown format \"" + value +
                    "\" (text, csv, json, sarif, github, msbuild, sonarqube, codeclimate, junit "
                    "or html)");
}

// The --check names: every registered check's id, then "all".
std::string CheckNames(const char* last) {
    std::string names;
    for (const TCheck* check : RegisteredChecks())
        (names += check->Id()) += ", ";
    // Each id was added with ", " behind it, so the last two characters are cut before the end is
    // joined: ids a and b with " or " give "a, b or all".
    return names.substr(0, names.size() - 2) + last + "all";
}

// Any other word throws, so a parsed --fix is never TFixChoice::None and ParseCliOptions can read
// None as "no --fix given".
TFixChoice ParseFix(const std::string& value) {
    if (value == "taborder") return TFixChoice::TabOrder;
    if (value == "keys") return TFixChoice::Keys;
    throw ECliUsage("unknown fix \"" + value + "\" (taborder or keys)");
}

// A comma-separated list of checks; the checks it does not name are off.
void ParseCheck(const std::string& value, TCliOptions& options) {
    std::vector<std::string> names;
    size_t start = 0;
    // The test is <= so that the piece after the last comma is read too: "a," yields "a" and an
    // empty name, and an empty value yields one empty name, not an empty list.
    while (start <= value.size()) {
        size_t stop = value.find(',', start);
        if (stop == std::string::npos) stop = value.size();
        names.push_back(value.substr(start, stop - start));
        start = stop + 1;
    }
    // All names are tested before options is touched; "all" is accepted without asking the
    // registry.
    for (const std::string& name : names)
        if (name != "all" && !FindCheck(name))
            throw ECliUsage("unknown check \"" + name + "\" (" + CheckNames(" or ") + ")");
    // Starts a fresh list, so a second --check replaces the first instead of adding to it.
    options.Checks.emplace();
    // Walking the registry instead of the names drops repeats: "b,a,b" with a registered before b
    // stores a, b. One "all" anywhere selects every check.
    for (const TCheck* check : RegisteredChecks())
        if (std::ranges::find(names, check->Id()) != names.end() ||
            std::ranges::find(names, "all") != names.end())
            options.Checks->push_back(check->Id());
}

} // namespace

TCliOptions ParseCliOptions(const std::vector<std::string>& args) {
    TCliOptions options;
    bool onlyPaths = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only two dashes introduce an option, so "-x" is taken as PATH. After a bare "--"
        // everything is, which lets a PATH itself start with two dashes.
        if (onlyPaths || arg.size() < 2 || !arg.starts_with("--")) {
            if (!options.Path.empty())
                throw ECliUsage("more than one PATH given: \"" + options.Path + "\" and \"" + arg +
                                "\"");
            // An empty Path means "none given yet", here and after the loop, so an empty argument
            // cannot be stored as one.
            if (arg.empty()) throw ECliUsage("empty PATH");
            options.Path = arg;
            continue;
        }
        if (arg == "--") {
            onlyPaths = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Splits at the first "=" only: "--output=a=b.txt" gives the name "--output" and the value
        // "a=b.txt".
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Without "=" the next argument is the value whatever it looks like: "--output --quiet"
        // names a file "--quiet". Advancing i makes the loop skip that argument, so an option may
        // call this only once.
        const auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw ECliUsage("option " + name + " needs a value");
            return args[++i];
        };
        // An inline value is refused rather than ignored, as "--quiet=0" would otherwise switch
        // the flag on.
        const auto flag = [&](bool& field) {
            if (inlineValue) throw ECliUsage("option " + name + " takes no value");
            field = true;
        };
        if (name == "--check")
            ParseCheck(value(), options);
        else if (name == "--config")
            options.ConfigFile = value();
        else if (name == "--dict-dir")
            options.DictDir = value();
        else if (name == "--format")
            options.Format = ParseFormat(value());
        else if (name == "--output")
            options.OutputFile = value();
        else if (name == "--baseline")
            options.BaselineFile = value();
        else if (name == "--write-baseline")
            options.WriteBaselineFile = value();
        else if (name == "--fix")
            options.Fix = ParseFix(value());
        else if (name == "--dry-run")
            flag(options.DryRun);
        else if (name == "--list-files")
            flag(options.ListFiles);
        else if (name == "--no-project-config")
            flag(options.NoProjectConfig);
        else if (name == "--no-info")
            flag(options.NoInfo);
        else if (name == "--quiet")
            flag(options.Quiet);
        else if (name == "--suggest")
            flag(options.Suggest);
        else if (name == "--words")
            flag(options.Words);
        else if (name == "--help")
            flag(options.ShowHelp);
        else if (name == "--version")
            flag(options.ShowVersion);
        else
            throw ECliUsage("unknown option " + name);
    }
    // Tested after the loop because --dry-run may stand before --fix. This and the next rule hold
    // even when --help is given.
    if (options.DryRun && options.Fix == TFixChoice::None)
        throw ECliUsage("option --dry-run needs --fix");
    if (options.Fix != TFixChoice::None && (options.ListFiles || options.Words))
        throw ECliUsage("option --fix cannot be combined with --list-files or --words");
    // With --help or --version the returned Path may be empty, so a caller has to look at those
    // flags before using it.
    if (!options.ShowHelp && !options.ShowVersion && options.Path.empty())
        throw ECliUsage("no PATH given (try --help)");
    return options;
}

// One line per check: "  taborder              the TabOrder of form controls".
std::string CheckList() {
    std::string list;
    for (const TCheck* check : RegisteredChecks()) {
        std::string line = std::string("  ") + check->Id();
        // Pads to column 24, where the option descriptions of the help text start: two spaces and
        // "taborder" make 10 characters, so 14 are added. An id that reaches the column still gets
        // one space before its summary.
        line.resize(std::max<size_t>(line.size() + 1, 24), ' ');
        list += line + check->Summary() + "\n";
    }
    return list;
}

// The file kinds and the checks are inserted by AcceptedKindsText and CheckList; the options are
// typed out here and have to be kept in step with ParseCliOptions. Spaces and line breaks inside
// the raw literals are printed as they stand.
std::string CliHelpText() {
    return R"help(Usage: orvane-cli [options] PATH

Checks the TabOrder, the spelling and the access keys and shortcuts of a C++Builder / Turbo
C++ project like the desktop application does. PATH is a folder, a project or project group
file, or one form, source or header file; the kinds by extension:
  )help" + AcceptedKindsText() +
           R"help(

Options:
  --check CHECK[,CHECK...]
                        the checks to run (CHECK below, or all); an explicit choice
                        runs a check even when it is disabled in the configuration
                        (default: every check enabled in the configuration)
  --config FILE         configuration file to read (default: the desktop application's
                        orvane.cfg, beside the program or in the user's configuration
                        folder); never written; a missing file means defaults
  --no-project-config   read no orvane.json project configuration (by default the
                        orvane.json files from PATH's folder up to the repository
                        root are merged over it, the nearest last)
  --dict-dir DIR        folder with the dictionaries and technical.txt (default: dict
                        beside the program, else ../share/orvane/dict from it)
  --format FORMAT       output format: text (default), csv, json, sarif, github,
                        msbuild, sonarqube, codeclimate, junit or html; msbuild writes
                        "FILE(LINE): warning ORV2001: MESSAGE [CONTEXT]" lines as
                        MSBuild, RAD Studio, Visual Studio and $msCompile read them;
                        sonarqube is SonarQube's generic issue JSON, codeclimate
                        GitLab's Code Quality JSON (both with paths relative to the
                        current folder), junit a JUnit XML test report, html one
                        self-contained page with pictures of the forms
  --output FILE         write the report to FILE instead of standard output
  --no-info             hide Info findings
  --suggest             add spelling suggestions to unknown words
  --words               print each unknown word once with its count and first
                        location, most frequent first, instead of the report
  --list-files          print the collected files, ignored ones marked "(ignored)",
                        then the collection's findings as text; check nothing
  --baseline FILE       hide the findings recorded in FILE; only new ones count
  --write-baseline FILE record the fingerprints of the findings shown (before any
                        --baseline hiding) in FILE
  --fix taborder|keys   write the fixes into the form files instead of reporting:
                        taborder numbers every container that has a visual-order or
                        duplicate TabOrder finding in its suggested order; keys moves
                        each duplicate access key of the control later in tab order
                        (or the later menu item) to a free letter of its caption.
                        Prints the unified diff of what changed; only text form files
                        inside PATH are written, each in one step
  --dry-run             with --fix: print the diff, write nothing
  --quiet               no progress bar and no summary on standard error
  --version             print the version and exit
  --help                print this help and exit

Checks:
)help" + CheckList() +
           R"help(
Findings of files excluded by general.ignoredPaths and spelling findings of words in
spelling.ignoreWords are not shown, as in the desktop application.

Exit status: 0 when no Warning or Error finding is shown, 1 when some are, 2 for a usage
error, a PATH that does not exist, an unreadable or damaged baseline, or a failed run.
With --fix: 0 when every finding of the kind was fixed, 1 when some remain, 2 for errors
(a file that could not be read or written, or changed while it was being fixed).
)help";
}

} // namespace orvane
