// Blanking of mechanical fragments: a token walk over the text plus a few line-level markers.
#include "checks/Fragments.h"

#include "base/TextUtils.h"
#include "checks/ProseMask.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsIdentifierChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

void Blank(std::string& text, size_t from, size_t to) {
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(from),
              text.begin() + static_cast<std::ptrdiff_t>(std::min(to, text.size())), ' ');
}

// Markers after which the rest of the text is names, dates or settings: licence and author
// lines, editor mode lines. Compared without regard to ASCII case.
constexpr std::array<std::string_view, 12> NameLineMarkers = {
    "spdx-",       "\xC2\xA9",      "(c) ",       "@author",       "author:",        "authors:",
    "written by ", "maintained by", "created by", "contributors:", "contributor(s)", "vim:"};

// Documentation commands (after "@", or "\" for those of two letters or more) whose next
// token is a name from the code: a parameter, a group, a referenced entity, an exception type.
constexpr std::array<std::string_view, 13> NameCommands = {
    "param",      "tparam",  "c",      "p",     "a",         "ref",   "defgroup",
    "addtogroup", "ingroup", "throws", "throw", "exception", "retval"};

bool IsNameCommand(std::string_view token) {
    if (token.size() < 2 || (token[0] != '@' && token[0] != '\\')) return false;
    std::string_view name = token.substr(1);
    name = name.substr(0, name.find('[')); // @param[in]
    // "\c" or "\a" in a comment is more often an escape than a command.
    if (name.size() == 1 && token[0] == '\\') return false;
    return std::find(NameCommands.begin(), NameCommands.end(), name) != NameCommands.end();
}

// Tokens that switch a tool on or off together with the token after them.
constexpr std::array<std::string_view, 4> TwoTokenDirectives = {
    "clang-format", "yapf:", "fmt:", "cppcheck-suppress"};

// The end of the bracketed run that opens at text[open] ('(' or '['), after its matching
// closing bracket; npos when it does not close.
size_t BracketEnd(std::string_view text, size_t open) {
    const char opening = text[open];
    const char closing = opening == '(' ? ')' : ']';
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return i + 1;
    }
    return std::string_view::npos;
}

bool HasBlank(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsBlank);
}

// A quote or an opening bracket before a token's name.
bool IsOpeningMark(char c) {
    return c == '`' || c == '\'' || c == '"' || c == '(' || c == '[';
}

// A command-line flag: "-W..." or "--..." followed by a letter, also in quotes or brackets.
bool IsFlag(std::string_view token) {
    while (!token.empty() && IsOpeningMark(token[0]))
        token.remove_prefix(1);
    size_t dashes = 0;
    while (dashes < token.size() && dashes < 2 && token[dashes] == '-')
        ++dashes;
    return dashes > 0 && dashes < token.size() && IsAsciiLetter(token[dashes]);
}

// Paths and AM/PM markers hold a slash; most tokens do not, and are answered by this loop.
bool HasSlash(std::string_view token) {
    return std::find(token.begin(), token.end(), '/') != token.end();
}

// A section or extension name: a dot that starts the token, before a letter (".rodata",
// ".qtversion", "(.exe"). An ellipsis ("...and") is prose.
bool IsDotName(std::string_view token) {
    while (!token.empty() && IsOpeningMark(token[0]))
        token.remove_prefix(1);
    return token.size() >= 2 && token[0] == '.' && IsAsciiLetter(token[1]);
}

// A date that opens a line of a change history ("11/09/99", "2012-2014", "2003-11-07"): digit
// groups joined by "/" or "-", four digits or more. The token after it is the author's name.
bool IsHistoryDate(std::string_view token) {
    size_t digits = 0, groups = 0;
    for (size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (i == 0 || token[i - 1] == '/' || token[i - 1] == '-') ++groups;
        } else if ((c != '/' && c != '-') || i == 0 || i + 1 == token.size()) {
            return false;
        }
    }
    return digits >= 4 && groups >= 2;
}

