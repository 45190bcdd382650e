// File names on Windows: the conversions between UTF-8 and UTF-16 and the long-path form.
#include "base/WindowsPaths.h"

#include <algorithm>
#include <windows.h>

namespace orvane {

namespace {

// Path functions widen their UTF-8 input with WideFromUtf8 where Windows must see it and narrow
// the answer with Utf8FromWide. Calls that fill a string run twice, once for the size and once for
// the text. ListWindowsFolder goes through ExtendedLengthPath, which in turn asks WindowsFullPath
// for long names. No state is shared, and a failure shows as an empty result or the unchanged
// path, not as an error code.
constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";
// A folder name must leave room for a file name of 8.3 characters within MAX_PATH.
constexpr size_t kPlainPathLimit = 247;

} // namespace

std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty()) return {};
    // The length is passed explicitly, so text needs no terminating zero and n counts none. With
    // no flags set, malformed UTF-8 is replaced by U+FFFD instead of failing the call.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n);
    return out;
}

std::string Utf8FromWide(std::wstring_view text) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr,
                            nullptr);
    return out;
}

size_t WindowsRootLength(std::string_view path) {
    const auto delimiter = [&](size_t i) {
        return i < path.size() && (path[i] == '\\' || path[i] == '/');
    };
    // A drive letter without a separator is relative to that drive's current folder, so "C:x"
    // falls through and gives 0.
    if (path.size() >= 3 && path[1] == ':' && delimiter(2) &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        return 3;
    if (!delimiter(0) || !delimiter(1)) return 0;
    // Past the server's name and the share's name.
    size_t i = 2;
    // For "\\srv\share\x" i stops at 5, steps over the separator to 6, stops at 11, and the result
    // is 12. For "\\srv" i ends one past the size, which the bound checks allow for, and the whole
    // length is returned.
    for (int part = 0; part < 2; ++part) {
        while (i < path.size() && !delimiter(i))
            ++i;
        if (part == 0) ++i;
    }
    return i < path.size() ? i + 1 : path.size();
}

std::string WindowsFullPath(const std::string& path) {
    const std::wstring wide = WideFromUtf8(path);
    if (wide.empty() || wide.starts_with(kExtendedPrefix)) return path;
    const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0) return path;
    std::wstring full(n, L'\0');
    const DWORD written = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    // The first call counts the terminating zero and a successful second one does not, so written
    // < n means success. A larger value means the name grew in between, and path is returned as
    // given.
    full.resize(written < n ? written : 0);
    return full.empty() ? path : Utf8FromWide(full);
}

std::string ExtendedLengthPath(const std::string& path) {
    const std::wstring wide = WideFromUtf8(path);
    if (wide.size() <= kPlainPathLimit || wide.starts_with(kExtendedPrefix)) return path;
    // The system takes an extended name literally: it must be full, with no '/', "." or "..".
    const std::wstring full = WideFromUtf8(WindowsFullPath(path));
    // A full name that starts with a backslash is a share; its two leading backslashes give way to
    // the prefix: "\\srv\share\x" becomes "\\?\UNC\srv\share\x".
    if (full.starts_with(L"\\"))
        return Utf8FromWide(std::wstring(kExtendedUncPrefix) + full.substr(2));
    return Utf8FromWide(std::wstring(kExtendedPrefix) + full);
}

std::string WithoutExtendedLengthPrefix(std::string path) {
    const std::string unc = Utf8FromWide(kExtendedUncPrefix);
    const std::string plain = Utf8FromWide(kExtendedPrefix);
    // Tested first, since the share prefix itself begins with the plain one.
    if (path.starts_with(unc)) return "\\\\" + path.substr(unc.size());
    if (path.starts_with(plain)) return path.substr(plain.size());
    return path;
}

bool SameWindowsFileName(std::string_view a, std::string_view b) {
    // The system takes '/' for a backslash: "C:/Proj/Main.cpp" is "C:\Proj\Main.cpp".
    std::wstring wa = WideFromUtf8(a);
    std::wstring wb = WideFromUtf8(b);
    std::replace(wa.begin(), wa.end(), L'/', L'\\');
    std::replace(wb.begin(), wb.end(), L'/', L'\\');
    return CompareStringOrdinal(wa.data(), int(wa.size()), wb.data(), int(wb.size()), TRUE) ==
           CSTR_EQUAL;
}

std::vector<TWindowsFolderEntry> ListWindowsFolder(const std::string& folder) {
    std::vector<TWindowsFolderEntry> entries;
    std::string pattern = folder;
    if (pattern.empty() || (pattern.back() != '\\' && pattern.back() != '/')) pattern += '\\';
    const std::wstring wide = WideFromUtf8(ExtendedLengthPath(pattern + "*"));
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileExW(wide.c_str(), FindExInfoBasic, &data,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::wstring_view name = data.cFileName;
        // In a do-while loop continue goes on to the condition, so FindNextFileW still advances
        // past these two.
        if (name == L"." || name == L"..") continue;
        entries.push_back({Utf8FromWide(name),
                           (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return entries;
}

std::string WindowsEnvironment(std::string_view name) {
    const std::wstring wideName = WideFromUtf8(name);
    const DWORD n = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (n == 0) return {};
    std::wstring value(n, L'\0');
    const DWORD written = GetEnvironmentVariableW(wideName.c_str(), value.data(), n);
    // A variable set to nothing gives n = 1 and written = 0, hence the same empty result as an
    // unset one.
    value.resize(written < n ? written : 0);
    return Utf8FromWide(value);
}

} // namespace orvane
