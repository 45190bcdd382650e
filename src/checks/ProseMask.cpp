// Masking of code tokens in comment lines.
#include "checks/ProseMask.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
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

} // namespace

std::string MaskCodeInComment(std::string_view Text) {
    std::string masked(Text);
    // After an include directive the rest of the line is its path.
    for (size_t pos = 0; pos < masked.size();) {
        if (IsBlank(masked[pos])) {
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < masked.size() && !IsBlank(masked[end]))
            ++end;
        const std::string_view token = std::string_view(masked).substr(pos, end - pos);
        if (token == "#include" || token == "#import") end = masked.size();
        if (IsCodeToken(token))
            std::fill(masked.begin() + static_cast<std::ptrdiff_t>(pos),
                      masked.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        pos = end;
    }
    return masked;
}

} // namespace orvane
