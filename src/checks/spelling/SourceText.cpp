// Extraction of comments and string literals from C/C++ sources for the spelling check.
#include "checks/spelling/SourceText.h"

#include "base/Pattern.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "checks/spelling/Fragments.h"
#include "checks/spelling/ProseMask.h"

#include <algorithm>
#include <cstring>

namespace orvane {

namespace {

// The length of the name that opens a format string of a trace or log call, with its colon
// ("readtcp: n=%d", "opentcp: port error"): lower-case letters, digits and underscores, then
// ":" and a blank, in a literal that holds a conversion ("%") or a "="; 0 when none.
size_t FormatLabelLength(std::string_view literal) {
    size_t end = 0;
    while (end < literal.size() &&
           ((literal[end] >= 'a' && literal[end] <= 'z') ||
            (literal[end] >= '0' && literal[end] <= '9') || literal[end] == '_'))
        ++end;
    if (end < 3 || end + 1 >= literal.size() || literal[end] != ':' ||
        (literal[end + 1] != ' ' && literal[end + 1] != '\\'))
        return 0;
    return literal.find_first_of("%=", end) != std::string_view::npos ? end : 0;
}

// A printf conversion specifier; the space is one of the flags, so "50% done" holds "% d".
constexpr std::string_view FormatSpecifierPattern =
    R"(%[-+ #0]*[0-9*]*(\.[0-9*]+)?(hh|h|ll|l|L|z|j|t)?[diouxXeEfgGaAcspn%])";
// A backslash escape: hexadecimal (greedy), four-digit Unicode, octal, or any one character.
constexpr std::string_view EscapeSequencePattern =
    R"(\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|[0-7]{1,3}|.))";
// The escapes of C and C++ only; before any other character the backslash alone goes, so
// "Windows\System" keeps the word "System".
constexpr std::string_view KnownEscapePattern =
    R"(\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|[abfnrtv\\'"?])?)";

// The patterns, compiled once on first use and released at program end. UTF mode makes
// "." take a whole character, so a backslash before a non-ASCII letter blanks the letter with
// it instead of leaving a stray continuation byte.
struct TPatterns {
    TPattern FormatSpecifier{FormatSpecifierPattern, pmUtf8};
    TPattern EscapeSequence{EscapeSequencePattern, pmUtf8};
    TPattern KnownEscape{KnownEscapePattern, pmUtf8};
};

const TPatterns& Patterns() {
    static const TPatterns patterns;
    return patterns;
}

// Bytes of identifiers: ASCII letters, digits, underscore, and any non-ASCII byte (UTF-8
// letters in identifiers).
bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentifierByte(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsAsmKeyword(std::string_view identifier) {
    return identifier == "asm" || identifier == "__asm__" || identifier == "__asm";
}
bool IsAsmQualifier(std::string_view identifier) {
    return identifier == "volatile" || identifier == "__volatile__" || identifier == "goto" ||
           identifier == "inline";
}

// A text that is one identifier: letters, digits and "_" only.
bool IsOneIdentifier(std::string_view text) {
    return !text.empty() && IsIdentifierStart(text[0]) &&
           std::all_of(text.begin(), text.end(), IsIdentifierByte);
}

bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

} // namespace

bool IsNotText(std::string_view Text) {
    const std::string_view sample = Text.substr(0, 65536);
    if (sample.find('\0') != std::string_view::npos) return true;
    // Counted in a plain loop over the bytes (most files hold no control character at all);
    // the bytes that are no UTF-8 are counted only when the controls could matter.
    size_t controls = 0;
    for (const char c : sample) {
        const auto byte = static_cast<unsigned char>(c);
        // Blanks, line and page breaks and 0x1A (the end mark of old editors) are text.
        controls += ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
                      byte != '\v' && byte != 0x1A) ||
                     byte == 0x7F)
                        ? 1
                        : 0;
    }
    const size_t size = sample.size();
    if (controls * 20 > size) return true;
    if (controls * 50 <= size) return false;
    size_t invalid = 0, length = 0;
    for (size_t pos = 0; pos < size; pos += length) {
        length = 1;
        if (static_cast<unsigned char>(sample[pos]) >= 0x80 &&
            DecodeUtf8At(sample, pos, length) == kInvalidUtf8)
            ++invalid;
    }
    return (controls + invalid) * 2 > size;
}

std::string BlankFormatAndEscapes(std::string_view Text, bool KnownEscapesOnly) {
    std::string result =
        Contains(Text, '%') ? Patterns().FormatSpecifier.BlankMatches(Text) : std::string(Text);
    if (Contains(result, '\\'))
        result = (KnownEscapesOnly ? Patterns().KnownEscape : Patterns().EscapeSequence)
                     .BlankMatches(result);
    return result;
}

bool IsCodeLikeComment(std::string_view Text) {
    const std::string_view text = TrimBlanks(Text);
    if (text.empty()) return false;
    const char last = text.back();
    if (last == ';' || last == '{' || last == '}') return true;
    for (std::string_view token : {"->", "::", "();", "==", "+=", "#include", "#define"})
        if (text.find(token) != std::string_view::npos) return true;
    return false;
}

