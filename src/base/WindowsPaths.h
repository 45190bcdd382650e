// File names on Windows: UTF-8 inside the program, UTF-16 at the system. Also the extended
// form that lifts the 260-character limit, letter case in comparisons, and the environment
// read in UTF-16 (user folders with names beyond the ANSI code page).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// The length of the root that makes path absolute on Windows, its separator included:
// "C:\" (or "C:/") and "\\server\share\"; 0 for a relative path.
size_t WindowsRootLength(std::string_view path);

// The full form of path as the system makes it: drive letters, shares ("\\server\share"),
// either separator, "." and ".." against the current folder; backslashes throughout.
std::string WindowsFullPath(const std::string& path);

// path in the form the system accepts beyond 260 characters: full, with backslashes and "."
// and ".." resolved, behind "\\?\" ("\\?\UNC\server\share\..." for a share). Kept as it is when
// it has the form already or is not longer than a plain name may be.
std::string ExtendedLengthPath(const std::string& path);
// path without the "\\?\" or "\\?\UNC\" prefix: the name the user knows.
std::string WithoutExtendedLengthPrefix(std::string path);

// File-name equality as the Windows file system sees it: letter case ignored, beyond ASCII too,
// and '/' the same separator as '\\'.
bool SameWindowsFileName(std::string_view a, std::string_view b);

// An entry of a folder: a link or junction (a reparse point) to a folder is no folder.
struct TWindowsFolderEntry {
    std::string Name;
    bool Folder = false;
    bool Link = false;
};
// The entries of folder but "." and "..", listed in the extended form where the name is long:
// the C runtime's listing, which the standard library's uses, stops at 260 characters.
// Nothing when the folder cannot be listed.
std::vector<TWindowsFolderEntry> ListWindowsFolder(const std::string& folder);

// The environment variable name as UTF-8; empty when unset.
std::string WindowsEnvironment(std::string_view name);

} // namespace orvane
