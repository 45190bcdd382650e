// Parsing of the orvane-cli command line.
#include "cli/CliOptions.h"

#include "engine/CheckRegistry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

// The options as one comparable line.
std::string Describe(const TCliOptions& o) {
    // A lone "-" stands for a command line without --check. It keeps that state apart from a list
    // that is set but empty, which prints nothing after "checks=".
    std::string checks = o.Checks ? "" : "-";
    // The text starts empty whenever this loop runs, so the emptiness test leaves out the comma
    // before the first id only: "taborder" then "keys" gives "taborder,keys".
    if (o.Checks)
        for (const std::string& id : *o.Checks)
            checks += (checks.empty() ? "" : ",") + id;
    // The expected strings in Accepted depend on this field order. A flag adds its word only when
    // set, in the order written here and not that of the command line. Format is printed as its
    // enumerator's number, so inserting or moving an enumerator shifts values such as 3 for sarif,
    // 4 for github and 5 for msbuild.
    return "path=" + o.Path + " checks=" + checks + " config=" + o.ConfigFile +
           " dict=" + o.DictDir + " out=" + o.OutputFile + " base=" + o.BaselineFile +
           " wbase=" + o.WriteBaselineFile +
           " format=" + std::to_string(static_cast<int>(o.Format)) + (o.ListFiles ? " list" : "") +
           (o.NoInfo ? " noinfo" : "") + (o.NoProjectConfig ? " noproject" : "") +
           (o.Quiet ? " quiet" : "") + (o.Suggest ? " suggest" : "") + (o.ShowHelp ? " help" : "") +
           (o.ShowVersion ? " version" : "");
}

// Each case compares the whole option set as one line, so an option that also disturbs an
// unrelated field fails here too. The arguments hold no program name; the first element is already
// an option or the path.
TEST(CliOptionsTest, Accepted) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string want;
    };
    // Values are given both as a separate argument and after "=", and the path may stand before or
    // after the options. A later --check replaces the earlier one instead of adding to it: "keys"
    // followed by "taborder,keys" leaves "taborder,keys", not "keys,taborder,keys". "all" is
    // expanded to the ids themselves, in the order taborder, spelling, keys.
    const Case cases[] = {
        {"path only", {"p"}, "path=p checks=- config= dict= out= base= wbase= format=0"},
        {"check taborder",
         {"--check", "taborder", "p"},
         "path=p checks=taborder config= dict= out= base= wbase= format=0"},
        {"check spelling after path",
         {"p", "--check=spelling"},
         "path=p checks=spelling config= dict= out= base= wbase= format=0"},
        {"check all",
         {"--check", "all", "p"},
         "path=p checks=taborder,spelling,keys config= dict= out= base= wbase= format=0"},
        {"check keys",
         {"--check", "keys", "p"},
         "path=p checks=keys config= dict= out= base= wbase= format=0"},
        {"check a list, the last --check wins",
         {"--check", "keys", "--check=taborder,keys", "p"},
         "path=p checks=taborder,keys config= dict= out= base= wbase= format=0"},
        {"files and formats",
         {"--config", "c.cfg", "--dict-dir=d", "--output", "o.txt", "--baseline", "b.json",
          "--write-baseline", "w.json", "--format", "sarif", "p"},
         "path=p checks=- config=c.cfg dict=d out=o.txt base=b.json wbase=w.json format=3"},
        {"flags",
         {"--list-files", "--no-info", "--quiet", "--suggest", "p"},
         "path=p checks=- config= dict= out= base= wbase= format=0 list noinfo quiet "
         "suggest"},
        {"help needs no path",
         {"--help"},
         "path= checks=- config= dict= out= base= wbase= format=0 help"},
        {"version needs no path",
         {"--version"},
         "path= checks=- config= dict= out= base= wbase= format=0 version"},
        {"double dash ends options",
         {"--", "--odd-name"},
         "path=--odd-name checks=- config= dict= out= base= wbase= format=0"},
        {"github format",
         {"--format=github", "p"},
         "path=p checks=- config= dict= out= base= wbase= format=4"},
        {"no project configuration",
         {"--no-project-config", "p"},
         "path=p checks=- config= dict= out= base= wbase= format=0 noproject"},
        {"msbuild format",
         {"--format", "msbuild", "p"},
         "path=p checks=- config= dict= out= base= wbase= format=5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(ParseCliOptions(c.args)), c.want);
    }
}

// The messages are compared in full, so a change of wording, or a new check or format listed in
// them, has to be made here as well.
TEST(CliOptionsTest, Rejected) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* want;
    };
    // A list is split at each comma and every piece must be a known id, so the trailing comma in
    // "keys," leaves an empty piece that is reported between the quotes. Both paths are named in
    // the order given.
    const Case cases[] = {
        {"no path", {"--quiet"}, "no PATH given (try --help)"},
        {"two paths", {"a", "b"}, "more than one PATH given: \"a\" and \"b\""},
        {"unknown option", {"--fast", "p"}, "unknown option --fast"},
        {"unknown check",
         {"--check", "grammar", "p"},
         "unknown check \"grammar\" (taborder, spelling, keys or all)"},
        {"unknown check in a list",
         {"--check", "keys,", "p"},
         "unknown check \"\" (taborder, spelling, keys or all)"},
        {"unknown format",
         {"--format=xml", "p"},
         "unknown format \"xml\" (text, csv, json, sarif, github, msbuild, sonarqube, "
         "codeclimate, junit or html)"},
        {"missing value", {"p", "--output"}, "option --output needs a value"},
        {"flag with value", {"--quiet=yes", "p"}, "option --quiet takes no value"},
        {"empty path", {""}, "empty PATH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseCliOptions(c.args);
            // Reached only when the parser did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ECliUsage& e) {
            EXPECT_STREQ(e.what(), c.want);
        }
    }
}

TEST(CliOptionsTest, HelpNamesEveryOptionAndCheck) {
    const std::string help = CliHelpText();
    // The ids come from the registry, so a newly registered check needs its own line in the help.
    // The line break, two spaces and trailing space make sure the id starts such a line and is a
    // whole word, not a mention in running text.
    for (const TCheck* check : RegisteredChecks()) {
        SCOPED_TRACE(check->Id());
        EXPECT_NE(help.find(std::string("\n  ") + check->Id() + " "), std::string::npos);
    }
    // These names are kept by hand, so a new option is looked for only once it is added here. A
    // plain search is enough: "--baseline" does not match inside "--write-baseline", which has a
    // single dash before "baseline".
    for (const char* option :
         {"--check", "--config", "--dict-dir", "--format", "--output", "--no-info", "--suggest",
          "--list-files", "--baseline", "--write-baseline", "--quiet", "--version", "--help"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(help.find(option), std::string::npos);
    }
}

} // namespace
} // namespace orvane
