# Writes the build stamp source: the local time of the build and its type. Run by the build
# whenever the program's code changed, so the stamp names the build that made the program.
# Expects OUTPUT and BUILD_TYPE.
string(TIMESTAMP stamp "%Y/%m/%d, %H:%M:%S")
file(WRITE "${OUTPUT}" "// Generated at build time; do not edit.
#include \"vinfo.h\"

namespace orvane {

const char* BuildTimestamp() { return \"Built ${stamp}\"; }
const char* BuildType() { return \"${BUILD_TYPE}\"; }

} // namespace orvane
")
