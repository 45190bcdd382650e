// Masking of code tokens in comment lines.
#include "checks/spelling/ProseMask.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

bool IsIdentifierChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Marks that prose never holds inside a token.
constexpr std::array<std::string_view, 16> CodeMarks = {
    "->", "::", "==", "!=", "<=", ">=", "&&",  "||",
    "+=", "-=", "++", "--", "<<", ">>", "();", "[]"};

// The characters every rule of IsCodeToken needs one of: most prose tokens hold none and
// are answered by one pass over their bytes.
constexpr std::array<bool, 256> CodeCharTable() {
    std::array<bool, 256> table{};
    for (char c : std::string_view("\"'#-:=!<>&|+();[]{}^~."))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}
constexpr std::array<bool, 256> CodeChars = CodeCharTable();

// One token (text between blanks) is code when it holds a code mark, one of the characters
// prose does not use ( = ; { } < > [ ] | ^ ~ ), a directive, a call "name(" or a member
// access "a.b" between identifier characters.
bool IsCodeToken(std::string_view token) {
    const auto first = std::find_if(token.begin(), token.end(), [](char c) {
        return CodeChars[static_cast<unsigned char>(c)];
    });
    if (first == token.end()) return false;
    // Every rule below needs two of those characters, or one before the last place: a word
    // that only ends in one ("end.", "said:") is prose.
    if (token.size() >= 2 && first + 1 == token.end()) return false;
    // A single quoted word is a literal quoted from the code ("afile", 'x').
    for (char quote : {'"', '\''}) {
        const size_t close = token.rfind(quote);
        if (token.size() >= 3 && token[0] == quote && close > 1 && close + 2 >= token.size())
            return true;
    }
    if (token.size() >= 2 && token[0] == '#' && IsIdentifierChar(token[1])) return true;
    for (std::string_view mark : CodeMarks) {
        if (token.find(mark) != std::string_view::npos) return true;
    }
    // A sentence may end in ";" and an aside may close with ">" of a quote: only inner ones.
    const std::string_view inner = token.substr(0, token.size() - 1);
    if (inner.find_first_of("=;{}<>[]|^~") != std::string_view::npos) return true;
    if (token == "{" || token == "}" || token == "=") return true;
    for (size_t i = 1; i + 1 < token.size(); ++i) {
        const char c = token[i];
        if (c == '(' && IsIdentifierChar(token[i - 1])) return true;
        if (c == '.' && IsIdentifierChar(token[i - 1]) && IsIdentifierChar(token[i + 1]) &&
            token[i - 1] != '.')
            return true;
    }
    return false;
}

// The end of a call statement that starts with token at text[pos] ("copy(target, name);"),
// after its ";"; 0 when the token opens none. Its arguments may hold blanks.
size_t CallStatementEnd(std::string_view text, size_t pos, std::string_view token) {
    const size_t open = token.find('(');
    if (open == std::string_view::npos || open == 0 || !IsIdentifierChar(token[open - 1])) return 0;
    int depth = 0;
    for (size_t i = pos + open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] != ')' || --depth > 0) continue;
        const size_t next = text.find_first_not_of(" \t", i + 1);
        return next != std::string_view::npos && text[next] == ';' ? next + 1 : 0;
    }
    return 0;
}

} // namespace

bool IsCommentDecoration(std::string_view Token) {
    // A loop, not find_first_not_of: that searches the set once per character, and this is
    // asked of nearly every token of a comment.
    return std::all_of(Token.begin(), Token.end(), [](char c) {
        return c == '*' || c == '/' || c == '-' || c == '#' || c == '!';
    });
}

