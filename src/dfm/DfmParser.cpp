// Lexer and parser for text form files, and the test for binary form streams. The parser
// keeps its nesting on an explicit stack so that no input can exhaust the call stack.
#include "dfm/DfmParser.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <charconv>
#include <utf8proc.h>

namespace orvane {

namespace {

constexpr bool IsIdentChar(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '.';
}

enum TTokenKind : int {
    tkEof = 0,
    tkIdent = 1,
    tkNumber = 2,
    tkString = 3,
    tkSymbol = 4,
    tkBinary = 5
};

// One token of look-ahead over the text. Tokens are views into the text, except decoded
// strings that needed rewriting, which live in a buffer reused from token to token.
class TLexer {
public:
    explicit TLexer(std::string_view text) : FText(text) { Next(); }

    TTokenKind Kind = tkEof;
    std::string_view Token; // valid until the next call of Next
    std::int32_t TokenLine = 1;

    void Next();
    [[noreturn]] void Error(const std::string& text) const {
        throw EDfmParseError(TokenLine, text);
    }

    bool IsSymbol(char c) const { return Kind == tkSymbol && Token[0] == c; }
    bool IsIdent(std::string_view word) const {
        return Kind == tkIdent && SameTextAscii(Token, word);
    }

private:
    void SkipBlanks();
    void ReadString();
    void ReadCharCode();
    void AppendCode(char32_t code);
    void FlushHighSurrogate();

