// Blanking of mechanical fragments: a token walk over the text plus a few line-level markers.
#include "checks/spelling/Fragments.h"

#include "base/TextUtils.h"
#include "checks/spelling/ProseMask.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

namespace {

bool IsIdentifierChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

void Blank(std::string& text, size_t from, size_t to) {
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(from),
              text.begin() + static_cast<std::ptrdiff_t>(std::min(to, text.size())), ' ');
}

// Markers after which the rest of the text is names, dates or settings: licence and author
// lines, credits, editor mode lines, version-control keywords ("$Id: ... $"). Compared without
// regard to ASCII case.
constexpr std::array<std::string_view, 18> NameLineMarkers = {
    "spdx-",           "\xC2\xA9",    "(c) ",          "@author",    "author:",
    "authors:",        "written by ", "maintained by", "created by", "contributors:",
    "contributor(s)",  "vim:",        "thanks to ",    "credits:",   "translated by ",
    "contributed by ", "$id:",        "$header:"};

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
    return std::any_of(text.begin(), text.end(), IsAsciiBlank);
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

// A list of names joined by commas without blanks ("posx,posy,posz", "$POS,week,tow"): prose
// puts a blank after its commas. Two commas or more, each between a name's characters. A list
// of labelled values ("0:off,1:elipsoidal") is prose and stays.
bool IsCommaList(std::string_view token) {
    if (token.find(':') != std::string_view::npos) return false;
    int joins = 0;
    for (size_t i = 1; i + 1 < token.size(); ++i) {
        if (token[i] == ',' && IsIdentifierChar(token[i - 1]) && IsIdentifierChar(token[i + 1]))
            ++joins;
    }
    return joins >= 2;
}

// A file pattern with a wildcard, as file dialogs' filters hold them ("(*.bmp)|*.bmp",
// "*.cpp;*.h").
bool IsWildcardPattern(std::string_view token) {
    return token.find("*.") != std::string_view::npos;
}

// A setting's or a field's name before "=" in one token ("nnav=%d", "mode=fast"); the end of the
// name, or 0 when the token is none.
size_t KeyEnd(std::string_view token) {
    size_t start = 0;
    while (start < token.size() && IsOpeningMark(token[start]))
        ++start;
    size_t end = start;
    while (end < token.size() && IsIdentifierChar(token[end]))
        ++end;
    return end > start && end < token.size() && token[end] == '=' ? end : 0;
}

