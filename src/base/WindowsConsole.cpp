// The command line and the standard streams of a Windows console program.
#include "base/WindowsConsole.h"

#include "base/Utf8.h"
#include "base/WindowsPaths.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <streambuf>
#include <windows.h>

namespace orvane {

namespace {

// The bytes at the end of text that start a UTF-8 sequence it does not hold whole.
size_t IncompleteTail(std::string_view text) {
    for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto c = static_cast<unsigned char>(text[text.size() - back]);
        if (IsUtf8Continuation(char(c))) continue;
        const size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return need > back ? back : 0;
    }
    return 0;
}

// Writes UTF-8 text to a console as UTF-16, so every character shows whatever the console's
// code page; a character cut by the buffer's end waits for its other bytes.
class TConsoleBuffer : public std::streambuf {
public:
    explicit TConsoleBuffer(HANDLE console) : FConsole(console) {
        setp(FBuffer, FBuffer + sizeof FBuffer);
    }
    ~TConsoleBuffer() override { Flush(true); }

protected:
    int_type overflow(int_type c) override {
        Flush(false);
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override {
        Flush(false);
        return 0;
    }

private:
    void Flush(bool all) {
        const std::string_view text(pbase(), size_t(pptr() - pbase()));
        const size_t cut = text.size() - (all ? 0 : IncompleteTail(text));
        const std::wstring wide = WideFromUtf8(text.substr(0, cut));
        DWORD written = 0;
        if (!wide.empty())
            WriteConsoleW(FConsole, wide.data(), DWORD(wide.size()), &written, nullptr);
        const std::string rest(text.substr(cut));
        setp(FBuffer, FBuffer + sizeof FBuffer);
        for (char c : rest)
            sputc(c);
    }

    HANDLE FConsole;
    char FBuffer[4096];
};

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

} // namespace

// A stream's own buffer, replaced by a console buffer while the program runs.
struct TWindowsConsole::TRedirect {
    TRedirect(std::ostream& stream, HANDLE console)
        : Stream(stream), Buffer(console), Old(stream.rdbuf(&Buffer)) {}
    ~TRedirect() {
        Stream.flush();
        Stream.rdbuf(Old);
    }
    std::ostream& Stream;
    TConsoleBuffer Buffer;
    std::streambuf* Old;
};

std::vector<std::string> WindowsArguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

TWindowsConsole::TWindowsConsole() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    FStderrIsConsole = IsConsole(err);
    if (IsConsole(out)) {
        FOut = std::make_unique<TRedirect>(std::cout, out);
    } else {
        _setmode(_fileno(stdout), _O_BINARY);
    }
    if (FStderrIsConsole) {
        FErr = std::make_unique<TRedirect>(std::cerr, err);
    } else {
        _setmode(_fileno(stderr), _O_BINARY);
    }
}

TWindowsConsole::~TWindowsConsole() = default;

} // namespace orvane
