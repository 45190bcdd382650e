// The program's version and build facts for the About box.
#include "vinfo.h"

#include "OrvaneVersion.h"

#ifdef _WIN32
#include <vector>
#include <windows.h>
#endif

namespace orvane {

// Holds a program's version as four numbers, beginning with the compiled-in one and replacing it
// on Windows when the module's version resource can be read.
TVersionInfo::TVersionInfo() {
    Load(nullptr);
}

void TVersionInfo::Load(void* module) {
    // Set before the resource is tried, so that each early return below leaves a usable version.
    FFixedInfo = {ORVANE_VERSION_MAJOR, ORVANE_VERSION_MINOR, ORVANE_VERSION_PATCH, 0};
#ifdef _WIN32
    wchar_t fileName[MAX_PATH];
    DWORD length = GetModuleFileNameW(static_cast<HMODULE>(module), fileName, MAX_PATH);
    // A path that does not fit is cut and reported as MAX_PATH long.
    if (length == 0 || length >= MAX_PATH) return;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(fileName, &handle);
    if (size == 0) return;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(fileName, 0, size, block.data())) return;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) ||
        fixed == nullptr || fixedSize < sizeof(VS_FIXEDFILEINFO))
        return;
    // Each DWORD packs two numbers: 0x00020005 gives 2 and 5.
    FFixedInfo = {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                  HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
#else
    (void)module;
#endif
}

} // namespace orvane
