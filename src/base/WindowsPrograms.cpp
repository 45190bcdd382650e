// Programs registered with Windows.
#include "base/WindowsPrograms.h"

#include "base/Paths.h"
#include "base/WindowsPaths.h"

#include <cwchar>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <windows.h>

namespace orvane {

namespace {

// "23.0" as (23, 0); names that are no version sort before every version.
std::pair<long, long> VersionOf(const std::wstring& name) {
    wchar_t* end = nullptr;
    const long major = std::wcstol(name.c_str(), &end, 10);
    if (end == name.c_str()) return {-1, -1};
    // Numbers, not text, are compared: "9.0" gives (9, 0) and sorts before (23, 0), though as text
    // it would sort after.
    const long minor = *end == L'.' ? std::wcstol(end + 1, nullptr, 10) : 0;
    return {major, minor};
}

// A string value; one of REG_EXPAND_SZ comes with its environment variables expanded.
std::wstring StringValue(HKEY key, const std::wstring& subkey, const wchar_t* value) {
    DWORD bytes = 0;
    if (RegGetValueW(key, subkey.c_str(), value, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return {};
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(key, subkey.c_str(), value, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS)
        return {};
    // The byte count includes the terminating zero, which must not stay in the string.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

} // namespace

std::string RegisteredIdeProgram(std::string_view key) {
    const std::wstring wideKey = WideFromUtf8(key);
    std::pair<long, long> newest{-1, -1};
    std::string program;
    for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        // The IDE's installer is a 32-bit program: its machine-wide keys are in the 32-bit view.
        for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
            HKEY root = nullptr;
            if (RegOpenKeyExW(hive, wideKey.c_str(), 0, KEY_READ | view, &root) != ERROR_SUCCESS)
                continue;
            wchar_t name[256];
            for (DWORD i = 0;; ++i) {
                // RegEnumKeyExW overwrites length with the size of the name it returned, so the
                // full buffer size is set again for each subkey.
                DWORD length = DWORD(std::size(name));
                if (RegEnumKeyExW(root, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
                    ERROR_SUCCESS)
                    break;
                const std::wstring version(name, length);
                // An equal version is skipped too, so the first one found stays: the current
                // user's before the machine's, the 32-bit view before the 64-bit one. Names that
                // are no version equal the starting (-1, -1) and never pass.
                if (VersionOf(version) <= newest) continue;
                const std::string app = Utf8FromWide(StringValue(root, version, L"App"));
                if (app.empty() || !FileExists(app)) continue;
                // Raised only once the file is known to exist, so a leftover key of a removed
                // newer version does not hide an older one that is still installed.
                newest = VersionOf(version);
                program = app;
            }
            RegCloseKey(root);
        }
    }
    return program;
}

} // namespace orvane