std::string MaskCodeInComment(std::string_view Text) {
    std::string masked(Text);
    const auto blank = [&masked](size_t from, size_t to) {
        std::fill(masked.begin() + static_cast<std::ptrdiff_t>(from),
                  masked.begin() + static_cast<std::ptrdiff_t>(to), ' ');
    };
    int codeTokens = 0, proseTokens = 0;
    bool assigns = false;                 // a "=" token stands in the line
    size_t previous = 0, previousEnd = 0; // the last token that was not blanked
    for (size_t pos = 0; pos < masked.size();) {
        if (IsAsciiBlank(masked[pos])) {
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < masked.size() && !IsAsciiBlank(masked[end]))
            ++end;
        const std::string_view token = std::string_view(masked).substr(pos, end - pos);
        // After an include directive the rest of the line is its path.
        bool span = token == "#include" || token == "#import"; // code that may hold blanks
        if (span) end = masked.size();
        // The attributes of an HTML tag that goes on over blanks ("<td nowrap valign=top>").
        if (token.size() >= 2 && token[0] == '<' && IsIdentifierChar(token[1]) &&
            token.find('>') == std::string_view::npos) {
            const size_t close = masked.find('>', end);
            span = close != std::string::npos;
            if (span) end = std::min(masked.find_first_of(" \t\r\n", close), masked.size());
        }
        // A list or an interval in square brackets: fields of a record or bounds of a range
        // ("[valueid, flags]", "[0, urange / 2]", "[first, last)").
        if (token[0] == '[') {
            const size_t close = masked.find_first_of("])", pos + 1);
            span = close != std::string::npos && masked.find(',', pos + 1) < close &&
                   masked.find('[', pos + 1) > close;
            if (span) end = std::max(end, close + 1);
        }
        // A span of code in backticks, as Markdown writes it ("`max_size() + 1`").
        if (token[0] == '`') {
            const size_t close = masked.find('`', pos + 1);
            span = close != std::string::npos;
            if (span) end = std::max(end, close + 1);
        }
        if (IsCommentDecoration(token)) {
            pos = end;
            continue;
        }
        if (const size_t call = CallStatementEnd(masked, pos, token); call > end) {
            end = call;
            span = true;
        }
        // The name before an assignment is a variable of the code ("T* pdt = new T;").
        assigns = assigns || token == "=";
        if (token == "=" && previousEnd > previous) blank(previous, previousEnd);
        if (span || IsCodeToken(token)) {
            blank(pos, end);
            ++codeTokens;
            previousEnd = previous;
        } else {
            ++proseTokens;
            previous = pos;
            previousEnd = end;
        }
        pos = end;
    }
    // Code with a single word among it is commented-out code ("T div(T numer,"); two words
    // may be prose about the code ("f() calls g(), so"). An assignment that ends its statement
    // is code whatever it holds ("ps->len = end - start;").
    const std::string_view trimmed = TrimBlanks(Text);
    const bool statement = assigns && !trimmed.empty() && trimmed.back() == ';';
    if ((codeTokens >= 2 && proseTokens <= 1) || statement) blank(0, masked.size());
    return masked;
}

void ForEachMaskedIdentifier(std::string_view Text, std::string_view Unmasked,
                             std::string_view Masked,
                             const std::function<void(std::string_view)>& Visit) {
    const size_t size = std::min({Text.size(), Unmasked.size(), Masked.size()});
    char quote = '\0'; // the quote of the literal of blanked code the position is in
    for (size_t pos = 0; pos < size;) {
        const char c = Unmasked[pos];
        if (Masked[pos] != ' ') quote = '\0';
        if (!IsIdentifierChar(c)) {
            // The words of a literal in the code are its data ("{ \"joe\", \"tom\" }").
            if (Masked[pos] == ' ' && (c == '"' || c == '\''))
                quote = quote == c ? '\0' : (quote ? quote : c);
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < size && IsIdentifierChar(Unmasked[end]))
            ++end;
        const bool name = c < '0' || c > '9';
        if (name && !quote && Masked[pos] == ' ') Visit(Text.substr(pos, end - pos));
        pos = end;
    }
}

} // namespace orvane