// A path: a slash before a name at its start ("/dev/null", "./run", "~/bin") or two inner
// slashes ("usr/local/include"); one inner slash is prose ("and/or").
bool IsPath(std::string_view token) {
    const size_t slash = token.find('/');
    if (slash == std::string_view::npos || slash + 1 >= token.size() ||
        !IsIdentifierChar(token[slash + 1]))
        return false;
    return slash == 0 || (slash == 1 && (token[0] == '.' || token[0] == '~')) ||
           token.find('/', slash + 1) != std::string_view::npos;
}

// A copyright line: the word followed by a year, "(c)" or the sign; the holder's name
// follows. "the above copyright notice" is prose. lower: text in ASCII lower case.
size_t CopyrightStart(std::string_view text, std::string_view lower) {
    const size_t at = lower.find("copyright");
    if (at == std::string_view::npos) return at;
    size_t next = at + 9;
    while (next < text.size() && IsBlank(text[next]))
        ++next;
    const std::string_view rest = text.substr(next);
    const bool holder =
        !rest.empty() && ((rest[0] >= '0' && rest[0] <= '9') || StartsWithTextAscii(rest, "(c)") ||
                          rest.starts_with("\xC2\xA9"));
    return holder ? at : std::string_view::npos;
}

// Blanks names directly followed by "(" or "[" in one token: the name always, the bracketed
// run with it when that run holds no blank (f(x), NOLINT(rule-name), lgtm[cpp/rule]). A word
// with letters beyond ASCII is no identifier, and "(s)" or "(es)" marks a plural in prose
// ("file(s)", "arrêt(s)"): both stay words.
void BlankCalls(std::string& text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const char c = text[i];
        if ((c != '(' && c != '[') || i == from || !IsIdentifierChar(text[i - 1])) continue;
        size_t start = i;
        while (start > from && IsIdentifierChar(text[start - 1]))
            --start;
        if (start > from && static_cast<unsigned char>(text[start - 1]) >= 0x80) continue;
        const size_t end = BracketEnd(text, i);
        const std::string_view run = end == std::string_view::npos
                                         ? std::string_view()
                                         : std::string_view(text).substr(i, end - i);
        if (SameTextAscii(run, "(s)") || SameTextAscii(run, "(es)")) {
            i = end - 1;
            continue;
        }
        const bool wholeRun = !run.empty() && !HasBlank(run);
        Blank(text, start, wholeRun ? end : i + 1);
        if (wholeRun) i = end - 1;
    }
}

// Blanks the character references of HTML and XML in text[from, to): "&apos;", "&#39;",
// "&#x27;".
void BlankEntities(std::string& text, size_t from, size_t to) {
    // Searched within the token only: the rest of the text is the next tokens' business.
    const auto next = [&text, to](size_t at) {
        const size_t amp = std::string_view(text).substr(0, to).find('&', at);
        return amp == std::string_view::npos ? to : amp;
    };
    for (size_t amp = next(from); amp < to; amp = next(amp + 1)) {
        size_t end = amp + 1;
        if (end < to && text[end] == '#') ++end;
        const size_t name = end;
        while (end < to && IsIdentifierChar(text[end]))
            ++end;
        if (end > name && end < to && text[end] == ';') Blank(text, amp, end + 1);
    }
}

} // namespace

bool IsKeyLiteral(std::string_view Text) {
    bool letter = false;
    for (char c : TrimBlanks(Text)) {
        if (c >= 'A' && c <= 'Z') return false;
        if (!IsIdentifierChar(c) && c != '-' && c != '.') return false;
        letter = letter || IsAsciiLetter(c);
    }
    return letter;
}

bool IsAssemblyTemplate(std::string_view Literal) {
    for (size_t at = Literal.find("%%"); at != std::string_view::npos;
         at = Literal.find("%%", at + 2)) {
        if (at + 2 < Literal.size() && IsAsciiLetter(Literal[at + 2])) return true;
    }
    return false;
}

