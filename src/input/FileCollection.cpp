// The collected file list and the folder scan that fills it.
#include "input/FileCollection.h"

#include "base/FileKinds.h"
#include "base/Paths.h"
#include "base/TextUtils.h"
#include "input/FormResolver.h"

#ifdef _WIN32
#include "base/WindowsPaths.h"
#endif

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace orvane {

namespace {

// Keys of the file list: file names compare like SameFileName (on Windows without letter
// case, either separator).
std::string FileKey(std::string_view path) {
#ifdef _WIN32
    std::string key = AsciiLowerCase(path);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
#else
    return std::string(path);
#endif
}

bool IsSkippedFolder(std::string_view name) {
    return (!name.empty() && name[0] == '.') || SameTextAscii(name, "Win32") ||
           SameTextAscii(name, "Debug") || SameTextAscii(name, "Release") ||
           SameTextAscii(name, "backup");
}

// The extension of an entry name from its last dot, without the dot, lowercased; a name
// whose only dot is its first character has none.
std::string EntryExtension(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return AsciiLowerCase(name.substr(dot + 1));
}

enum TEntryKind { ekFolder, ekFile, ekOther };

struct TFolderEntry {
    std::string Name;
    TEntryKind Kind;
};

#ifndef _WIN32
// Links to folders count as "other": such a link may point back up the tree (a cycle) or to a
// folder already scanned under another name, and the files physically below the opened
// folder are the ones that belong to it. Links to files count as files.
// The type comes from the listing itself where the file system supplies it, so only links
// cost a status call.
TEntryKind KindOf(const fs::directory_entry& entry) {
    std::error_code ec;
    const bool isLink = entry.is_symlink(ec);
    if (ec) return ekOther;
    if (!isLink && entry.is_directory(ec)) return ekFolder;
    if (ec) return ekOther;
    return entry.is_regular_file(ec) ? ekFile : ekOther;
}
#endif

// The entries of a folder sorted by name (bytes of UTF-8); nothing when it cannot be listed.
// The listing is read whole and closed at once, so a deep scan holds no open folders.
// File systems list in orders of their own (hashes on ext4, names on NTFS), and the spelling
// check carries what earlier files showed (the run's language) into later ones: a sorted scan
// gives the same findings on every system and after every copy of the tree.
std::vector<TFolderEntry> ListFolder(const std::string& folder) {
    std::vector<TFolderEntry> entries;
#ifdef _WIN32
    for (const TWindowsFolderEntry& entry : ListWindowsFolder(folder))
        entries.push_back({entry.Name, !entry.Folder ? ekFile : entry.Link ? ekOther : ekFolder});
#else
    std::error_code ec;
    for (fs::directory_iterator it(ToPath(folder), ec), end; !ec && it != end; it.increment(ec))
        entries.push_back({FromPath(it->path().filename()), KindOf(*it)});
#endif
    std::ranges::sort(entries, {}, &TFolderEntry::Name);
    return entries;
}

} // namespace

std::vector<std::string> ExtensionSet(const std::string& sourceExtensions) {
    return SplitCommaText(AsciiLowerCase(RemoveChar(sourceExtensions, ' ')));
}

void ScanFolder(const std::string& folder, const std::vector<std::string>& extensions,
                TFileList& files) {
    // A subfolder is scanned in its place among its parent's sorted entries, before the
    // entries after it. An explicit stack keeps that order without recursion, so a very deep tree
    // cannot overflow the call stack.
    struct TOpenFolder {
        std::vector<TFolderEntry> Entries;
        size_t Next = 0;
        std::string Prefix;
    };
    std::vector<TOpenFolder> open;
    open.push_back({ListFolder(folder), 0, IncludeTrailingPathDelimiter(folder)});
    while (!open.empty()) {
        TOpenFolder& current = open.back();
        if (current.Next == current.Entries.size()) {
            open.pop_back();
            continue;
        }
        const TFolderEntry& entry = current.Entries[current.Next++];
        const std::string path = current.Prefix + entry.Name;
        if (entry.Kind == ekFolder) {
            if (!IsSkippedFolder(entry.Name))
                open.push_back({ListFolder(path), 0, IncludeTrailingPathDelimiter(path)});
        } else if (entry.Kind == ekFile &&
                   std::ranges::find(extensions, EntryExtension(entry.Name)) != extensions.end()) {
            AddUniqueFile(files, path);
        }
    }
}

bool TFileList::Add(const std::string& path) {
    if (!FKeys.insert(FileKey(path)).second) return false;
    FItems.push_back(path);
    return true;
}

void TFileList::Clear() {
    FItems.clear();
    FKeys.clear();
}

bool TFileList::Contains(std::string_view path) const {
    return FKeys.count(FileKey(path)) > 0;
}

void AddUniqueFile(TFileList& files, const std::string& path) {
    files.Add(path);
}

void AddPlatformViews(const std::string& form, TFileList& files) {
    if (FormFrameworkOf(form) != ffFmx) return;
    // "Unit1.fmx" has its views beside it: "Unit1.iPhone47in.fmx", "Unit1.LgXhdpiPh.fmx".
    const std::string stem = ExtractFileName(ChangeFileExt(form, "")) + ".";
    std::vector<std::string> views;
    std::error_code ec;
    for (fs::directory_iterator it(ToPath(ExtractFilePath(form)), ec), end; !ec && it != end;
         it.increment(ec)) {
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

} // namespace orvane