    std::string_view FText;
    size_t FPos = 0;
    std::int32_t FLine = 1;
    std::string FDecoded;
    char32_t FHighSurrogate = 0; // a #code high surrogate waiting for its low half
};

void TLexer::SkipBlanks() {
    const size_t n = FText.size();
    while (FPos < n) {
        const auto c = static_cast<unsigned char>(FText[FPos]);
        if (c >= 1 && c <= 32) {
            if (c == '\n') ++FLine;
            ++FPos;
        } else if (c == 0xEF && FText.substr(FPos, 3) == "\xEF\xBB\xBF") {
            FPos += 3;
        } else {
            break;
        }
    }
}

void TLexer::Next() {
    SkipBlanks();
    TokenLine = FLine;
    const size_t n = FText.size();
    if (FPos >= n) {
        Kind = tkEof;
        Token = {};
        return;
    }
    const size_t start = FPos;
    const char c = FText[FPos];
    if (IsAsciiLetter(c) || c == '_') {
        ++FPos;
        while (FPos < n && IsIdentChar(FText[FPos]))
            ++FPos;
        Kind = tkIdent;
        Token = FText.substr(start, FPos - start);
    } else if (c == '$' || c == '-' || IsAsciiDigit(c)) {
        ++FPos;
        while (FPos < n) {
            const char d = FText[FPos];
            const bool exponentSign =
                (d == '+' || d == '-') && (FText[FPos - 1] == 'E' || FText[FPos - 1] == 'e');
            if (!IsHexDigit(d) && d != '.' && !exponentSign) break;
            ++FPos;
        }
        // Single-precision values carry the suffix s (currency c and date d are hex digits).
        if (c != '$' && FPos < n && FText[FPos] == 's') ++FPos;
        Kind = tkNumber;
        Token = FText.substr(start, FPos - start);
    } else if (c == '\'' || c == '#') {
        ReadString();
    } else if (c == '{') {
        const size_t close = FText.find('}', FPos + 1);
        const size_t end = close == std::string_view::npos ? n : close + 1;
        Token = FText.substr(start, end - start);
        FLine += static_cast<std::int32_t>(std::count(Token.begin(), Token.end(), '\n'));
        FPos = end;
        Kind = tkBinary;
    } else {
        ++FPos;
        Kind = tkSymbol;
        Token = FText.substr(start, 1);
    }
}

void TLexer::ReadString() {
    Kind = tkString;
    const size_t n = FText.size();
    // Most strings are one quoted piece without doubled quotes: hand out a view of it.
    if (FText[FPos] == '\'') {
        const size_t close = FText.find('\'', FPos + 1);
        if (close != std::string_view::npos &&
            (close + 1 >= n || (FText[close + 1] != '\'' && FText[close + 1] != '#'))) {
            const std::string_view body = FText.substr(FPos + 1, close - FPos - 1);
            if (body.find('\n') == std::string_view::npos) {
                Token = body;
                FPos = close + 1;
                return;
            }
        }
    }
    FDecoded.clear();
    FHighSurrogate = 0;
    while (FPos < n && (FText[FPos] == '\'' || FText[FPos] == '#')) {
        if (FText[FPos] == '#') {
            ReadCharCode();
            continue;
        }
        FlushHighSurrogate();
        ++FPos;
        bool closed = false;
        while (FPos < n) {
            const char d = FText[FPos];
            if (d == '\'') {
                if (FPos + 1 < n && FText[FPos + 1] == '\'') {
                    FDecoded += '\'';
                    FPos += 2;
                    continue;
                }
                ++FPos;
                closed = true;
                break;
            }
            if (d == '\n') Error("unterminated string");
            FDecoded += d;
            ++FPos;
        }
        if (!closed) break;
    }
    FlushHighSurrogate();
    Token = FDecoded;
}

void TLexer::ReadCharCode() {
    const size_t n = FText.size();
    ++FPos; // '#'
    const bool hex = FPos < n && FText[FPos] == '$';
    if (hex) ++FPos;
    // Decimal codes must fit a signed 32-bit integer, hexadecimal ones 32 bits.
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : 0x7FFFFFFFu;
    std::uint64_t value = 0;
    bool any = false;
    while (FPos < n && (hex ? IsHexDigit(FText[FPos]) : IsAsciiDigit(FText[FPos]))) {
        if (value <= limit)
            value =
                value * (hex ? 16 : 10) + static_cast<std::uint64_t>(HexDigitValue(FText[FPos]));
        any = true;
        ++FPos;
    }
    if (!any || value > limit) value = '?';
    if (value <= 0x10FFFF)
        AppendCode(static_cast<char32_t>(value));
    else
        FlushHighSurrogate();
}

// Wide strings are written one UTF-16 unit per code, so a character outside the BMP comes
// as a surrogate pair; joining the pair keeps the decoded text valid UTF-8.
void TLexer::AppendCode(char32_t code) {
    auto put = [this](char32_t cp) {
        utf8proc_uint8_t buf[4];
        const auto len = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buf);
        FDecoded.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
    };
    if (code >= 0xDC00 && code <= 0xDFFF && FHighSurrogate != 0) {
        put(0x10000 + ((FHighSurrogate - 0xD800) << 10) + (code - 0xDC00));
        FHighSurrogate = 0;
        return;
    }
    FlushHighSurrogate();
    if (code >= 0xD800 && code <= 0xDBFF)
        FHighSurrogate = code;
    else if (code >= 0xDC00 && code <= 0xDFFF)
        put(0xFFFD);
    else
        put(code);
}

// An unpaired surrogate has no UTF-8 form; it becomes the replacement character.
void TLexer::FlushHighSurrogate() {
    if (FHighSurrogate == 0) return;
    FHighSurrogate = 0;
    FDecoded += "\xEF\xBF\xBD";
}

// Records a piece that starts on a later line than the piece before it.
void NotePiece(std::vector<TDfmPiece>& pieces, std::int32_t firstLine, size_t offset,
               std::int32_t line) {
    const std::int32_t previous = pieces.empty() ? firstLine : pieces.back().Line;
    if (line != previous) pieces.push_back({offset, line});
}

// The value after "=", except collections, which the caller walks with its stack.
void ParseValue(TLexer& lx, TDfmProp& prop) {
    switch (lx.Kind) {
    case tkString:
        prop.ValueKind = vkString;
        // A long value starts on the line after its name.
        NotePiece(prop.ValuePieces, prop.Line, 0, lx.TokenLine);
        prop.Value.assign(lx.Token);
        lx.Next();
        while (lx.IsSymbol('+')) {
            lx.Next();
            if (lx.Kind != tkString) lx.Error("string expected after +");
            NotePiece(prop.ValuePieces, prop.Line, prop.Value.size(), lx.TokenLine);
            prop.Value.append(lx.Token);
            lx.Next();
        }
        return;
    case tkIdent:
    case tkNumber:
        prop.Value.assign(lx.Token);
        lx.Next();
        return;
    case tkBinary:
        prop.Value = "{binary}";
        lx.Next();
        return;
    case tkEof:
        lx.Error("unexpected end of file in property value");
    case tkSymbol:
        break;
    }
    if (lx.IsSymbol('(')) {
        prop.ValueKind = vkList;
        lx.Next();
        while (!lx.IsSymbol(')')) {
            if (lx.Kind == tkEof) lx.Error("unterminated list");
            if (lx.Kind != tkString) {
                lx.Next();
                continue;
            }
            prop.Items.emplace_back(lx.Token);
            prop.ItemLines.push_back(lx.TokenLine);
            prop.ItemPieces.emplace_back();
            lx.Next();
            while (lx.IsSymbol('+')) {
                lx.Next();
                NotePiece(prop.ItemPieces.back(), prop.ItemLines.back(), prop.Items.back().size(),
                          lx.TokenLine);
                prop.Items.back().append(lx.Token);
                lx.Next();
            }
        }
        lx.Next();
    } else if (lx.IsSymbol('[')) {
        prop.Value.assign(1, '['); // not a literal: GCC 12 reports a false -Wrestrict at -O3
        lx.Next();
        while (!lx.IsSymbol(']')) {
            if (lx.Kind == tkEof) lx.Error("unterminated set");
            prop.Value.append(lx.Token);
            lx.Next();
        }
        prop.Value += ']';
        lx.Next();
    } else {
        prop.Value.assign(lx.Token);
        lx.Next();
    }
}

// One open level of the tree: an object body, or the item list of a collection property
// (Collection set) whose items become children of Obj.
struct TFrame {
    TDfmObject* Obj;
    const TDfmProp* Collection;
};

// Parses an object header from its keyword up to the start of its body.
TDfmObject& ParseHeader(TLexer& lx, TDfmObject& owner) {
    const bool isObject = lx.IsIdent("object");
    auto& child = *owner.Children.emplace_back(std::make_unique<TDfmObject>());
    child.Line = lx.TokenLine;
    child.Parent = &owner;
    child.IsInherited = lx.IsIdent("inherited");
    child.IsInline = lx.IsIdent("inline");
    lx.Next();
    if (lx.Kind != tkIdent) lx.Error("object name expected");
    const std::string_view first = lx.Token; // identifiers are views into the text
    lx.Next();
    if (lx.IsSymbol(':')) {
        lx.Next();
        if (lx.Kind != tkIdent) lx.Error("class name expected");
        child.Name.assign(first);
        child.ClassName.assign(lx.Token);
        lx.Next();
    } else if (isObject) {
        // An unnamed component ("object TTBXItem") names only its class.
        child.ClassName.assign(first);
    } else {
        child.Name.assign(first);
        child.ClassName = "(inherited)";
    }
    if (lx.IsSymbol('[')) {
        lx.Next();
        if (lx.Kind == tkNumber) child.ChildPos = std::max(DfmIntValue(lx.Token, -1), -1);
        while (!lx.IsSymbol(']') && lx.Kind != tkEof)
            lx.Next();
        lx.Next();
    }
    return child;
}

void ParseBodies(TLexer& lx, TDfmObject& root) {
    std::vector<TFrame> stack{{&root, nullptr}};
    while (!stack.empty()) {
        const TFrame top = stack.back();
        if (top.Collection != nullptr) {
            if (lx.IsSymbol('>')) {
                lx.Next();
                stack.pop_back();
            } else if (lx.Kind == tkEof) {
                lx.Error("unterminated collection");
            } else if (lx.IsIdent("item")) {
                auto& item = *top.Obj->Children.emplace_back(std::make_unique<TDfmObject>());
                item.Name = top.Collection->Name;
                item.ClassName = "collection item";
                item.Line = lx.TokenLine;
                item.IsCollectionItem = true;
                item.Parent = top.Obj;
                lx.Next();
                // An item may carry its order value: "item [2]".
                if (lx.IsSymbol('[')) {
                    while (!lx.IsSymbol(']') && lx.Kind != tkEof)
                        lx.Next();
                    lx.Next();
                }
                stack.push_back({&item, nullptr});
            } else {
                lx.Next();
            }
            continue;
        }
        TDfmObject& obj = *top.Obj;
        if (lx.Kind == tkEof) {
            if (&obj == &root) return;
            lx.Error("unexpected end of file (missing \"end\")");
        }
        if (lx.Kind != tkIdent)
            lx.Error("identifier expected, got \"" + std::string(lx.Token) + "\"");
        if (lx.IsIdent("end")) {
            // Whatever follows the root's end is never read.
            if (&obj == &root) return;
            obj.EndLine = lx.TokenLine;
            lx.Next();
            stack.pop_back();
        } else if (lx.IsIdent("object") || lx.IsIdent("inherited") || lx.IsIdent("inline")) {
            stack.push_back({&ParseHeader(lx, obj), nullptr});
        } else {
            auto& prop = *obj.Props.emplace_back(std::make_unique<TDfmProp>());
            prop.Name.assign(lx.Token);
            prop.Line = lx.TokenLine;
            lx.Next();
            if (!lx.IsSymbol('=')) lx.Error("\"=\" expected after property " + prop.Name);
            lx.Next();
            if (lx.IsSymbol('<')) {
                lx.Next();
                stack.push_back({&obj, &prop});
            } else {
                ParseValue(lx, prop);
            }
        }
    }
}

std::string ParseErrorText(std::int32_t line, const std::string& text) {
    return "line " + std::to_string(line) + ": " + text;
}

} // namespace

