// File-name and file-system helpers.
#include "base/Paths.h"

#include "base/TextUtils.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "base/WindowsPaths.h"

#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace orvane {

#ifdef _WIN32
// A path from a narrow string would be read in the ANSI code page: UTF-16 is made here, in the
// form that has no length limit where the path needs it.
fs::path ToPath(const std::string& s) {
    return fs::path(WideFromUtf8(ExtendedLengthPath(s)));
}

std::string FromPath(const fs::path& p) {
    return WithoutExtendedLengthPrefix(Utf8FromWide(p.native()));
}
#else
fs::path ToPath(const std::string& s) {
    // Building from char8_t tells the library that the bytes are UTF-8, whatever the locale.
    return fs::path(std::u8string(s.begin(), s.end()));
}

std::string FromPath(const fs::path& p) {
    // u8string yields char8_t, which does not convert to std::string, hence the copy unit by unit.
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}
#endif

std::string ProgramFile() {
#ifdef _WIN32
    wchar_t buffer[32768];
    // The result is the length without the terminating zero, and 0 on failure, which leaves the
    // wide string empty.
    const DWORD n = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    return FromPath(fs::path(std::wstring(buffer, n)));
#else
    std::error_code ec;
    // The link is provided by Linux's /proc; where it cannot be read, the result is empty and
    // ProgramDir is empty too.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : FromPath(exe);
#endif
}

std::string ProgramDir() {
    return ExtractFilePath(ProgramFile());
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // status follows links, so a link counts as what it points to and a dangling one does not
    // exist. Devices and pipes pass as files here.
    const auto st = fs::status(ToPath(path), ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(ToPath(path), ec) && !ec;
}

bool IsWritableDirectory(const std::string& path) {
    // The access calls below also succeed for a plain file, so the folder test has to come first.
    if (!DirectoryExists(path)) return false;
#ifdef _WIN32
    return _waccess(ToPath(path).c_str(), 2) == 0;
#else
    return access(path.c_str(), W_OK) == 0;
#endif
}

std::string UserConfigDir() {
#ifdef _WIN32
    const std::string base = WindowsEnvironment("APPDATA");
    // An empty base is returned as it is, because adding a delimiter would turn it into the root.
    return base.empty() ? std::string() : IncludeTrailingPathDelimiter(base);
#else
    // A relative or empty value is passed over in favour of HOME; "/home/user" there gives
    // "/home/user/.config/".
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return IncludeTrailingPathDelimiter(xdg);
    const char* home = std::getenv("HOME");
    return home && *home ? IncludeTrailingPathDelimiter(home) + ".config/" : std::string();
#endif
}

std::string ExtractFileName(std::string_view path) {
    size_t i = path.size();
    // Stops just past the last delimiter, or at 0 without one. ExtractFilePath stops at the same
    // place, so the two parts joined give the path again: "src/a.cpp" splits at 4 into "src/" and
    // "a.cpp".
    while (i > 0 && !IsPathDelimiter(path[i - 1]))
        --i;
    return std::string(path.substr(i));
}

std::string ExtractFilePath(std::string_view path) {
    size_t i = path.size();
    while (i > 0 && !IsPathDelimiter(path[i - 1]))
        --i;
    return std::string(path.substr(0, i));
}

std::string ExtractFileExt(std::string_view path) {
    for (size_t i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
        // A dot in a folder name is not an extension: "a.b/c" has none. A name such as ".profile"
        // is all extension.
        if (IsPathDelimiter(c)) break;
        if (c == '.') return std::string(path.substr(i - 1));
    }
    return {};
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    // For "dir/form.dfm" the first 12 - 4 = 8 characters are kept, "dir/form". Without an
    // extension, ext is simply appended.
    return std::string(path.substr(0, path.size() - ExtractFileExt(path).size())) +
           std::string(ext);
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
    std::string out(path);
    // An empty path becomes a lone delimiter.
    if (out.empty() || !IsPathDelimiter(out.back())) out += PathDelim;
    return out;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
    // Just one delimiter is removed, and a root is not spared: "/" becomes empty.
    if (!path.empty() && IsPathDelimiter(path.back())) path.remove_suffix(1);
    return std::string(path);
}

std::string ExpandFileName(const std::string& path) {
#ifdef _WIN32
    // The system's own rules: drive letters, shares, either separator.
    std::string out = WithoutExtendedLengthPrefix(WindowsFullPath(path));
    // "C:\" is 3 long and keeps its delimiter, since "C:" alone means the current folder of that
    // drive.
    const size_t root = out.size() == 3 && out[1] == ':' ? 3 : 1;
    if (out.size() > root && IsPathDelimiter(out.back())) out.pop_back();
    return out;
#else
    std::error_code ec;
    fs::path p = ToPath(path);
    if (p.is_relative()) {
        const fs::path cwd = fs::current_path(ec);
        // When the current folder cannot be determined, the path stays relative and is only
        // normalized. With "/work" as current folder, "../a/./b/" becomes "/a/b/", and the step
        // below makes it "/a/b".
        if (!ec) p = cwd / p;
    }
    std::string out = FromPath(p.lexically_normal());
    // lexically_normal keeps a trailing separator for "dir/"; a full path names the folder
    // itself, except for the root.
    if (out.size() > 1 && IsPathDelimiter(out.back())) out.pop_back();
    return out;
#endif
}

bool SameFileName(std::string_view a, std::string_view b) {
#ifdef _WIN32
    return SameWindowsFileName(a, b);
#else
    // Compares bytes without normalizing, so "./a" and "a" differ; ExpandFileName brings both to
    // one form.
    return a == b;
#endif
}

} // namespace orvane
