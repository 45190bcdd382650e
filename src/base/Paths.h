// File-name and file-system helpers: the program's own location, existence tests and the
// splitting of paths into folder, name and extension. Paths are UTF-8 strings.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

#ifdef _WIN32
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif

constexpr bool IsPathDelimiter(char c) {
    return c == '/' || c == '\\';
}

// Conversions between UTF-8 path strings and file-system paths (wide on Windows).
std::filesystem::path ToPath(const std::string& s);
std::string FromPath(const std::filesystem::path& p);

// Full path of the running program file, and its folder with a trailing delimiter.
std::string ProgramFile();
std::string ProgramDir();

// Existence tests that never throw; a path that cannot be examined does not exist.
bool FileExists(const std::string& path);      // an existing file that is not a folder
bool DirectoryExists(const std::string& path); // an existing folder
// An existing folder in which this process may create files.
bool IsWritableDirectory(const std::string& path);

// The user's folder for per-user settings, with a trailing delimiter: %APPDATA% on Windows,
// $XDG_CONFIG_HOME or ~/.config elsewhere; empty when none is known.
std::string UserConfigDir();

// The part after the last delimiter; the part up to and including it (empty when there is
// none); the extension from the last dot of the name, dot included (empty when none).
std::string ExtractFileName(std::string_view path);
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileExt(std::string_view path);
// path with its extension (as ExtractFileExt finds it) replaced by ext, which holds its dot.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);

// Absolute form of path against the current directory, with "." and ".." pieces resolved
// lexically (links are not followed).
std::string ExpandFileName(const std::string& path);

// Platform file-name equality: letter case is ignored where file names ignore it.
bool SameFileName(std::string_view a, std::string_view b);

} // namespace orvane
