// Line edits of a text form file: TabOrder lines changed or added, an access key moved inside
// a one-line caption, and the unified diff of what changed.
#include "dfm/DfmEdit.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"

#include <algorithm>

namespace orvane {

namespace {

bool IsIdentChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

size_t SkipBlanks(std::string_view text, size_t pos) {
    while (pos < text.size() && IsAsciiBlank(text[pos]))
        ++pos;
    return pos;
}

// Where the value of property name starts on a line that opens with it ("  Name = value"):
// the first byte after "=" and its blanks; npos when the line does not open so.
size_t ValueStart(std::string_view line, std::string_view name) {
    const size_t at = SkipBlanks(line, 0);
    if (!StartsWithTextAscii(line.substr(at), name)) return std::string_view::npos;
    const size_t end = at + name.size();
    if (end < line.size() && (IsIdentChar(line[end]) || line[end] == '.'))
        return std::string_view::npos;
    const size_t eq = SkipBlanks(line, end);
    if (eq >= line.size() || line[eq] != '=') return std::string_view::npos;
    return SkipBlanks(line, eq + 1);
}

// One character of a string value as written: its bytes in the line, and how it was written.
struct TRawChar {
    size_t Begin;
    size_t End;
    bool Quoted;       // inside a quoted run, else a #nnn code
    std::int32_t Code; // an ASCII character, written plainly or as a code; -1 for others
};

// A string token of a value: a quoted run or a #nnn code, with its bytes in the line.
struct TRawToken {
    size_t Begin;
    size_t End;
    bool Quoted;
};

// The characters of a one-line string value starting at pos: quoted runs ('' for a quote) and
// #nnn / #$hex codes, up to the end of the line. False for anything else (a "+" joining the
// next line, a bad code, an unclosed quote). Bytes beyond ASCII count as one character per
// UTF-8 sequence when the run is valid UTF-8, else one per byte (a single-byte code page).
bool ReadStringValue(std::string_view line, size_t pos, std::vector<TRawChar>& chars,
                     std::vector<TRawToken>& tokens) {
    pos = SkipBlanks(line, pos);
    if (pos >= line.size()) return false;
    while (pos < line.size()) {
        if (line[pos] == '\'') {
            const size_t open = pos++;
            size_t runEnd = pos;
            for (;; ++runEnd) {
                if (runEnd >= line.size()) return false;
                if (line[runEnd] != '\'') continue;
                if (runEnd + 1 < line.size() && line[runEnd + 1] == '\'') {
                    ++runEnd;
                    continue;
                }
                break;
            }
            const std::string_view run = line.substr(pos, runEnd - pos);
            const bool utf8 = IsValidUtf8(run);
            while (pos < runEnd) {
                const auto byte = static_cast<unsigned char>(line[pos]);
                size_t length = 1;
                if (byte == '\'')
                    length = 2; // a doubled quote stands for one
                else if (byte >= 0x80 && utf8)
                    DecodeUtf8At(line, pos, length);
                chars.push_back({pos, pos + length, true, byte < 0x80 ? byte : -1});
                pos += length;
            }
            pos = runEnd + 1;
            tokens.push_back({open, pos, true});
        } else if (line[pos] == '#') {
            const size_t begin = pos++;
            const bool hex = pos < line.size() && line[pos] == '$';
            if (hex) ++pos;
            std::int64_t code = 0;
            const size_t digits = pos;
            for (; pos < line.size(); ++pos) {
                const int digit = hex || IsAsciiDigit(line[pos]) ? HexDigitValue(line[pos]) : -1;
                if (digit < 0) break;
                code = std::min<std::int64_t>(code * (hex ? 16 : 10) + digit, 0x10FFFF + 1);
            }
            if (pos == digits || code > 0x10FFFF) return false;
            // Codes beyond ASCII may stand for a byte of the form's code page.
            chars.push_back(
                {begin, pos, false, code < 0x80 ? static_cast<std::int32_t>(code) : -1});
            tokens.push_back({begin, pos, false});
        } else if (IsAsciiBlank(line[pos])) {
            ++pos;
        } else {
            return false;
        }
    }
    return true;
}

// The code points of a UTF-8 text (a byte that is not UTF-8 counts as one).
std::vector<std::int32_t> CodePoints(std::string_view text) {
    std::vector<std::int32_t> out;
    for (size_t pos = 0; pos < text.size();) {
        size_t length = 1;
        out.push_back(DecodeUtf8At(text, pos, length));
        pos += length;
    }
    return out;
}

} // namespace

TDfmEditor::TDfmEditor(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t newline = bytes.find('\n', pos);
        const size_t end = newline == std::string_view::npos ? bytes.size() : newline;
        size_t bodyEnd = end;
        if (newline != std::string_view::npos && bodyEnd > pos && bytes[bodyEnd - 1] == '\r')
            --bodyEnd;
        TLine line;
        line.Body.assign(bytes.substr(pos, bodyEnd - pos));
        line.Ending.assign(
            bytes.substr(bodyEnd, (newline == std::string_view::npos ? end : end + 1) - bodyEnd));
        FLines.push_back(std::move(line));
        pos = newline == std::string_view::npos ? bytes.size() : newline + 1;
    }
}