EDfmParseError::EDfmParseError(std::int32_t line, const std::string& text)
    : std::runtime_error(ParseErrorText(line, text)), Line(line) {}

TDfmObject::~TDfmObject() {
    // Detach each node's children before the node dies, so every destructor call below
    // finds an empty child list and the depth of the tree never reaches the call stack.
    std::vector<std::unique_ptr<TDfmObject>> pending = std::move(Children);
    while (!pending.empty()) {
        std::unique_ptr<TDfmObject> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->Children)
            pending.push_back(std::move(child));
        node->Children.clear();
    }
}

const TDfmProp* TDfmObject::FindProp(std::string_view name) const {
    for (const auto& prop : Props)
        if (SameTextAscii(prop->Name, name)) return prop.get();
    return nullptr;
}

std::int32_t TDfmObject::GetIntProp(std::string_view name, std::int32_t def) const {
    const TDfmProp* prop = FindProp(name);
    return prop == nullptr ? def : DfmIntValue(prop->Value, def);
}

std::int32_t DfmIntValue(std::string_view v, std::int32_t def) {
    const char* end = v.data() + v.size();
    if (!v.empty() && v[0] == '$') {
        // Hexadecimal values are 32-bit patterns: $FFFFFFFF reads as -1.
        std::uint32_t bits = 0;
        const auto r = std::from_chars(v.data() + 1, end, bits, 16);
        if (r.ec != std::errc() || r.ptr != end) return def;
        return static_cast<std::int32_t>(bits);
    }
    std::int32_t value = 0;
    const auto r = std::from_chars(v.data(), end, value, 10);
    if (r.ec != std::errc() || r.ptr != end) return def;
    return value;
}