// A short option of a usage text: one dash and one to three lower-case letters ("-o", "-hn").
bool IsShortOption(std::string_view token) {
    if (token.size() < 2 || token.size() > 4 || token[0] != '-') return false;
    return std::all_of(token.begin() + 1, token.end(), [](char c) { return c >= 'a' && c <= 'z'; });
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

// A time picture's AM/PM marker in the token, ASCII case aside: "h:nam/pm".
bool HasAmPmMarker(std::string_view token) {
    for (size_t i = 0; i + 5 <= token.size(); ++i) {
        if (StartsWithTextAscii(token.substr(i), "am/pm")) return true;
    }
    return false;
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

// The token without the quotes and brackets that open it and the punctuation that closes it.
std::string_view CoreOf(std::string_view token) {
    while (!token.empty() && IsOpeningMark(token[0]))
        token.remove_prefix(1);
    return WithoutClosingPunctuation(token);
}

// The ordinal of a variable: "ith", "jth", "kth", "nth".
bool IsLetterOrdinal(std::string_view token) {
    token = CoreOf(token);
    return token.size() == 3 &&
           std::string_view("ijkmn").find(token[0]) != std::string_view::npos &&
           token.substr(1) == "th";
}

// A date written in one run of digits, "20060504": the token before it names the author
// ("jrs 20060504: ...").
bool IsCompactDate(std::string_view token) {
    token = CoreOf(token);
    return token.size() == 8 && (token.starts_with("19") || token.starts_with("20")) &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Lower-case letters, then maybe digits: a mnemonic of an assembler instruction ("movaps",
// "ldrb"), a user name ("jrs").
bool IsLowerCaseName(std::string_view token) {
    if (token.size() < 2 || token.size() > 10 || token[0] < 'a' || token[0] > 'z') return false;
    return std::all_of(token.begin(), token.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The first operand of an assembler instruction: a register after "%" ("%eax", "%xmm0" but
// not a printf conversion such as "%ld"), a memory operand ("-8(%rbp)", "*ptr(%rip)"), or a
// register or immediate before a comma ("$0,", "w0,", "r1,").
bool IsAssemblyOperand(std::string_view token) {
    if (!token.empty() && token[0] == '*') token.remove_prefix(1);
    if (token.size() < 2) return false;
    if (token.find("(%") != std::string_view::npos) return true;
    if (token[0] == '%') {
        size_t letters = 1;
        while (letters < token.size() && IsAsciiLetter(token[letters]))
            ++letters;
        const std::string_view run = token.substr(1, letters - 1);
        const size_t lengthFlags = run.find_first_not_of("hljztLq");
        const bool conversion =
            lengthFlags + 1 == run.size() &&
            std::string_view("diouxXfFeEgGaAcspn").find(run.back()) != std::string_view::npos;
        return run.size() >= 2 && !conversion;
    }
    if (token.back() != ',') return false;
    token.remove_suffix(1);
    if (token[0] == '$') return token.size() >= 2 && IsIdentifierChar(token[1]);
    size_t letters = 0;
    while (letters < token.size() && token[letters] >= 'a' && token[letters] <= 'z')
        ++letters;
    const size_t digits = token.size() - letters;
    return letters >= 1 && letters <= 2 && digits >= 1 && digits <= 2 &&
           std::all_of(token.begin() + static_cast<std::ptrdiff_t>(letters), token.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// A copyright line: the word at text[at] followed by a year, "(c)" or the sign; the holder's
// name follows. "the above copyright notice" is prose.
bool OpensCopyrightLine(std::string_view text, size_t at) {
    size_t next = at + 9;
    while (next < text.size() && IsAsciiBlank(text[next]))
        ++next;
    const std::string_view rest = text.substr(next);
    return !rest.empty() && ((rest[0] >= '0' && rest[0] <= '9') ||
                             StartsWithTextAscii(rest, "(c)") || rest.starts_with("\xC2\xA9"));
}

// The first place from text[from] on that holds no space or tab; npos when none. A loop, not
// find_first_not_of: that searches the set once per character, and it runs for every token.
size_t SkipSpaces(std::string_view text, size_t from) {
    while (from < text.size() && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    return from < text.size() ? from : std::string_view::npos;
}

// The first and the second bytes of the name line markers in lower case, one bit per
// marker: a place where both tables agree on a marker is compared with it.
constexpr std::array<std::uint32_t, 256> MarkerBytes(size_t index) {
    std::array<std::uint32_t, 256> bits{};
    for (size_t i = 0; i < NameLineMarkers.size(); ++i)
        bits[static_cast<unsigned char>(NameLineMarkers[i][index])] |= std::uint32_t(1) << i;
    return bits;
}
constexpr std::array<std::uint32_t, 256> MarkerFirstBytes = MarkerBytes(0);
constexpr std::array<std::uint32_t, 256> MarkerSecondBytes = MarkerBytes(1);

// Where the names of a name line start: the first name line marker or copyright line (ASCII
// case aside), found in one pass over the text instead of one search per marker. npos when
// none.
size_t NameLineStart(std::string_view text) {
    bool copyrightSeen = false; // only the first "copyright" may open a copyright line
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        std::uint32_t bits = MarkerFirstBytes[static_cast<unsigned char>(AsciiLower(text[i]))];
        if (bits == 0) continue;
        bits &= MarkerSecondBytes[static_cast<unsigned char>(AsciiLower(text[i + 1]))];
        if (bits == 0) continue;
        const std::string_view rest = text.substr(i);
        // "copyright" and the "contributor" markers share their first two bytes.
        if (!copyrightSeen && StartsWithTextAscii(rest, "copyright")) {
            copyrightSeen = true;
            if (OpensCopyrightLine(text, i)) return i;
        }
        for (size_t marker = 0; bits != 0; ++marker, bits >>= 1) {
            if ((bits & 1) != 0 && StartsWithTextAscii(rest, NameLineMarkers[marker])) return i;
        }
    }
    return std::string_view::npos;
}

// The token that starts after the blanks at text[from], on the same line; empty when none.
std::string_view NextToken(std::string_view text, size_t from) {
    const size_t start = SkipSpaces(text, from);
    if (start == std::string_view::npos || IsAsciiBlank(text[start])) return {};
    size_t end = start;
    while (end < text.size() && !IsAsciiBlank(text[end]))
        ++end;
    return text.substr(start, end - start);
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

std::string_view WithoutClosingPunctuation(std::string_view Token) {
    // A loop, not find_last_not_of: that searches the set once per character.
    const auto closing = [](char c) {
        switch (c) {
        case ')':
        case ']':
        case '}':
        case '\'':
        case '"':
        case ',':
        case '.':
        case ';':
        case ':':
        case '!':
        case '?':
            return true;
        default:
            return false;
        }
    };
    size_t end = Token.size();
    while (end > 0 && closing(Token[end - 1]))
        --end;
    return Token.substr(0, end);
}

bool IsCharacterRow(std::string_view Word) {
    // Rows of the QWERTY, QWERTZ and AZERTY layouts, the Russian layout, and the Cyrillic and
    // Greek alphabets (ASCII runs of an alphabet are placeholder runs).
    static constexpr std::array<std::string_view, 12> Rows = {
        "qwertyuiop",
        "asdfghjkl",
        "zxcvbnm",
        "qwertzuiop",
        "yxcvbnm",
        "azertyuiop",
        "qsdfghjklm",
        "wxcvbn",
        "\xD0\xB9\xD1\x86\xD1\x83\xD0\xBA\xD0\xB5\xD0\xBD\xD0\xB3\xD1\x88\xD1\x89\xD0\xB7"
        "\xD1\x85\xD1\x8A", // йцукенгшщзхъ
        "\xD1\x84\xD1\x8B\xD0\xB2\xD0\xB0\xD0\xBF\xD1\x80\xD0\xBE\xD0\xBB\xD0\xB4\xD0\xB6"
        "\xD1\x8D", // фывапролджэ
        "\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9"
        "\xD0\xBA\xD0\xBB\xD0\xBC\xD0\xBD\xD0\xBE\xD0\xBF\xD1\x80\xD1\x81\xD1\x82\xD1\x83"
        "\xD1\x84\xD1\x85\xD1\x86\xD1\x87\xD1\x88\xD1\x89\xD1\x8A\xD1\x8B\xD1\x8C\xD1\x8D"
        "\xD1\x8E\xD1\x8F", // абвгдежзийклмнопрстуфхцчшщъыьэюя
        "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6\xCE\xB7\xCE\xB8\xCE\xB9\xCE\xBA"
        "\xCE\xBB\xCE\xBC\xCE\xBD\xCE\xBE\xCE\xBF\xCF\x80\xCF\x81\xCF\x83\xCF\x84\xCF\x85"
        "\xCF\x86\xCF\x87\xCF\x88\xCF\x89", // αβγδεζηθικλμνξοπρστυφχψω
    };
    // Four letters: four bytes in ASCII, eight in the two-byte letters of the other rows.
    const bool ascii = !Word.empty() && static_cast<unsigned char>(Word[0]) < 0x80;
    if (Word.size() < (ascii ? 4u : 8u)) return false;
    return std::any_of(Rows.begin(), Rows.end(), [&](std::string_view row) {
        return row.find(Word) != std::string_view::npos;
    });
}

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

bool IsDatabaseQuery(std::string_view Literal) {
    // Words that stand only in queries; the rest of the clause words are common in capitals.
    static constexpr std::array<std::string_view, 16> Statements{
        "SELECT",  "INSERT",   "UPDATE", "DELETE", "FROM",     "WHERE",  "JOIN",  "VALUES",
        "VARCHAR", "DISTINCT", "HAVING", "UNION",  "NVARCHAR", "CREATE", "ALTER", "INTO"};
    static constexpr std::array<std::string_view, 24> Clauses{
        "SET",  "ORDER", "GROUP", "BY",    "AS",   "ON",      "AND",   "OR",
        "NOT",  "NULL",  "IS",    "IN",    "LIKE", "BETWEEN", "TABLE", "INDEX",
        "LEFT", "INNER", "OUTER", "COUNT", "SUM",  "INTEGER", "ASC",   "DESC"};
    const auto contains = [](const auto& list, std::string_view word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    std::vector<std::string_view> seen;
    bool statement = false;
    for (size_t i = 0; i < Literal.size();) {
        if (!IsAsciiLetter(Literal[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < Literal.size() && IsIdentifierChar(Literal[j]))
            ++j;
        const std::string_view word = Literal.substr(i, j - i);
        i = j;
        const bool inStatements = contains(Statements, word);
        if (!inStatements && !contains(Clauses, word)) continue;
        statement = statement || inStatements;
        if (!contains(seen, word)) seen.push_back(word);
    }
    if (statement && seen.size() >= 2) return true;
    if (contains(seen, "BY") && (contains(seen, "ORDER") || contains(seen, "GROUP"))) return true;
    // The first piece of a query built over several literals ("SELECT nme, qty " + ...).
    const std::string_view trimmed = TrimBlanks(Literal);
    for (std::string_view head :
         {"SELECT ", "INSERT INTO ", "UPDATE ", "DELETE FROM ", "CREATE TABLE ", "ALTER TABLE "}) {
        if (trimmed.starts_with(head)) return true;
    }

    // In lower case a statement must also hold its clause and the marks of code, so that
    // "select a file from the list" stays prose.
    const std::string text = AsciiLowerCase(trimmed);
    const bool marks = text.find_first_of("=*,(%'") != std::string::npos;
    if (!marks) return false;
    const auto opens = [&](std::string_view head) { return text.starts_with(head); };
    const auto has = [&](std::string_view part) { return text.find(part) != std::string::npos; };
    // A condition added to a query built piece by piece: " and code = '", "' or code <= '".
    const std::string_view clause(text.c_str() +
                                  std::min(text.find_first_not_of("' "), text.size()));
    const bool condition = (clause.starts_with("and ") || clause.starts_with("or ")) && has("'") &&
                           text.find_first_of("=<>") != std::string::npos;
    return condition || (opens("select ") && has(" from ")) ||
           (opens("insert into ") && has("(")) || (opens("update ") && has(" set ") && has("=")) ||
           (opens("delete from ") && has("=")) || opens("create table ") || opens("alter table ");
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

bool IsPlaceholderRun(std::string_view Word, const std::function<bool(std::string_view)>& IsSlip) {
    if (Word.size() < 3) return false;
    // Digits or letters to fill in ("xxxk", "XXXXms"): no word starts with three x.
    if (AsciiLower(Word[0]) == 'x' && AsciiLower(Word[1]) == 'x' && AsciiLower(Word[2]) == 'x')
        return true;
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
    return same || consecutive || (hex && !(IsSlip && IsSlip(Word)));
}

void BlankFragments(std::string& Text) {
    const size_t cut = NameLineStart(Text);
    if (cut != std::string_view::npos) Blank(Text, cut, Text.size());
    bool blankNext = false;
    bool lineStart = true;           // no token but decoration yet on this line
    bool lastWasShortOption = false; // the token before was "-o" or "-hn"
    for (size_t pos = 0; pos < Text.size();) {
        if (IsAsciiBlank(Text[pos])) {
            lineStart = lineStart || Text[pos] == '\n';
            ++pos;
            continue;
        }
        size_t end = pos;
        // Most tokens are letters alone, a word: none of the marks of directives, flags,
        // paths, dates, calls or references can be in them, and those tests are skipped.
        bool letters = true;
        while (end < Text.size() && !IsAsciiBlank(Text[end])) {
            letters = letters && IsAsciiLetter(Text[end]);
            ++end;
        }
        const std::string_view token = std::string_view(Text).substr(pos, end - pos);
        // The value a short option takes in a usage text ("-o file", "-hn markno").
        const bool optionValue = lastWasShortOption && letters && IsLowerCaseName(token);
        const bool shortOption = !letters && IsShortOption(token); // asked before it is blanked
        // A name before a lone "=" ("scalex = %g"): a setting, not a word. Most words are
        // followed by one blank and a letter, and need no search.
        const bool mayAssign =
            letters && end + 1 < Text.size() &&
            (Text[end + 1] == '=' || Text[end + 1] == ' ' || Text[end + 1] == '\t');
        const size_t afterToken = mayAssign ? SkipSpaces(Text, end) : std::string_view::npos;
        const bool beforeAssignment =
            afterToken != std::string_view::npos && afterToken > end && Text[afterToken] == '=';
        const bool directive =
            !letters && (IsNameCommand(token) ||
                         std::any_of(TwoTokenDirectives.begin(), TwoTokenDirectives.end(),
                                     [&](std::string_view d) { return SameTextAscii(token, d); }));
        // Asked before the token is blanked (a date is also a path).
        const bool historyDate = lineStart && !letters && IsHistoryDate(token);
        lineStart = lineStart && !letters && IsCommentDecoration(token);
        // The text after the token is not changed below: the next token is read when needed.
        const size_t tokenEnd = end;
        const auto nextToken = [&Text, tokenEnd] { return NextToken(Text, tokenEnd); };
        if (StartsWithTextAscii(token, "NOLINT")) {
            // The rule list of a lint directive may hold blanks after its commas.
            const size_t open = Text.find('(', pos);
            const size_t close = open < end ? BracketEnd(Text, open) : std::string_view::npos;
            end = std::max(end, close == std::string_view::npos ? end : close);
            Blank(Text, pos, end);
        } else if (blankNext || directive || optionValue ||
                   (!letters && (IsFlag(token) || IsDotName(token) || IsCommaList(token) ||
                                 IsWildcardPattern(token))) ||
                   beforeAssignment || IsLetterOrdinal(token) ||
                   (IsLowerCaseName(token) &&
                    (IsCompactDate(nextToken()) || IsAssemblyOperand(nextToken()))) ||
                   (!letters && HasSlash(token) && (IsPath(token) || HasAmPmMarker(token)))) {
            // A time picture with its AM/PM marker: "h:nam/pm".
            Blank(Text, pos, end);
        } else if (!letters) {
            if (const size_t key = KeyEnd(token)) Blank(Text, pos, pos + key);
            BlankCalls(Text, pos, end);
            BlankEntities(Text, pos, end);
        }
        lastWasShortOption = shortOption;
        // A name in brackets or before a colon after a note's marker: "TODO (xji)", "XXX
        // chrisk: ...".
        const bool note = token == "TODO" || token == "FIXME" || token == "XXX";
        const size_t next = note ? SkipSpaces(Text, end) : std::string_view::npos;
        const std::string_view noted = note ? nextToken() : std::string_view();
        const bool noteAuthor =
            note && next < Text.size() &&
            (Text[next] == '(' || (noted.size() >= 2 && noted.back() == ':' &&
                                   IsLowerCaseName(noted.substr(0, noted.size() - 1))));
        blankNext = directive || historyDate || noteAuthor;
        pos = end;
    }
}

} // namespace orvane
