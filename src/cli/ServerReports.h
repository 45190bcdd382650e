// The report formats that CI servers import: SonarQube's generic external issues, GitLab's
// Code Quality report and a JUnit XML test report for Jenkins and Azure DevOps.
#pragma once

#include "cli/ReportWriters.h"

#include <ostream>
#include <string>

namespace orvane {

// SonarQube 10.3 and later: {"rules": [...], "issues": [...]}, each rule with its clean-code
// attribute and impacts, each issue on its file (relative to WorkDir when below it) and line.
// Findings of no file are left out: SonarQube places every issue in a file.
void SonarqubeReport(const TReport& report, std::ostream& out);

// GitLab Code Quality: an array of issues with description, check_name, fingerprint (the
// SARIF fingerprint, "-2", "-3"... appended to the second and later findings that share
// one), severity (info, minor, major) and location (path relative to WorkDir,
// lines.begin). Findings of no file are left out, as GitLab places every issue in a file.
void CodeclimateReport(const TReport& report, std::ostream& out);

// JUnit XML: a test suite per check that ran and one for file problems, a test case per
// checked file (and per other file with findings of the suite), a failure per Warning or
// Error finding; Info findings go to the test case's system-out.
std::string JunitReport(const TReport& report);

} // namespace orvane
