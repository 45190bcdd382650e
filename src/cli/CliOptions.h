// The command line of orvane-cli: its options, their parsing and the help text.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// A command line that cannot be obeyed; the message says why.
class ECliUsage : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class TOutputFormat {
    Text,
    Csv,
    Json,
    Sarif,
    Github,
    Msbuild,
    Sonarqube,
    Codeclimate,
    Junit,
    Html
};

// What --fix writes.
enum class TFixChoice { None, TabOrder, Keys };

struct TCliOptions {
    std::string Path;
    // The ids of the checks --check names, in the registry's order; unset without --check (the
    // checks enabled in the configuration run).
    std::optional<std::vector<std::string>> Checks;
    std::string ConfigFile; // empty: orvane.cfg beside the program
    std::string DictDir;    // empty: dict beside the program
    std::string OutputFile; // empty: standard output
    std::string BaselineFile;
    std::string WriteBaselineFile;
    TOutputFormat Format = TOutputFormat::Text;
    TFixChoice Fix = TFixChoice::None;
    bool DryRun = false; // with --fix: print the diff, write nothing
    bool ListFiles = false;
    bool NoInfo = false;
    bool NoProjectConfig = false; // read no orvane.json of the project
    bool Quiet = false;
    bool Suggest = false;
    bool Words = false; // print the distinct unknown words instead of the report
    bool ShowHelp = false;
    bool ShowVersion = false;
};

// Reads the arguments after the program name. Options may come before or after PATH and take
// their value as the next argument or after "=". Throws ECliUsage.
TCliOptions ParseCliOptions(const std::vector<std::string>& args);

std::string CliHelpText();

} // namespace orvane