std::string* TDfmEditor::Body(std::int32_t line) {
    if (line < 1 || static_cast<size_t>(line) > FLines.size()) return nullptr;
    TLine& at = FLines[static_cast<size_t>(line - 1)];
    if (!at.Replaced) {
        at.Edited = at.Body;
        at.Replaced = true;
    }
    return &at.Edited;
}

bool TDfmEditor::SetTabOrder(const TDfmObject& obj, std::int32_t value) {
    const std::string number = std::to_string(value);
    if (const TDfmProp* prop = obj.FindProp("TabOrder"); prop != nullptr) {
        if (prop->Line < 1 || static_cast<size_t>(prop->Line) > FLines.size()) return false;
        const TLine& line = FLines[static_cast<size_t>(prop->Line - 1)];
        const std::string& current = line.Replaced ? line.Edited : line.Body;
        const size_t start = ValueStart(current, "TabOrder");
        if (start == std::string::npos) return false;
        size_t end = start;
        if (end < current.size() && current[end] == '-') ++end;
        while (end < current.size() && current[end] >= '0' && current[end] <= '9')
            ++end;
        if (end == start || SkipBlanks(current, end) != current.size()) return false;
        if (current.compare(start, end - start, number) == 0) return true;
        std::string* body = Body(prop->Line);
        body->replace(start, end - start, number);
        return true;
    }
    // Before the first child object, else before the object's "end".
    std::int32_t before = obj.EndLine;
    for (const auto& child : obj.Children)
        if (!child->IsCollectionItem) {
            before = child->Line;
            break;
        }
    if (before <= obj.Line || static_cast<size_t>(before) > FLines.size()) return false;
    for (const auto& prop : obj.Props)
        if (prop->Line >= before) return false;
    // The line there must open with its keyword, so that nothing of the object stands on it.
    const std::string& at = FLines[static_cast<size_t>(before - 1)].Body;
    const size_t first = SkipBlanks(at, 0);
    const std::string_view word = std::string_view(at).substr(first);
    if (!StartsWithTextAscii(word, "end") && !StartsWithTextAscii(word, "object") &&
        !StartsWithTextAscii(word, "inherited") && !StartsWithTextAscii(word, "inline"))
        return false;
    // Indented like the object's first property, else one step (two blanks) below its header.
    std::string indent;
    if (!obj.Props.empty()) {
        const std::string& propLine = FLines[static_cast<size_t>(obj.Props.front()->Line - 1)].Body;
        indent = propLine.substr(0, SkipBlanks(propLine, 0));
    } else {
        const std::string& header = FLines[static_cast<size_t>(obj.Line - 1)].Body;
        indent = header.substr(0, SkipBlanks(header, 0)) + "  ";
    }
    const std::string& ending = FLines[static_cast<size_t>(before - 2)].Ending;
    FLines[static_cast<size_t>(before - 1)].Added.push_back(indent + "TabOrder = " + number +
                                                            ending);
    return true;
}

