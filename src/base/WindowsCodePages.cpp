// Code-page conversion on Windows: bytes to UTF-16 with each unconvertible byte marked, then
// UTF-16 to the target page.
#include "base/WindowsCodePages.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"

#include <array>
#include <map>
#include <mutex>
#include <windows.h>

namespace orvane {

namespace {

constexpr unsigned kUtf8 = CP_UTF8;
// UTF-16, which the system's byte converters do not take: read here, as a source only.
constexpr unsigned kUtf16Le = 1200;
constexpr unsigned kUtf16Be = 1201;

struct TNamedPage {
    std::string_view Name; // lower case, without '-' and '_'
    unsigned Page;
};

// Names without a number in them, or whose number is not the page's.
constexpr std::array<TNamedPage, 24> NamedPages{{
    {"utf8", kUtf8},    {"utf16le", kUtf16Le}, {"utf16be", kUtf16Be}, {"ascii", 20127},
    {"usascii", 20127}, {"koi8r", 20866},      {"koi8u", 21866},      {"shiftjis", 932},
    {"sjis", 932},      {"eucjp", 20932},      {"euckr", 949},        {"uhc", 949},
    {"gbk", 936},       {"gb2312", 936},       {"gb18030", 54936},    {"big5", 950},
    {"tis620", 874},    {"iso885913", 28603},  {"iso885915", 28605},  {"latin1", 28591},
    {"latin2", 28592},  {"macintosh", 10000},  {"iso2022jp", 50220},  {"isciidevanagari", 57002},
}};

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

unsigned Number(std::string_view digits) {
    unsigned n = 0;
    for (char c : digits)
        n = n * 10 + unsigned(c - '0');
    return n;
}

unsigned PageOfName(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (c != '-' && c != '_') key += AsciiLower(c);
    }
    for (const TNamedPage& named : NamedPages) {
        if (key == named.Name) return named.Page;
    }
    for (std::string_view prefix : {"cp", "windows", "ibm", "dos"}) {
        if (key.starts_with(prefix) && AllDigits(std::string_view(key).substr(prefix.size())) &&
            key.size() - prefix.size() <= 5)
            return Number(std::string_view(key).substr(prefix.size()));
    }
    // iso88591 .. iso88599 (the two-digit parts are named above).
    if (key.size() == 8 && key.starts_with("iso8859") && AllDigits(key.substr(7)))
        return 28590 + Number(key.substr(7));
    return 0;
}

// Pages whose converter refuses MB_ERR_INVALID_CHARS: the stateful ISO 2022 and ISCII ones.
bool TakesNoFlags(unsigned page) {
    return (page >= 50220 && page <= 50229) || (page >= 57002 && page <= 57011) || page == 42;
}

// The Windows pages (874, 1250..1258) map their undefined bytes in 0x80..0x9F to the C1
// controls; iconv, and any reader, sees no character there.
bool IsWindowsAnsiPage(unsigned page) {
    return page == 874 || (page >= 1250 && page <= 1258);
}

// One UTF-16 character per byte of a single-byte page, 0xFFFF where the byte is undefined.
using TByteTable = std::array<wchar_t, 256>;

const TByteTable& ByteTable(unsigned page) {
    static std::mutex mutex;
    static std::map<unsigned, TByteTable> tables;
    const std::lock_guard<std::mutex> lock(mutex);
    auto [it, added] = tables.try_emplace(page);
    if (!added) return it->second;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        wchar_t wide[2] = {};
        const int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, &byte, 1, wide, 2);
        const bool undefined =
            n != 1 || (IsWindowsAnsiPage(page) && b >= 0x80 && wide[0] >= 0x80 && wide[0] <= 0x9F);
        it->second[size_t(b)] = undefined ? wchar_t(0xFFFF) : wide[0];
    }
    return it->second;
}

// Decoded text: runs of UTF-16 with the places of unconvertible input between them.
struct TDecoded {
    std::wstring Text;
    std::vector<size_t> BadAt; // positions in Text, ascending, where a bad mark goes
};

void AppendCodePoint(std::wstring& out, std::int32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out += wchar_t(0xD800 + (cp >> 10));
        out += wchar_t(0xDC00 + (cp & 0x3FF));
    } else {
        out += wchar_t(cp);
    }
}

// UTF-8 is read by our own decoder, so both systems agree on what is valid.
TDecoded DecodeUtf8(std::string_view text, bool skipTail) {
    TDecoded out;
    out.Text.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        const std::int32_t cp = DecodeUtf8At(text, i, length);
        if (cp == kInvalidUtf8) {
            out.BadAt.push_back(out.Text.size());
            ++i;
            while (skipTail && i < text.size() && IsUtf8Continuation(text[i]))
                ++i;
            continue;
        }
        AppendCodePoint(out.Text, cp);
        i += length;
    }
    return out;
}

