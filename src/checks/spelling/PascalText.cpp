// Extraction of comments and strings from Pascal units for the spelling check.
#include "checks/spelling/PascalText.h"

#include "base/Pattern.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "checks/spelling/Fragments.h"
#include "checks/spelling/ProseMask.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace orvane {

namespace {

// A specifier of Delphi's Format: index, left alignment, width and precision, then the type
// letter in either case.
constexpr std::string_view FormatPattern =
    R"((?i)%(\d+:|\*:)?-?(\d+|\*)?(\.(\d+|\*))?[duefgnmpsx%])";

const TPattern& FormatSpecifier() {
    static const TPattern pattern{FormatPattern, pmUtf8};
    return pattern;
}

bool IsIdentifierStart(char c) {
    return IsAsciiLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentifierByte(char c) {
    return IsIdentifierStart(c) || IsAsciiDigit(c);
}
bool IsLineBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsOneIdentifier(std::string_view text) {
    return !text.empty() && IsIdentifierStart(text[0]) &&
           std::all_of(text.begin(), text.end(), IsIdentifierByte);
}

void Blank(std::string& text, size_t from, size_t to) {
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(from),
              text.begin() + static_cast<std::ptrdiff_t>(std::min(to, text.size())), ' ');
}

// The options of a note of the IDE's to-do list ("TODO 2 -oJohn -cUI : text"): priority,
// owner and category up to the colon are names, not prose.
void BlankNoteOptions(std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && IsAsciiBlank(text[pos]))
        ++pos;
    size_t end = pos;
    while (end < text.size() && IsIdentifierByte(text[end]))
        ++end;
    const std::string_view marker = std::string_view(text).substr(pos, end - pos);
    if (!SameTextAscii(marker, "TODO") && !SameTextAscii(marker, "DONE")) return;
    while (end < text.size() && IsAsciiBlank(text[end]))
        ++end;
    if (end == text.size() || (text[end] != '-' && !IsAsciiDigit(text[end]))) return;
    const size_t colon = text.find(':', end);
    Blank(text, end, colon == std::string::npos ? text.size() : colon + 1);
}

// The tags of XML documentation ("<summary>", "<param name="AValue">", "</returns>").
void BlankXmlTags(std::string& text) {
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        const char next = open + 1 < text.size() ? text[open + 1] : '\0';
        const size_t close = text.find('>', open);
        if (close == std::string::npos) return;
        if (IsIdentifierStart(next) || next == '/')
            Blank(text, open, close + 1);
        else
            ++open;
    }
}

// The assignment ":=" reads as C's "=", so the masking of code in comments takes the name
// before it with it.
void SpellAssignmentAsEquals(std::string& text) {
    for (size_t at = text.find(":="); at != std::string::npos; at = text.find(":=", at + 2))
        text[at] = ' ';
}

bool IsPascalCodeLike(std::string_view text) {
    return IsCodeLikeComment(text) || text.find(":=") != std::string_view::npos;
}

class TPascalScanner {
public:
    TPascalScanner(std::string_view text, const TSourceTextOptions& options,
                   const TSourceTextEvent& callback, const TIdentifierEvent& onIdentifier)
        : FBegin(text.data()), FEnd(text.data() + text.size()), FOptions(options),
          FCallback(callback), FOnIdentifier(onIdentifier) {}

    void Run();

private:
    bool CodeBefore(const char* at) const;
    // opening: the line holds the comment's opening mark.
    void ReportComment(std::int32_t line, const char* from, const char* to, bool afterCode,
                       bool documentation, bool opening);
    void ReportString(std::int32_t line, std::string_view text);
    // A comment or directive from FP to closer; FP is left after it.
    void BlockComment(size_t openerLength, std::string_view closer, bool directive);
    void LineComment();
    // Quoted parts and character codes next to each other, from FP.
    void StringRun();
    // A string whose opening quotes, quotes long, stand at FP and end their line.
    void MultiLineString(size_t quotes);
    void Identifier();

    const char* const FBegin;
    const char* const FEnd;
    const TSourceTextOptions& FOptions;
    const TSourceTextEvent& FCallback;
    const TIdentifierEvent& FOnIdentifier;
    const char* FP = FBegin;
    std::int32_t FLine = 1;
    // Code-aware: the strings of asm blocks are operands, those of uses clauses file names.
    bool FInAsm = false;
    bool FInUses = false;
    // A query goes on in the strings joined to it by "+" ('SELECT a, b ' + 'FROM t').
    bool FInQuery = false;
};