bool TDfmEditor::MoveAccessKey(const TDfmProp& prop, size_t to) {
    if (prop.ValueKind != vkString || !prop.ValuePieces.empty()) return false;
    if (prop.Line < 1 || static_cast<size_t>(prop.Line) > FLines.size()) return false;
    const TLine& line = FLines[static_cast<size_t>(prop.Line - 1)];
    std::string text = line.Replaced ? line.Edited : line.Body;
    const size_t start = ValueStart(text, prop.Name);
    if (start == std::string::npos) return false;
    std::vector<TRawChar> chars;
    std::vector<TRawToken> tokens;
    if (!ReadStringValue(text, start, chars, tokens)) return false;
    // The characters as written must be those of the value, one for one.
    const std::vector<std::int32_t> decoded = CodePoints(prop.Value);
    if (decoded.size() != chars.size()) return false;
    for (size_t k = 0; k < chars.size(); ++k)
        if (chars[k].Code >= 0 && chars[k].Code != decoded[k]) return false;
    // The one "&" that marks a key ("&&" is an ampersand shown as it is).
    size_t marker = chars.size();
    for (size_t k = 0; k < decoded.size(); ++k) {
        if (decoded[k] != '&') continue;
        if (k + 1 < decoded.size() && decoded[k + 1] == '&') {
            ++k;
            continue;
        }
        if (marker != chars.size()) return false;
        marker = k;
    }
    if (marker == chars.size() || to >= chars.size() || to == marker || to == marker + 1)
        return false;
    const TRawChar& letter = chars[to];
    if (!letter.Quoted || letter.Code < 0 || !IsAsciiLetter(static_cast<char>(letter.Code)))
        return false;
    if (to > 0 && decoded[to - 1] == '&') return false;
    // What the marker takes with it: its byte in a quoted run (the run's quotes too when it
    // held nothing else), or its #38 code (joining the quoted runs around it).
    const TRawChar& amp = chars[marker];
    size_t cutBegin = amp.Begin, cutEnd = amp.End;
    const auto token = std::find_if(tokens.begin(), tokens.end(), [&](const TRawToken& t) {
        return t.Begin <= amp.Begin && amp.End <= t.End;
    });
    if (amp.Quoted && token->End - token->Begin == 3) {
        cutBegin = token->Begin;
        cutEnd = token->End;
    } else if (!amp.Quoted && token != tokens.begin() && token + 1 != tokens.end() &&
               (token - 1)->Quoted && (token + 1)->Quoted && (token - 1)->End == token->Begin &&
               token->End == (token + 1)->Begin) {
        --cutBegin;
        ++cutEnd;
    }
    // The later edit first, so that the earlier one's offsets still hold.
    if (letter.Begin > cutBegin) {
        text.insert(letter.Begin, 1, '&');
        text.erase(cutBegin, cutEnd - cutBegin);
    } else {
        text.erase(cutBegin, cutEnd - cutBegin);
        text.insert(letter.Begin, 1, '&');
    }
    *Body(prop.Line) = std::move(text);
    return true;
}

bool TDfmEditor::Changed() const {
    return std::any_of(FLines.begin(), FLines.end(), [](const TLine& line) {
        return !line.Added.empty() || (line.Replaced && line.Edited != line.Body);
    });
}

std::string TDfmEditor::Text() const {
    std::string out;
    for (const TLine& line : FLines) {
        for (const std::string& added : line.Added)
            out += added;
        out += line.Replaced ? line.Edited : line.Body;
        out += line.Ending;
    }
    return out;
}

} // namespace orvane
