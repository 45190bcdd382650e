// orvane-cli as a function: collects and checks like the desktop application, hides what
// the findings pages hide, and writes a report, so tests can drive it without a process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace orvane {

// args: the arguments after the program name. Reports go to out (or --output), the
// progress bar, the summary and errors to err. Draws a progress bar only when
// errIsTerminal. Returns the exit status: 0 no Warning or Error shown, 1 some shown, 2 a
// usage error, a missing PATH, an unusable baseline or a failed run. endsProcess: the caller
// exits right after, so the checker (dictionaries, findings) is left for the system to
// reclaim at once instead of being freed allocation by allocation.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool errIsTerminal = false, bool endsProcess = false);

} // namespace orvane