void ExtractSourceTexts(std::string_view Text, const TSourceTextOptions& Options,
                        const TSourceTextEvent& Callback, const TIdentifierEvent& OnIdentifier) {
    const char* const begin = Text.data();
    const char* const end = begin + Text.size();
    const char* p = begin;
    std::int32_t line = 1;
    bool atLineStart = true;
    bool inPreprocessor = false;
    // Inline assembly: its strings are instructions, registers and constraints, not prose.
    bool asmNext = false; // "asm" (and its qualifiers) read, its bracket not yet
    int asmDepth = 0;     // brackets open inside the statement
    // A query goes on in the literals joined to it ("CREATE TABLE t (" "id INT,"), whose
    // pieces alone hold too few of its words to tell.
    bool inQuery = false;

    // Whether code stands before at on its line.
    auto codeBefore = [&](const char* at) {
        for (const char* q = at; q > begin && q[-1] != '\n';) {
            --q;
            if (*q != ' ' && *q != '\t' && *q != '\r') return true;
        }
        return false;
    };
    auto reportComment = [&](std::int32_t at, const char* from, const char* to,
                             bool afterCode = false) {
        const std::string_view text(from, static_cast<size_t>(to - from));
        if (!Options.CheckComments || TrimBlanks(text).empty()) return;
        // One word after code names what the line holds or comments out a name
        // ("USCRIPT_LATIN = 25, /* Latn */", "f(int /*seedp*/)").
        if (Options.CodeAware && afterCode && IsOneIdentifier(TrimBlanks(text))) return;
        if (Options.SkipCodeLikeComments && Options.CodeAware) {
            const std::string prose = MaskCodeInComment(text);
            if (OnIdentifier) ForEachMaskedIdentifier(text, text, prose, OnIdentifier);
            if (!TrimBlanks(prose).empty()) Callback(stComment, at, prose);
            return;
        }
        if (Options.SkipCodeLikeComments && IsCodeLikeComment(text)) return;
        Callback(stComment, at, text);
    };
    auto reportString = [&](std::int32_t at, const char* from, const char* to) {
        if (!Options.CheckStrings || inPreprocessor) return;
        const std::string_view literal(from, static_cast<size_t>(to - from));
        if (Options.CodeAware && (asmDepth > 0 || IsAssemblyTemplate(literal))) return;
        if (Options.CodeAware && (inQuery || IsDatabaseQuery(literal))) {
            inQuery = true;
            return;
        }
        std::string text = BlankFormatAndEscapes(literal, Options.CodeAware);
        // A trace or log format names its function first: "decodefrm: id=%d".
        if (Options.CodeAware) std::fill_n(text.begin(), FormatLabelLength(literal), ' ');
        if (TrimBlanks(text).empty()) return;
        Callback(stStringLiteral, at, text);
    };

    while (p < end) {
        const char c = *p;
        if (c == '\n') {
            // A directive goes on over a line that ends in a backslash, with or without CR.
            if (inPreprocessor)
                inPreprocessor = (p - begin >= 1 && p[-1] == '\\') ||
                                 (p - begin >= 2 && p[-1] == '\r' && p[-2] == '\\');
            ++p;
            ++line;
            atLineStart = true;
            continue;
        }
        // Blanks keep the line start, so "#" after indentation still opens a directive.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++p;
            continue;
        }
        if (c == '#' && atLineStart) inPreprocessor = true;
        atLineStart = false;
        const char next = p + 1 < end ? p[1] : '\0';

        if (c == '/' && next == '/') {
            const bool afterCode = codeBefore(p);
            const char* from = p + 2;
            const void* lf = std::memchr(from, '\n', static_cast<size_t>(end - from));
            p = lf ? static_cast<const char*>(lf) : end;
            reportComment(line, from, p, afterCode);
        } else if (c == '/' && next == '*') {
            // Each physical line is reported on its own, with its own number.
            bool afterCode = codeBefore(p);
            p += 2;
            const char* from = p;
            bool closed = false;
            while (p < end) {
                if (*p == '*' && p + 1 < end && p[1] == '/') {
                    reportComment(line, from, p, afterCode);
                    p += 2;
                    closed = true;
                    break;
                }
                if (*p == '\n') {
                    reportComment(line, from, p, afterCode);
                    afterCode = false;
                    ++line;
                    from = p + 1;
                }
                ++p;
            }
            if (!closed) reportComment(line, from, end);
        } else if (c == '"') {
            // Escapes stay in the text as written; a backslash-LF carries the literal on.
            ++p;
            const char* from = p;
            const std::int32_t at = line;
            while (p < end && *p != '"' && *p != '\n') {
                if (*p == '\\' && p + 1 < end) {
                    ++p;
                    if (*p == '\n') ++line;
                }
                ++p;
            }
            reportString(at, from, p);
            if (p < end && *p == '"') ++p;
        } else if (c == '\'') {
            // Skipped unreported; it only keeps quotes and slashes inside it from opening
            // anything.
            ++p;
            while (p < end && *p != '\'' && *p != '\n') {
                if (*p == '\\' && p + 1 < end) {
                    ++p;
                    if (*p == '\n') ++line;
                }
                ++p;
            }
            if (p < end && *p == '\'') ++p;
        } else if (c == '<' && inPreprocessor) {
            // The path of an angle-bracket include is not prose.
            while (p < end && *p != '\n' && *p != '>')
                ++p;
        } else if ((OnIdentifier || Options.CodeAware) && IsIdentifierStart(c)) {
            // A prefix such as u8 or L before a literal is passed as an identifier too.
            const char* from = p;
            while (p < end && IsIdentifierByte(*p))
                ++p;
            const std::string_view identifier(from, static_cast<size_t>(p - from));
            if (OnIdentifier) OnIdentifier(identifier);
            inQuery = false;
            asmNext = Options.CodeAware &&
                      (IsAsmKeyword(identifier) || (asmNext && IsAsmQualifier(identifier)));
        } else {
            if (c == '(' && (asmNext || asmDepth > 0)) ++asmDepth;
            if (c == ')' && asmDepth > 0) --asmDepth;
            asmNext = false;
            inQuery = inQuery && c == '+';
            ++p;
        }
    }
}

} // namespace orvane