TDecoded DecodeUtf16(std::string_view text, bool bigEndian) {
    TDecoded out;
    out.Text.reserve(text.size() / 2);
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto first = static_cast<unsigned char>(text[i]);
        const auto second = static_cast<unsigned char>(text[i + 1]);
        out.Text += wchar_t(bigEndian ? first << 8 | second : second << 8 | first);
    }
    if (text.size() % 2 != 0) out.BadAt.push_back(out.Text.size());
    return out;
}

TDecoded DecodeSingleByte(std::string_view text, unsigned page) {
    const TByteTable& table = ByteTable(page);
    TDecoded out;
    out.Text.reserve(text.size());
    for (char c : text) {
        const wchar_t w = table[static_cast<unsigned char>(c)];
        if (w == 0xFFFF) {
            out.BadAt.push_back(out.Text.size());
        } else {
            out.Text += w;
        }
    }
    return out;
}

// Appends the conversion of bytes to out; false when the system finds them invalid.
bool AppendWide(unsigned page, DWORD flags, std::string_view bytes, std::wstring& out) {
    if (bytes.empty()) return true;
    const int n = MultiByteToWideChar(page, flags, bytes.data(), int(bytes.size()), nullptr, 0);
    if (n <= 0) return false;
    const size_t at = out.size();
    out.resize(at + size_t(n));
    MultiByteToWideChar(page, flags, bytes.data(), int(bytes.size()), out.data() + at, n);
    return true;
}

// Multi-byte pages: the whole text at once; when the system refuses it, character by character,
// each the shortest sequence of up to four bytes the system accepts, else one bad byte.
TDecoded DecodeMultiByte(std::string_view text, unsigned page) {
    TDecoded out;
    if (TakesNoFlags(page)) {
        AppendWide(page, 0, text, out.Text);
        return out;
    }
    if (AppendWide(page, MB_ERR_INVALID_CHARS, text, out.Text)) return out;
    out.Text.clear();
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        while (length <= 4 && i + length <= text.size() &&
               !AppendWide(page, MB_ERR_INVALID_CHARS, text.substr(i, length), out.Text))
            ++length;
        if (length > 4 || i + length > text.size()) {
            out.BadAt.push_back(out.Text.size());
            length = 1;
        }
        i += length;
    }
    return out;
}

void AppendNarrow(unsigned page, std::wstring_view wide, bool bestFit, const TBadInput& bad,
                  std::string& out) {
    if (wide.empty()) return;
    const bool utf8 = page == kUtf8;
    // UTF-8 holds every character; other pages write the replacement for what they lack.
    const DWORD flags = utf8 || bestFit ? 0 : WC_NO_BEST_FIT_CHARS;
    const char defaultChar = bad.Replacement.size() == 1 ? bad.Replacement[0] : '?';
    const char* defaultArg = utf8 ? nullptr : &defaultChar;
    const int n = WideCharToMultiByte(page, flags, wide.data(), int(wide.size()), nullptr, 0,
                                      defaultArg, nullptr);
    if (n <= 0) return;
    const size_t at = out.size();
    out.resize(at + size_t(n));
    WideCharToMultiByte(page, flags, wide.data(), int(wide.size()), out.data() + at, n, defaultArg,
                        nullptr);
}

} // namespace

unsigned WindowsCodePage(std::string_view name) {
    unsigned page = PageOfName(name);
    // Without the GB 18030 tables (Wine has none) its two-byte part, GBK, still reads.
    if (page == 54936 && !IsValidCodePage(page)) page = 936;
    return page != 0 && IsValidCodePage(page) ? page : 0;
}

std::optional<std::string> WindowsConvertCodeSet(std::string_view text, const std::string& from,
                                                 const std::string& to, const TBadInput& bad) {
    constexpr std::string_view translit = "//TRANSLIT";
    std::string_view target = to;
    const bool bestFit = target.ends_with(translit);
    if (bestFit) target.remove_suffix(translit.size());
    const unsigned named = PageOfName(from);
    const bool utf16 = named == kUtf16Le || named == kUtf16Be;
    const unsigned source = utf16 ? named : WindowsCodePage(from);
    const unsigned destination = WindowsCodePage(target);
    if (source == 0 || destination == 0) return std::nullopt;

    CPINFO info{};
    const bool singleByte =
        !utf16 && source != kUtf8 && GetCPInfo(source, &info) && info.MaxCharSize == 1;
    const TDecoded decoded = utf16             ? DecodeUtf16(text, source == kUtf16Be)
                             : source == kUtf8 ? DecodeUtf8(text, bad.SkipUtf8Tail)
                             : singleByte      ? DecodeSingleByte(text, source)
                                               : DecodeMultiByte(text, source);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t done = 0;
    for (size_t at : decoded.BadAt) {
        AppendNarrow(destination, std::wstring_view(decoded.Text).substr(done, at - done), bestFit,
                     bad, out);
        out += bad.Replacement;
        done = at;
    }
    AppendNarrow(destination, std::wstring_view(decoded.Text).substr(done), bestFit, bad, out);
    return out;
}

} // namespace orvane
