// A report of orvane-cli as the text it writes, for tests that compare or parse it whole.
#pragma once

#include "cli/ReportWriters.h"

#include <sstream>
#include <string>

namespace orvane::test {

inline std::string ReportText(const TReport& report, TOutputFormat format) {
    std::ostringstream out;
    WriteReport(report, format, out);
    return out.str();
}

} // namespace orvane::test
