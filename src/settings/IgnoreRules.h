// The ignoredPaths entries of project configuration files (orvane.json), read as .gitignore
// files are: each file's patterns apply below its folder, the nearest file's last matching
// pattern decides, and nothing below an ignored folder can be taken back in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class TIgnoreRules {
public:
    // Adds the patterns of one file whose folder is folder (full path); files are added from the
    // outermost to the nearest. A pattern:
    // - without a slash but at its end ("*.bak", "gen/") matches a name at any depth;
    // - with a slash at its start or inside ("/App.res", "src/gen") is taken from the folder;
    // - with a slash at its end matches folders only;
    // - "*" and "?" match within one name, "**/" any number of folders, "/**" all below;
    // - "!" in front takes back in what an earlier pattern ignored;
    // - blank entries and those that start with "#" are skipped; "\!" and "\#" stand for the
    //   characters themselves. Any other backslash is a folder delimiter, as Windows writes.
    // Letters are compared without regard to ASCII case, as Windows compares file names.
    void Add(const std::string& folder, const std::vector<std::string>& patterns);

    // True when the patterns ignore the full path, or a folder it lies in.
    bool IsIgnored(std::string_view path) const;

    bool Empty() const { return FPatterns.empty(); }

private:
    struct TPattern {
        std::string Folder; // the file's folder, full, with a trailing delimiter
        std::string Glob;   // without "!", leading "/" and trailing "/"
        bool Negated = false;
        bool FolderOnly = false;
        bool Anchored = false; // matched against the path below Folder, not the name alone
    };
    std::vector<TPattern> FPatterns; // in the order given, outermost file first
};

// True when the glob matches the whole text: "*" and "?" stop at "/", "**/" matches any
// number of whole folders and a final "**" all the rest; ASCII case is ignored.
bool GlobMatches(std::string_view glob, std::string_view text);

} // namespace orvane
