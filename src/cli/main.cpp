// Entry point of orvane-cli: hands the arguments to RunCli.
#include "cli/CliApp.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "base/WindowsConsole.h"

// Starts the program on either platform: main unties the C++ streams from C stdio, collects the
// arguments, tells RunCli whether stderr is a console and returns its result as the exit status.
int main() {
    std::ios::sync_with_stdio(false);
    const orvane::TWindowsConsole console;
    return orvane::RunCli(orvane::WindowsArguments(), std::cout, std::cerr,
                          console.StderrIsConsole(), true);
}
#else
#include <unistd.h>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orvane::RunCli(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0, true);
}
#endif