bool IsDateTimePicture(std::string_view Word) {
    // Runs of one picture letter, each at least two long; a single T may join date and time.
    bool sawRun = false;
    for (size_t i = 0; i < Word.size();) {
        const char c = AsciiLower(Word[i]);
        size_t j = i;
        while (j < Word.size() && AsciiLower(Word[j]) == c)
            ++j;
        const size_t run = j - i;
        if (c == 't' && run == 1 && i > 0 && j < Word.size()) {
            i = j;
            continue;
        }
        if (run < 2 || std::string_view("ymdhnsz").find(c) == std::string_view::npos) return false;
        sawRun = true;
        i = j;
    }
    return sawRun;
}

bool IsPlaceholderRun(std::string_view Word) {
    if (Word.size() < 3) return false;
    bool same = true, consecutive = true, hex = true;
    for (size_t i = 0; i < Word.size(); ++i) {
        const char c = AsciiLower(Word[i]);
        if (!IsAsciiLetter(c)) return false;
        if (i > 0) {
            const char prev = AsciiLower(Word[i - 1]);
            same = same && c == prev;
            consecutive = consecutive && c == prev + 1;
        }
        const bool prefix = i == 0 && (c == 'u' || c == 'x');
        hex = hex && (prefix || (c >= 'a' && c <= 'f'));
        // Nearly every word fails all three within its first letters.
        if (!same && !consecutive && !hex) return false;
    }
    return same || consecutive || hex;
}

void BlankFragments(std::string& Text) {
    // One buffer for the lower-case copy of every text, not an allocation each.
    thread_local std::string lower;
    lower.assign(Text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    size_t cut = CopyrightStart(Text, lower);
    for (std::string_view marker : NameLineMarkers)
        cut = std::min(cut, lower.find(marker));
    if (cut != std::string_view::npos) Blank(Text, cut, Text.size());
    bool blankNext = false;
    bool lineStart = true; // no token but decoration yet on this line
    for (size_t pos = 0; pos < Text.size();) {
        if (IsBlank(Text[pos])) {
            lineStart = lineStart || Text[pos] == '\n';
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < Text.size() && !IsBlank(Text[end]))
            ++end;
        const std::string_view token = std::string_view(Text).substr(pos, end - pos);
        const bool directive =
            IsNameCommand(token) ||
            std::any_of(TwoTokenDirectives.begin(), TwoTokenDirectives.end(),
                        [&](std::string_view d) { return SameTextAscii(token, d); });
        // Asked before the token is blanked (a date is also a path).
        const bool historyDate = lineStart && IsHistoryDate(token);
        lineStart = lineStart && IsCommentDecoration(token);
        if (StartsWithTextAscii(token, "NOLINT")) {
            // The rule list of a lint directive may hold blanks after its commas.
            const size_t open = Text.find('(', pos);
            const size_t close = open < end ? BracketEnd(Text, open) : std::string_view::npos;
            end = std::max(end, close == std::string_view::npos ? end : close);
            Blank(Text, pos, end);
        } else if (blankNext || directive || IsFlag(token) || IsDotName(token) ||
                   (HasSlash(token) &&
                    (IsPath(token) ||
                     std::string_view(lower).substr(pos, end - pos).find("am/pm") !=
                         std::string_view::npos))) {
            // A time picture with its AM/PM marker: "h:nam/pm".
            Blank(Text, pos, end);
        } else {
            BlankCalls(Text, pos, end);
            BlankEntities(Text, pos, end);
        }
        // A name in brackets after a note's marker: "TODO (xji)".
        const size_t next = Text.find_first_not_of(" \t", end);
        const bool noteAuthor = (token == "TODO" || token == "FIXME" || token == "XXX") &&
                                next < Text.size() && Text[next] == '(';
        blankNext = directive || historyDate || noteAuthor;
        pos = end;
    }
}

} // namespace orvane
