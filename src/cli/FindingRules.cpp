// The rule table of findings and their fingerprints.
#include "cli/FindingRules.h"

#include "engine/FindingText.h"
#include "engine/Paths.h"

#include <array>
#include <cstdio>

namespace orvane {

namespace {

// Assigns each finding a row of a fixed rule table and derives a fingerprint from it. RuleIndexOf
// chooses the row from category, message, context and severity, and FindingFingerprint hashes that
// row's id with the portable file name, the context and the message. The enumerators are positions
// in Rules, so both lists must keep the same order and length.
enum TRuleIndex : size_t {
    riTabOrderDuplicate,
    riTabOrderGap,
    riTabOrderVisualOrder,
    riUnknownWord,
    riBinaryFormSkipped,
    riFormNotParsed,
    riFileNotChecked,
    riListedFileNotFound,
    riDictionaryProblem,
};

// A tenth row does not compile until the size is raised, but a row too few does and leaves an
// empty entry at the end.
constexpr std::array<TFindingRule, 9> Rules{{
    {"ORV1001", "TabOrderDuplicate", "Two or more controls share a TabOrder value.",
     "Give every control of the container its own TabOrder value, so that the Tab key visits "
     "them in a defined order.",
     fsWarning},
    {"ORV1002", "TabOrderGap", "The TabOrder values of a container are not contiguous.",
     "Number the controls of the container 0, 1, 2, ... without gaps.", fsInfo},
    {"ORV1003", "TabOrderVisualOrder", "The TabOrder differs from the visual order.",
     "Reorder the TabOrder values so that the Tab key follows the layout of the form (rows or "
     "columns, as configured); the details list the suggested order.",
     fsWarning},
    {"ORV2001", "UnknownWord", "A word is not in any dictionary.",
     "Correct the spelling, or add the word to the ignore list (spelling.ignoreWords) or to "
     "dict/technical.txt.",
     fsWarning},
    {"ORV3001", "BinaryFormSkipped", "A binary form file was skipped.",
     "Save the form as text in the IDE so that it can be checked.", fsInfo},
    {"ORV3002", "FormNotParsed", "A form file could not be parsed.",
     "Repair the form file at the reported line; nothing else in it was checked.", fsError},
    {"ORV3003", "FileNotChecked", "A file could not be read or checked.",
     "Make sure the file exists and can be read; the message gives the reason.", fsError},
    {"ORV3004", "ListedFileNotFound", "The project lists a file that does not exist.",
     "Remove the entry from the project file or restore the file.", fsWarning},
    {"ORV3005", "DictionaryProblem", "A dictionary could not be used.",
     "Install libhunspell and the dictionaries named in spelling.languages in the dictionary "
     "folder, or choose other languages.",
     fsError},
}};

} // namespace

std::span<const TFindingRule> FindingRules() {
    return Rules;
}

// Tab order findings are told apart by how their message begins, so rewording one of the two
// tested messages silently moves its findings to the fallback, riTabOrderVisualOrder.
size_t RuleIndexOf(const TFinding& finding) {
    const std::string_view message = finding.Message;
    switch (finding.Category) {
    case fcTabOrder:
        if (message.starts_with("Duplicate TabOrder")) return riTabOrderDuplicate;
        if (message.starts_with("TabOrder values are not contiguous")) return riTabOrderGap;
        return riTabOrderVisualOrder;
    case fcSpelling:
        return riUnknownWord;
    case fcFile:
        break;
    }
    // From here on Context decides. A "dfm" finding with fsInfo gives index 4, ORV3001, and with
    // another severity index 5, ORV3002; a context not tested here ends as ORV3003.
    if (finding.Context == "project") return riListedFileNotFound;
    if (finding.Context == "dictionary") return riDictionaryProblem;
    if (finding.Context == "dfm")
        return finding.Severity == fsInfo ? riBinaryFormSkipped : riFormNotParsed;
    return riFileNotChecked;
}

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned char so that bytes from 0x80 up are not sign-extended into the upper bits
    // of the hash.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string PortableRelativeName(std::string_view base, std::string_view fileName) {
    std::string name = RelativeName(base, fileName);
    if constexpr (PathDelim != '/')
        for (char& c : name)
            if (c == PathDelim) c = '/';
    return name;
}

std::string FindingFingerprint(const TFinding& finding, std::string_view base) {
    std::string key = Rules[RuleIndexOf(finding)].Id;
    // The NUL keeps the border between parts in the hash: "ab" with "c" and "a" with "bc" give
    // different keys.
    key += '\0';
    key += PortableRelativeName(base, finding.FileName);
    key += '\0';
    key += finding.Context;
    key += '\0';
    key += finding.Message;
    // Room for 16 digits and the closing NUL; the format pads with zeros, so the length is
    // constant.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(key)));
    return hex;
}

} // namespace orvane