bool TDfmObject::GetBoolProp(std::string_view name, bool def) const {
    const TDfmProp* prop = FindProp(name);
    if (prop == nullptr) return def;
    return SameTextAscii(prop->Value, "True");
}

void ForEachObject(const TDfmObject& root, const std::function<void(const TDfmObject&)>& visit) {
    std::vector<const TDfmObject*> pending{&root};
    while (!pending.empty()) {
        const TDfmObject* object = pending.back();
        pending.pop_back();
        visit(*object);
        for (auto it = object->Children.rbegin(); it != object->Children.rend(); ++it)
            pending.push_back(it->get());
    }
}

size_t BinaryDfmStart(std::string_view bytes) {
    constexpr std::string_view signature = "TPF0";
    if (bytes.substr(0, 4) == signature) return 0;
    // 16-bit resource header: type FF 0A 00 (RCDATA), zero-terminated name, flags, size.
    if (bytes.substr(0, 3) != std::string_view("\xFF\x0A\x00", 3)) return std::string_view::npos;
    const size_t nameEnd = bytes.find('\0', 3);
    if (nameEnd == std::string_view::npos) return std::string_view::npos;
    const size_t streamStart = nameEnd + 1 + 2 + 4;
    if (streamStart > bytes.size() || bytes.substr(streamStart, 4) != signature)
        return std::string_view::npos;
    return streamStart;
}

bool IsBinaryDfm(std::string_view bytes) {
    return BinaryDfmStart(bytes) != std::string_view::npos;
}

std::unique_ptr<TDfmObject> ParseDfm(std::string_view text) {
    auto root = std::make_unique<TDfmObject>();
    TLexer lx(text);
    if (!lx.IsIdent("object") && !lx.IsIdent("inherited") && !lx.IsIdent("inline"))
        lx.Error("\"object\" expected");
    ParseBodies(lx, *root);
    return root;
}

std::int32_t PieceLine(const std::vector<TDfmPiece>& Pieces, std::int32_t FirstLine,
                       size_t Offset) {
    std::int32_t line = FirstLine;
    for (const TDfmPiece& piece : Pieces) {
        if (piece.Offset > Offset) break;
        line = piece.Line;
    }
    return line;
}

} // namespace orvane
