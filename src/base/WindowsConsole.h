// The command line and the standard streams of a Windows console program: arguments come as
// UTF-16 from the system and go on as UTF-8; a console shows UTF-8 output through
// WriteConsoleW, while pipes and files get the UTF-8 bytes unchanged (no CR added).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// The program's arguments, without the program name, as UTF-8.
std::vector<std::string> WindowsArguments();

// Sets up std::cout and std::cerr for the program's lifetime and puts them back at the end.
class TWindowsConsole {
public:
    TWindowsConsole();
    ~TWindowsConsole();
    TWindowsConsole(const TWindowsConsole&) = delete;
    TWindowsConsole& operator=(const TWindowsConsole&) = delete;

    // Standard error is a console window (where a progress bar makes sense).
    bool StderrIsConsole() const { return FStderrIsConsole; }

private:
    struct TRedirect;
    std::unique_ptr<TRedirect> FOut, FErr;
    bool FStderrIsConsole = false;
};

} // namespace orvane
