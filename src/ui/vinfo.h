// The program's version and build facts for the About box: the file version (from the
// executable's version resource on Windows, elsewhere the version compiled in from the
// project), and the time and type of the build.
#pragma once

#include <cstdint>

namespace orvane {

// The fixed part of a version resource: the file version as four 16-bit numbers.
struct TFixedFileInfo {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;
};

class TVersionInfo {
public:
    // Loads the version of the running program.
    TVersionInfo();

    // Reads the version resource of module (an HMODULE on Windows; nullptr is the running
    // program). Without a resource the compiled-in version stays.
    void Load(void* module);
    const TFixedFileInfo& FixedInfo() const { return FFixedInfo; }

private:
    TFixedFileInfo FFixedInfo;
};

// "Built YYYY/MM/DD, hh:mm:ss": local time of the build that produced the program.
const char* BuildTimestamp();
// "RELEASE" or "DEBUG".
const char* BuildType();

} // namespace orvane
