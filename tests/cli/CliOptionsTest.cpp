// Parsing of the orvane-cli command line.
#include "cli/CliOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

// The options as one comparable line.
std::string Describe(const TCliOptions& o) {
    const auto tri = [](const std::optional<bool>& v) { return v ? (*v ? "on" : "off") : "-"; };
    return "path=" + o.Path + " tab=" + tri(o.TabOrder) + " spell=" + tri(o.Spelling) +
           " config=" + o.ConfigFile + " dict=" + o.DictDir + " out=" + o.OutputFile +
           " base=" + o.BaselineFile + " wbase=" + o.WriteBaselineFile +
           " format=" + std::to_string(static_cast<int>(o.Format)) + (o.ListFiles ? " list" : "") +
           (o.NoInfo ? " noinfo" : "") + (o.NoProjectConfig ? " noproject" : "") +
           (o.Quiet ? " quiet" : "") + (o.Suggest ? " suggest" : "") + (o.ShowHelp ? " help" : "") +
           (o.ShowVersion ? " version" : "") +
           (o.AccessKeys ? std::string(" keys=") + tri(o.AccessKeys) : "");
}

TEST(CliOptionsTest, Accepted) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string want;
    };
    const Case cases[] = {
        {"path only", {"p"}, "path=p tab=- spell=- config= dict= out= base= wbase= format=0"},
        {"check taborder",
         {"--check", "taborder", "p"},
         "path=p tab=on spell=off config= dict= out= base= wbase= format=0 keys=off"},
        {"check spelling after path",
         {"p", "--check=spelling"},
         "path=p tab=off spell=on config= dict= out= base= wbase= format=0 keys=off"},
        {"check all",
         {"--check", "all", "p"},
         "path=p tab=on spell=on config= dict= out= base= wbase= format=0 keys=on"},
        {"check keys",
         {"--check", "keys", "p"},
         "path=p tab=off spell=off config= dict= out= base= wbase= format=0 keys=on"},
        {"check a list, the last --check wins",
         {"--check", "keys", "--check=taborder,keys", "p"},
         "path=p tab=on spell=off config= dict= out= base= wbase= format=0 keys=on"},
        {"files and formats",
         {"--config", "c.cfg", "--dict-dir=d", "--output", "o.txt", "--baseline", "b.json",
          "--write-baseline", "w.json", "--format", "sarif", "p"},
         "path=p tab=- spell=- config=c.cfg dict=d out=o.txt base=b.json wbase=w.json format=3"},
        {"flags",
         {"--list-files", "--no-info", "--quiet", "--suggest", "p"},
         "path=p tab=- spell=- config= dict= out= base= wbase= format=0 list noinfo quiet "
         "suggest"},
        {"help needs no path",
         {"--help"},
         "path= tab=- spell=- config= dict= out= base= wbase= format=0 help"},
        {"version needs no path",
         {"--version"},
         "path= tab=- spell=- config= dict= out= base= wbase= format=0 version"},
        {"double dash ends options",
         {"--", "--odd-name"},
         "path=--odd-name tab=- spell=- config= dict= out= base= wbase= format=0"},
        {"github format",
         {"--format=github", "p"},
         "path=p tab=- spell=- config= dict= out= base= wbase= format=4"},
        {"no project configuration",
         {"--no-project-config", "p"},
         "path=p tab=- spell=- config= dict= out= base= wbase= format=0 noproject"},
        {"msbuild format",
         {"--format", "msbuild", "p"},
         "path=p tab=- spell=- config= dict= out= base= wbase= format=5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(ParseCliOptions(c.args)), c.want);
    }
}

TEST(CliOptionsTest, Rejected) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* want;
    };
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
            ADD_FAILURE() << "accepted";
        } catch (const ECliUsage& e) {
            EXPECT_STREQ(e.what(), c.want);
        }
    }
}

TEST(CliOptionsTest, HelpNamesEveryOption) {
    const std::string help = CliHelpText();
    for (const char* option :
         {"--check", "--config", "--dict-dir", "--format", "--output", "--no-info", "--suggest",
          "--list-files", "--baseline", "--write-baseline", "--quiet", "--version", "--help"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(help.find(option), std::string::npos);
    }
}

} // namespace
} // namespace orvane
