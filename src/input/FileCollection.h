// The collected file list and the folder scan that fills it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvane {

// The collected file list: full UTF-8 paths in the order of addition, never two entries that
// name the same file (platform file-name equality). Look-ups are hashed.
class TFileList {
public:
    // Appends path unless an entry names the same file; true when it was appended.
    bool Add(const std::string& path);
    void Clear();
    bool Contains(std::string_view path) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& operator[](int index) const { return FItems[static_cast<size_t>(index)]; }
    const std::vector<std::string>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::string> FItems;
    std::unordered_set<std::string> FKeys;
};

void AddUniqueFile(TFileList& files, const std::string& path);

// Appends the platform views of a FireMonkey form that lie beside it ("Unit1.iPhone47in.fmx"
// for "Unit1.fmx"), sorted by name; nothing for other files.
void AddPlatformViews(const std::string& form, TFileList& files);

// A comma-separated extension list (general.sourceExtensions) without spaces, lowercased,
// as extensions without dot.
std::vector<std::string> ExtensionSet(const std::string& sourceExtensions);

// Appends every file below folder whose extension is one of extensions, depth first with each
// folder's entries sorted by name (bytes of UTF-8), so every system scans in one order. Folders
// named Win32, Debug, Release or backup (any case) and folders whose name starts with a dot are
// skipped; links to folders are not followed.
void ScanFolder(const std::string& folder, const std::vector<std::string>& extensions,
                TFileList& files);

} // namespace orvane