bool TPascalScanner::CodeBefore(const char* at) const {
    for (const char* q = at; q > FBegin && q[-1] != '\n';) {
        --q;
        if (!IsLineBlank(*q)) return true;
    }
    return false;
}

void TPascalScanner::ReportComment(std::int32_t line, const char* from, const char* to,
                                   bool afterCode, bool documentation, bool opening) {
    const std::string_view text(from, static_cast<size_t>(to - from));
    if (!FOptions.CheckComments || TrimBlanks(text).empty()) return;
    if (!FOptions.CodeAware) {
        if (FOptions.SkipCodeLikeComments && IsPascalCodeLike(text)) return;
        FCallback(stComment, line, text);
        return;
    }
    // One word after code names what the line holds ("FCount: Integer; // Items").
    if (afterCode && IsOneIdentifier(TrimBlanks(text))) return;
    std::string prose(text);
    // A dash before the first word is the comment's decoration ("{-Return the count}", the
    // TurboPower way of describing a routine), not a command-line flag.
    const size_t first = prose.find_first_not_of(" \t");
    if (opening && first != std::string::npos && first + 1 < prose.size() && prose[first] == '-' &&
        AsciiLower(prose[first + 1]) >= 'a' && AsciiLower(prose[first + 1]) <= 'z')
        prose[first] = ' ';
    BlankNoteOptions(prose);
    if (documentation) BlankXmlTags(prose);
    SpellAssignmentAsEquals(prose);
    if (FOptions.SkipCodeLikeComments) {
        std::string masked = MaskCodeInComment(prose);
        if (FOnIdentifier) ForEachMaskedIdentifier(text, prose, masked, FOnIdentifier);
        prose = std::move(masked);
    }
    if (!TrimBlanks(prose).empty()) FCallback(stComment, line, prose);
}

void TPascalScanner::ReportString(std::int32_t line, std::string_view text) {
    if (!FOptions.CheckStrings || (FOptions.CodeAware && (FInAsm || FInUses))) return;
    if (FOptions.CodeAware && (FInQuery || IsDatabaseQuery(text))) {
        FInQuery = true;
        return;
    }
    const std::string prose =
        text.find('%') == std::string_view::npos ? std::string(text) : BlankPascalFormat(text);
    if (!TrimBlanks(prose).empty()) FCallback(stStringLiteral, line, prose);
}

void TPascalScanner::BlockComment(size_t openerLength, std::string_view closer, bool directive) {
    bool afterCode = CodeBefore(FP);
    FP += openerLength;
    const char* const opener = FP;
    const char* from = FP;
    while (FP < FEnd) {
        if (static_cast<size_t>(FEnd - FP) >= closer.size() &&
            std::memcmp(FP, closer.data(), closer.size()) == 0) {
            if (!directive) ReportComment(FLine, from, FP, afterCode, false, from == opener);
            FP += closer.size();
            return;
        }
        if (*FP == '\n') {
            if (!directive) ReportComment(FLine, from, FP, afterCode, false, from == opener);
            afterCode = false;
            ++FLine;
            from = FP + 1;
        }
        ++FP;
    }
    if (!directive) ReportComment(FLine, from, FEnd, afterCode, false, from == opener);
}

void TPascalScanner::LineComment() {
    const bool afterCode = CodeBefore(FP);
    const char* from = FP + 2;
    const void* lf = std::memchr(from, '\n', static_cast<size_t>(FEnd - from));
    FP = lf ? static_cast<const char*>(lf) : FEnd;
    ReportComment(FLine, from, FP, afterCode, from < FEnd && *from == '/', true);
}

void TPascalScanner::StringRun() {
    const std::int32_t line = FLine;
    std::string text;
    bool opened = false;
    while (FP < FEnd) {
        if (*FP == '\'') {
            if (!opened) {
                size_t quotes = 0;
                while (FP + quotes < FEnd && FP[quotes] == '\'')
                    ++quotes;
                const char* rest = FP + quotes;
                while (rest < FEnd && IsLineBlank(*rest))
                    ++rest;
                if (quotes >= 3 && quotes % 2 == 1 && rest < FEnd && *rest == '\n') {
                    MultiLineString(quotes);
                    return;
                }
            }
            opened = true;
            ++FP;
            while (FP < FEnd && *FP != '\n') {
                if (*FP == '\'') {
                    if (FP + 1 < FEnd && FP[1] == '\'') {
                        text += '\'';
                        FP += 2;
                        continue;
                    }
                    ++FP;
                    break;
                }
                text += *FP++;
            }
            if (FP < FEnd && *FP == '\n') break; // unterminated: the line ends it
        } else if (*FP == '#') {
            const char* q = FP + 1;
            const bool hex = q < FEnd && *q == '$';
            if (hex) ++q;
            std::int32_t code = 0;
            const char* digits = q;
            while (q < FEnd && (hex ? IsHexDigit(*q) : IsAsciiDigit(*q)) && code <= 0x10FFFF)
                code = code * (hex ? 16 : 10) + HexDigitValue(*q++);
            if (q == digits) break;
            FP = q;
            opened = true;
            // A control code (a line break, a tab) parts the words around it.
            if (code < 0x20)
                text += ' ';
            else
                AppendUtf8(text, code);
        } else {
            break;
        }
    }
    if (!opened && FP < FEnd) ++FP; // a lone "#"
    ReportString(line, text);
}

void TPascalScanner::MultiLineString(size_t quotes) {
    // The lines between the opening quotes and the line that starts with as many quotes.
    const std::string closer(quotes, '\'');
    const char* lf =
        static_cast<const char*>(std::memchr(FP, '\n', static_cast<size_t>(FEnd - FP)));
    struct TLine {
        std::int32_t Number;
        std::string_view Text;
    };
    std::vector<TLine> lines;
    size_t indent = 0;
    const char* start = lf + 1;
    std::int32_t number = FLine + 1;
    FP = FEnd;
    while (start <= FEnd) {
        const char* stop =
            static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(FEnd - start)));
        if (!stop) stop = FEnd;
        const std::string_view line(start, static_cast<size_t>(stop - start));
        const size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line.substr(first).starts_with(closer)) {
            indent = first;
            FP = start + first + quotes;
            break;
        }
        lines.push_back({number, line});
        if (stop == FEnd) break;
        start = stop + 1;
        ++number;
    }
    for (const TLine& line : lines) {
        const size_t cut = std::min(indent, line.Text.find_first_not_of(" \t"));
        ReportString(line.Number, line.Text.substr(std::min(cut, line.Text.size())));
    }
    FLine = number;
}

void TPascalScanner::Identifier() {
    const char* from = FP;
    while (FP < FEnd && IsIdentifierByte(*FP))
        ++FP;
    const std::string_view identifier(from, static_cast<size_t>(FP - from));
    if (FOnIdentifier) FOnIdentifier(identifier);
    FInQuery = false;
    if (!FOptions.CodeAware) return;
    if (SameTextAscii(identifier, "asm")) FInAsm = true;
    if (SameTextAscii(identifier, "end")) FInAsm = false;
    if (SameTextAscii(identifier, "uses") || SameTextAscii(identifier, "contains") ||
        SameTextAscii(identifier, "requires"))
        FInUses = true;
}

void TPascalScanner::Run() {
    while (FP < FEnd) {
        const char c = *FP;
        const char next = FP + 1 < FEnd ? FP[1] : '\0';
        if (c == '\n') {
            ++FLine;
            ++FP;
        } else if (c == '{') {
            BlockComment(1, "}", next == '$');
        } else if (c == '(' && next == '*') {
            BlockComment(2, "*)", FP + 2 < FEnd && FP[2] == '$');
        } else if (c == '/' && next == '/') {
            LineComment();
        } else if (c == '\'' || c == '#') {
            StringRun();
        } else if (IsIdentifierStart(c)) {
            Identifier();
        } else if (IsAsciiDigit(c) || ((c == '$' || c == '%') && IsHexDigit(next))) {
            // Numbers: "1E5", "$FF", "%1010" hold no names.
            ++FP;
            while (FP < FEnd && IsIdentifierByte(*FP))
                ++FP;
        } else {
            if (c == ';') FInUses = false;
            FInQuery = FInQuery && (c == '+' || IsLineBlank(c));
            ++FP;
        }
    }
}

} // namespace

std::string BlankPascalFormat(std::string_view Text) {
    return FormatSpecifier().BlankMatches(Text);
}

void ExtractPascalTexts(std::string_view Text, const TSourceTextOptions& Options,
                        const TSourceTextEvent& Callback, const TIdentifierEvent& OnIdentifier) {
    TPascalScanner(Text, Options, Callback, OnIdentifier).Run();
}

} // namespace orvane
