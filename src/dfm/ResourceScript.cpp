// Reader for Windows resource scripts: tokens, the statements that hold user texts, and the
// code pages of the script's bytes.
#include "dfm/ResourceScript.h"

#include "base/Encoding.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

// Decodes the bytes of a resource script to UTF-8 and turns such text into a tree of dialogs and
// menus plus a list of table strings. TTokenizer cuts the whole text into tokens first; TParser
// then walks that list by index. Run finds each resource, measures its block and hands the range
// to StringTable, Dialog or Menu, which write into the shared script. Controls and menu items
// become the same TDfmObject nodes with a Caption that form files give. Decoding is a separate
// step: string escapes are appended as UTF-8, so the text to parse must be UTF-8 already.
enum TTokenKind { tkWord, tkString, tkMark };

struct TToken {
    TTokenKind Kind;
    std::string Text; // strings decoded
    // The line where the token starts, counted from 1.
    std::int32_t Line;
};

// These end a word without a blank between: "-1" gives the mark "-" and the word "1", which Joined
// puts together again.
bool IsMark(char c) {
    return c == ',' || c == '{' || c == '}' || c == '(' || c == ')' || c == '|' || c == '+' ||
           c == '-' || c == '~' || c == '=';
}

bool IsOctal(char c) {
    return c >= '0' && c <= '7';
}

// The tokens of a script without comments and preprocessor lines. Quoted raw data in single
// quotes is passed over.
class TTokenizer {
public:
    explicit TTokenizer(std::string_view text) : FText(text) {}
    // Reads from FPos to the end of the text, so a second call on the same tokenizer returns an
    // empty list.
    std::vector<TToken> Tokens();

private:
    void SkipLine(bool continued);
    std::string String();

    std::string_view FText;
    size_t FPos = 0;
    std::int32_t FLine = 1;
};

// Stops on the newline without passing it, so that Tokens counts the line. A continued directive
// steps over the newline here and must count it itself.
void TTokenizer::SkipLine(bool continued) {
    while (FPos < FText.size() && FText[FPos] != '\n')
        ++FPos;
    // A directive goes on over a line that ends in a backslash.
    if (continued && FPos > 0 && FPos < FText.size()) {
        // Looks past the CR of a CR LF line end to find the backslash.
        const size_t last = FText.find_last_not_of('\r', FPos - 1);
        if (last != std::string_view::npos && FText[last] == '\\') {
            ++FPos;
            ++FLine;
            SkipLine(true);
        }
    }
}

// Called with FPos on the opening quote. Returns with FPos after the closing quote, or on the
// newline when the string is left open, so that Tokens still counts that line.
std::string TTokenizer::String() {
    std::string text;
    ++FPos;
    while (FPos < FText.size() && FText[FPos] != '\n') {
        const char c = FText[FPos++];
        if (c == '"') {
            // A doubled quote stands for one quote and does not close the string: "a""b" decodes
            // to a"b.
            if (FPos < FText.size() && FText[FPos] == '"') {
                text += '"';
                ++FPos;
                continue;
            }
            return text;
        }
        if (c != '\\' || FPos >= FText.size()) {
            text += c;
            continue;
        }
        const char e = FText[FPos++];
        switch (e) {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case 'a':
            text += '\b';
            break; // right-aligns the rest of a menu item
        case 'x': {
            int code = 0, digits = 0;
            // At most four digits belong to the escape: in "\x00411" the code is 0x41, the letter
            // A, and the last 1 is ordinary text.
            while (digits < 4 && FPos < FText.size() && IsHexDigit(FText[FPos])) {
                code = code * 16 + HexDigitValue(FText[FPos++]);
                ++digits;
            }
            AppendUtf8(text, code);
            break;
        }
        default:
            if (IsOctal(e)) {
                // The digit in e is the first of at most three: "\101" runs through 1, 8 and 65,
                // the letter A.
                int code = e - '0', digits = 1;
                while (digits < 3 && FPos < FText.size() && IsOctal(FText[FPos])) {
                    code = code * 8 + (FText[FPos++] - '0');
                    ++digits;
                }
                AppendUtf8(text, code);
            } else if (e == '\n') {
                ++FLine; // a backslash at a line end carries the string on
            } else {
                text += e;
            }
        }
    }
    return text; // unterminated: the line ends it
}

std::vector<TToken> TTokenizer::Tokens() {
    std::vector<TToken> tokens;
    bool lineStart = true;
    while (FPos < FText.size()) {
        const char c = FText[FPos];
        const char next = FPos + 1 < FText.size() ? FText[FPos + 1] : '\0';
        if (c == '\n') {
            ++FLine;
            ++FPos;
            lineStart = true;
            continue;
        }
        if (IsAsciiBlank(c) || c == '\f' || c == '\v') {
            ++FPos;
            continue;
        }
        // Blanks do not reach this point, so an indented "#" still opens a directive, while one
        // after other text on its line goes into a word.
        const bool atLineStart = lineStart;
        lineStart = false;
        if (c == '#' && atLineStart) {
            SkipLine(true);
        } else if (c == '/' && next == '/') {
            SkipLine(false);
        } else if (c == '/' && next == '*') {
            const size_t close = FText.find("*/", FPos + 2);
            const size_t end = close == std::string_view::npos ? FText.size() : close + 2;
            // The jump passes newlines that the loop would have counted, so they are counted here.
            // An unclosed comment runs to the end of the text.
            FLine += static_cast<std::int32_t>(
                std::count(FText.begin() + static_cast<std::ptrdiff_t>(FPos),
                           FText.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            FPos = end;
        } else if (c == '"' || ((c == 'L' || c == 'l') && next == '"')) {
            // Drops the L of a wide string. This branch must come before the word branch, which
            // would take the L as a word of its own.
            if (c != '"') ++FPos;
            // Taken before the call, as String can advance FLine. The merge below compares
            // starting lines: "ab" "cd" on one line gives one token, on two lines two tokens.
            const std::int32_t line = FLine;
            std::string text = String();
            // Strings written next to each other are one.
            if (!tokens.empty() && tokens.back().Kind == tkString && tokens.back().Line == line)
                tokens.back().Text += text;
            else
                tokens.push_back({tkString, std::move(text), line});
        } else if (c == '\'') {
            const size_t close = FText.find_first_of("'\n", FPos + 1);
            // A quote without a partner on its line passes over the rest of that line and leaves
            // the newline for the loop to count.
            FPos = close == std::string_view::npos || FText[close] == '\n' ? close : close + 1;
            if (FPos == std::string_view::npos) FPos = FText.size();
        } else if (IsMark(c)) {
            tokens.push_back({tkMark, std::string(1, c), FLine});
            ++FPos;
        } else {
            // The branches above have ruled out whatever would stop this loop at once, so it takes
            // at least one character and the outer loop moves on. Numbers and unquoted file names
            // become words too.
            const size_t start = FPos;
            while (FPos < FText.size() && !IsAsciiBlank(FText[FPos]) && !IsMark(FText[FPos]) &&
                   FText[FPos] != '"' && FText[FPos] != '\f' && FText[FPos] != '\v' &&
                   !(FText[FPos] == '/' && FPos + 1 < FText.size() &&
                     (FText[FPos + 1] == '/' || FText[FPos + 1] == '*')))
                ++FPos;
            tokens.push_back({tkWord, std::string(FText.substr(start, FPos - start)), FLine});
        }
    }
    return tokens;
}

// Matches words alone, so a quoted caption that reads END or CHECKBOX is not taken for a keyword.
bool Is(const TToken& token, std::string_view word) {
    return token.Kind == tkWord && SameTextAscii(token.Text, word);
}

bool IsBegin(const TToken& token) {
    return Is(token, "BEGIN") || (token.Kind == tkMark && token.Text == "{");
}
bool IsEnd(const TToken& token) {
    return Is(token, "END") || (token.Kind == tkMark && token.Text == "}");
}

// Control statements whose first argument is their text.
constexpr std::array<std::string_view, 14> TextControls = {
    "LTEXT",   "CTEXT",      "RTEXT",        "PUSHBUTTON",  "DEFPUSHBUTTON",
    "PUSHBOX", "CHECKBOX",   "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON",
    "STATE3",  "AUTO3STATE", "GROUPBOX",     "CONTROL"};
// Control statements without a text, or whose text names an image.
constexpr std::array<std::string_view, 9> OtherControls = {"EDITTEXT",  "COMBOBOX", "LISTBOX",
                                                           "SCROLLBAR", "ICON",     "BEDIT",
                                                           "HEDIT",     "IEDIT",    "SPLITBUTTON"};

// The word tables differ in length and therefore in type, hence the auto parameter.
bool IsOneOf(const TToken& token, const auto& words) {
    return std::any_of(words.begin(), words.end(),
                       [&token](std::string_view word) { return Is(token, word); });
}

// Load and memory options that may stand between a resource's type and its file or block.
constexpr std::array<std::string_view, 9> ResourceOptions = {
    "PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
    "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

// Resources whose header may run over several lines before their block.
constexpr std::array<std::string_view, 8> BlockResources = {
    "DIALOG",      "DIALOGEX",     "MENU",        "MENUEX",
    "STRINGTABLE", "ACCELERATORS", "VERSIONINFO", "TOOLBAR"};

// Splits the tokens [from, to) at the commas outside brackets.
std::vector<std::vector<const TToken*>> Arguments(const std::vector<TToken>& tokens, size_t from,
                                                  size_t to) {
    // Starts with one empty argument, so callers may read the first even when the range is empty.
    // The pointers refer into tokens, which must stay unchanged while the result is in use.
    std::vector<std::vector<const TToken*>> arguments(1);
    int depth = 0;
    for (size_t i = from; i < to; ++i) {
        const TToken& token = tokens[i];
        if (token.Kind == tkMark && token.Text == "(") ++depth;
        if (token.Kind == tkMark && token.Text == ")") --depth;
        if (depth == 0 && token.Kind == tkMark && token.Text == ",")
            arguments.emplace_back();
        else
            arguments.back().push_back(&token);
    }
    return arguments;
}

// Leaves out the blanks between tokens: ID_BASE + 1 becomes "ID_BASE+1".
std::string Joined(const std::vector<const TToken*>& argument) {
    std::string text;
    for (const TToken* token : argument)
        text += token->Text;
    return text;
}

bool HasWord(const std::vector<const TToken*>& argument, std::string_view word) {
    return std::any_of(argument.begin(), argument.end(),
                       [word](const TToken* token) { return Is(*token, word); });
}

// The caption of a text without its markers ("&&" keeps one "&").
std::string WithoutMarkers(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Steps past the marker and keeps the character after it: "&File" gives "File" and "R&&D"
        // gives "R&D". An "&" at the very end is dropped.
        if (text[i] == '&' && ++i == text.size()) break;
        plain += text[i];
    }
    return plain;
}

// Run and OtherResource move FPos. The block methods leave it alone and work on a range where
// begin is the index of the BEGIN and end the index after its END.
class TParser {
public:
    TParser(std::vector<TToken> tokens, TResourceScript& script)
        : FTokens(std::move(tokens)), FScript(script) {}
    void Run();

private:
    bool AtEnd() const { return FPos >= FTokens.size(); }
    // The index of the BEGIN of the block after FPos; FTokens.size() when there is none.
    size_t BlockStart(size_t from) const;
    // The index after the END that closes the block opened at begin.
    size_t BlockEnd(size_t begin) const;
    TDfmObject& AddObject(TDfmObject& parent, std::string name, std::string className,
                          std::int32_t line);
    void AddCaption(TDfmObject& object, const TToken& text);
    void StringTable(size_t begin, size_t end);
    void Dialog(const TToken& name, const TToken& type, size_t begin, size_t end);
    void Control(TDfmObject& dialog, size_t from, size_t to);
    void Menu(TDfmObject& parent, size_t begin, size_t end);
    // Skips a resource of another type, FPos after its type and options.
    void OtherResource(std::int32_t typeLine);

    std::vector<TToken> FTokens;
    // Must outlive the parser. Its Root must exist before Run, as the parser adds to it but does
    // not create it.
    TResourceScript& FScript;
    size_t FPos = 0;
};

size_t TParser::BlockStart(size_t from) const {
    for (size_t i = from; i < FTokens.size(); ++i)
        if (IsBegin(FTokens[i])) return i;
    // With no block, BlockEnd returns this same index, so the block methods find nothing to read
    // and Run ends.
    return FTokens.size();
}

// Counts nesting: for BEGIN BEGIN END END at 5 to 8 the depth goes 1, 2, 1, 0 and the result is 9.
// A block left open reaches to the last token.
size_t TParser::BlockEnd(size_t begin) const {
    int depth = 0;
    for (size_t i = begin; i < FTokens.size(); ++i) {
        if (IsBegin(FTokens[i])) ++depth;
        if (IsEnd(FTokens[i]) && --depth == 0) return i + 1;
    }
    return FTokens.size();
}

// The node is owned by parent.Children through a pointer, so the returned reference stays valid
// when that list grows. Parent is a plain back pointer.
TDfmObject& TParser::AddObject(TDfmObject& parent, std::string name, std::string className,
                               std::int32_t line) {
    auto object = std::make_unique<TDfmObject>();
    object->Name = std::move(name);
    object->ClassName = std::move(className);
    object->Line = line;
    object->Parent = &parent;
    parent.Children.push_back(std::move(object));
    return *parent.Children.back();
}

// Stores the text as a string property as the form parser does, so FindProp("Caption") works on
// these nodes too. The "&" markers stay in.
void TParser::AddCaption(TDfmObject& object, const TToken& text) {
    auto prop = std::make_unique<TDfmProp>();
    prop->Name = "Caption";
    prop->Line = text.Line;
    prop->ValueKind = vkString;
    prop->Value = text.Text;
    object.Props.push_back(std::move(prop));
}

void TParser::StringTable(size_t begin, size_t end) {
    // Entries: an identifier (an expression, maybe followed by a comma), then the string.
    size_t idStart = begin + 1;
    // Stops before the END at end - 1. Each string completes one entry, and the tokens since the
    // previous string form its identifier: IDS_BASE + 1, "Open" is stored under "IDS_BASE+1".
    for (size_t i = begin + 1; i + 1 < end; ++i) {
        const TToken& token = FTokens[i];
        if (token.Kind != tkString) continue;
        std::string id;
        for (size_t j = idStart; j < i; ++j)
            if (!(FTokens[j].Kind == tkMark && FTokens[j].Text == ",")) id += FTokens[j].Text;
        FScript.Strings.push_back({id, token.Line, token.Text});
        idStart = i + 1;
    }
}

void TParser::Dialog(const TToken& name, const TToken& type, size_t begin, size_t end) {
    TDfmObject& dialog = AddObject(*FScript.Root, name.Text, type.Text, name.Line);
    // The header lies between FPos and begin; this relies on Run moving FPos to end only after the
    // call. The bound keeps FTokens[i + 1] inside the header.
    for (size_t i = FPos; i + 1 < begin; ++i)
        if (Is(FTokens[i], "CAPTION") && FTokens[i + 1].Kind == tkString)
            AddCaption(dialog, FTokens[i + 1]);
    // Each control runs from its keyword to the next keyword or the end of the block.
    size_t start = end;
    // While start equals end no control is open, so tokens before the first keyword are ignored.
    // The END at end - 1 counts as a keyword, which hands over the last control.
    for (size_t i = begin + 1; i < end; ++i) {
        const bool keyword = IsOneOf(FTokens[i], TextControls) ||
                             IsOneOf(FTokens[i], OtherControls) || IsEnd(FTokens[i]);
        if (!keyword) continue;
        if (start < i) Control(dialog, start, i);
        start = i;
    }
}

void TParser::Control(TDfmObject& dialog, size_t from, size_t to) {
    const TToken& keyword = FTokens[from];
    if (!IsOneOf(keyword, TextControls)) return;
    const auto arguments = Arguments(FTokens, from + 1, to);
    // Expects a lone string and then an identifier, as in LTEXT "&Name:", IDC_NAME, 7, 9, 40, 8.
    // Other shapes give no node.
    if (arguments.size() < 2 || arguments[0].size() != 1 || arguments[0][0]->Kind != tkString)
        return;
    std::string className = keyword.Text;
    if (SameTextAscii(className, "CONTROL")) {
        // CONTROL carries its class third and its style fourth: CONTROL "On", IDC_ON, "Button",
        // BS_AUTOCHECKBOX gets the class Button, not the keyword.
        if (arguments.size() < 4 || arguments[2].size() != 1) return;
        className = arguments[2][0]->Text;
        // A static that shows an image names it; one without prefixes shows "&" as it is.
        const bool image = HasWord(arguments[3], "SS_ICON") || HasWord(arguments[3], "SS_BITMAP");
        if (image) return;
    }
    std::string id = Joined(arguments[1]);
    if (id.empty() || id == "-1" || SameTextAscii(id, "IDC_STATIC"))
        id += " (line " + std::to_string(keyword.Line) + ")";
    TDfmObject& control = AddObject(dialog, id, className, keyword.Line);
    // A copy, because the argument points into FTokens and the text may be rewritten below.
    TToken text = *arguments[0][0];
    // The style stands at different places in CONTROL and the other statements, so all arguments
    // after the identifier are searched. At least two exist here, which keeps begin() + 2 in
    // range.
    const bool noPrefix = std::any_of(arguments.begin() + 2, arguments.end(),
                                      [](const auto& a) { return HasWord(a, "SS_NOPREFIX"); });
    if (noPrefix) {
        // "&" shows as it is: doubled, so it marks no key.
        std::string doubled;
        for (char c : text.Text)
            doubled += c == '&' ? std::string("&&") : std::string(1, c);
        text.Text = std::move(doubled);
    }
    AddCaption(control, text);
}

// Reads one level of a menu. The block of a POPUP goes to a nested call, which makes its items
// children of the popup's node.
void TParser::Menu(TDfmObject& parent, size_t begin, size_t end) {
    size_t i = begin + 1;
    while (i + 1 < end) {
        const TToken& keyword = FTokens[i];
        const bool popup = Is(keyword, "POPUP");
        if (!popup && !Is(keyword, "MENUITEM")) {
            ++i;
            continue;
        }
        // The arguments run to the next keyword or block.
        size_t stop = i + 1;
        while (stop < end && !Is(FTokens[stop], "POPUP") && !Is(FTokens[stop], "MENUITEM") &&
               !IsBegin(FTokens[stop]) && !IsEnd(FTokens[stop]))
            ++stop;
        const auto arguments = Arguments(FTokens, i + 1, stop);
        // MENUITEM SEPARATOR has a word here instead of a string and so gets no node.
        const bool hasText = arguments[0].size() == 1 && arguments[0][0]->Kind == tkString;
        TDfmObject* item = nullptr;
        if (hasText && !arguments[0][0]->Text.empty()) {
            std::string id = arguments.size() > 1 ? Joined(arguments[1]) : std::string();
            // Without an identifier of its own the item is named by its caption: POPUP "&File"
            // becomes "File".
            if (id.empty() || id == "0") id = TrimBlanks(WithoutMarkers(arguments[0][0]->Text));
            item = &AddObject(parent, id, popup ? "POPUP" : "MENUITEM", keyword.Line);
            AddCaption(*item, *arguments[0][0]);
        }
        i = stop;
        if (popup && i < end && IsBegin(FTokens[i])) {
            // The block is stepped over even when the popup got no node; its items are then left
            // out rather than added to the parent.
            const size_t close = std::min(BlockEnd(i), end);
            if (item) Menu(*item, i, close);
            i = close;
        }
    }
}

// A statement that names a file has no end mark but its line: 1 ICON "app.ico" is passed up to the
// next line, while 1 RCDATA with a block is passed up to after its END.
void TParser::OtherResource(std::int32_t typeLine) {
    // A file name on the type's line ends it; a block follows on the line or the next.
    while (!AtEnd() && FTokens[FPos].Line == typeLine && !IsBegin(FTokens[FPos]))
        ++FPos;
    if (!AtEnd() && IsBegin(FTokens[FPos])) FPos = BlockEnd(FPos);
}

void TParser::Run() {
    while (!AtEnd()) {
        const TToken& first = FTokens[FPos];
        // Tested first, since LANGUAGE LANG_ENGLISH is two words in a row and would pass for a
        // resource of that name and type.
        if (Is(first, "LANGUAGE") || Is(first, "CHARACTERISTICS") || Is(first, "VERSION")) {
            // Statements of the script: their arguments stay on their line.
            const std::int32_t line = first.Line;
            while (!AtEnd() && FTokens[FPos].Line == line)
                ++FPos;
            continue;
        }
        const bool table = Is(first, "STRINGTABLE");
        if (!table && (first.Kind != tkWord || FPos + 1 >= FTokens.size() ||
                       FTokens[FPos + 1].Kind != tkWord)) {
            ++FPos; // not a resource: a stray token
            continue;
        }
        // STRINGTABLE has no name before it, so its type is the first token and one token is
        // consumed instead of two.
        const TToken& type = table ? first : FTokens[FPos + 1];
        FPos += table ? 1 : 2;
        while (!AtEnd() && IsOneOf(FTokens[FPos], ResourceOptions))
            ++FPos;
        // A type outside the table may have no block, and BlockStart would then run on into the
        // block of a later resource.
        if (!IsOneOf(type, BlockResources)) {
            OtherResource(type.Line);
            continue;
        }
        const size_t begin = BlockStart(FPos);
        const size_t end = BlockEnd(begin);
        if (table) {
            StringTable(begin, end);
        } else if (Is(type, "DIALOG") || Is(type, "DIALOGEX")) {
            Dialog(first, type, begin, end);
        } else if (Is(type, "MENU") || Is(type, "MENUEX")) {
            Menu(AddObject(*FScript.Root, first.Text, type.Text, first.Line), begin, end);
        }
        // Accelerator, version and toolbar blocks match no branch above; their contents are passed
        // over here unread.
        FPos = end;
    }
}

// The code page a "#pragma code_page(...)" line names, as iconv spells it: "UTF-8" for 65001,
// fallback for DEFAULT.
std::string PragmaCodepage(std::string_view argument, const std::string& fallback) {
    argument = TrimBlanks(argument);
    if (SameTextAscii(argument, "DEFAULT")) return fallback;
    // Must precede the digits test, which would turn it into CP65001. 1252 gives "CP1252"; an
    // empty or non-numeric argument gives fallback.
    if (argument == "65001") return "UTF-8";
    if (argument.empty() ||
        !std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return fallback;
    return "CP" + std::string(argument);
}

// Looks at up to 64 bytes in whole pairs and needs at least two pairs. A zero in the first byte of
// a pair also refuses, so a run of zero bytes does not count as text.
bool LooksUtf16Le(std::string_view bytes) {
    // ASCII text in UTF-16: every second byte is zero.
    const size_t n = std::min<size_t>(bytes.size(), 64) & ~size_t(1);
    if (n < 4) return false;
    for (size_t i = 1; i < n; i += 2)
        if (bytes[i] != '\0' || bytes[i - 1] == '\0') return false;
    return true;
}

} // namespace

// The tokens copy what they need, so text need not outlive the call.
TResourceScript ParseResourceScript(std::string_view text) {
    TResourceScript script;
    TParser(TTokenizer(text).Tokens(), script).Run();
    return script;
}

std::string DecodeResourceScript(std::string_view bytes, const std::string& fallbackCodepage,
                                 std::string* codepageUsed, bool detect,
                                 const TDecodingScore& score, TRunCodepages* run) {
    // May be null. Unless the script is UTF-16, it names just the pages that converted bytes
    // beyond ASCII, so it stays empty for a plain ASCII or UTF-8 script.
    if (codepageUsed) codepageUsed->clear();
    const auto utf16 = [&](std::string_view body, const char* codeset) {
        if (codepageUsed) *codepageUsed = codeset;
        return ConvertCodeSet(body, codeset, "UTF-8", {kReplacementChar, false})
            .value_or(std::string());
    };
    if (bytes.starts_with("\xFF\xFE")) return utf16(bytes.substr(2), "UTF-16LE");
    if (bytes.starts_with("\xFE\xFF")) return utf16(bytes.substr(2), "UTF-16BE");
    if (LooksUtf16Le(bytes)) return utf16(bytes, "UTF-16LE");
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);

    // Parts at each code page pragma; the pragma's own line belongs to the part it opens.
    constexpr std::string_view pragma = "#pragma code_page(";
    // The part before any pragma is UTF-8 when it is valid UTF-8, else read as a source file
    // would be (its own detected page, or the run's).
    std::string codepage = "UTF-8";
    bool beforePragma = true;
    std::string text;
    std::vector<std::string> used;
    size_t from = 0;
    while (from < bytes.size()) {
        size_t at = bytes.find(pragma, from);
        // Only a pragma at a line start counts.
        while (at != std::string_view::npos && at > 0 &&
               bytes.find_last_not_of(" \t", at - 1) != std::string_view::npos &&
               bytes[bytes.find_last_not_of(" \t", at - 1)] != '\n')
            at = bytes.find(pragma, at + 1);
        const size_t to = at == std::string_view::npos ? bytes.size() : at;
        const std::string_view part = bytes.substr(from, to - from);
        if (beforePragma && !IsValidUtf8(part))
            codepage = run ? run->Choose(part, fallbackCodepage, detect, score)
                           : ChooseCodepage(part, fallbackCodepage, detect, score);
        beforePragma = false;
        if (SameTextAscii(codepage, "UTF-8")) {
            text += IsValidUtf8(part) ? std::string(part) : ReplaceInvalidUtf8(part);
        } else {
            text += ConvertToUtf8(part, codepage);
            const bool beyondAscii = std::any_of(part.begin(), part.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80;
            });
            if (beyondAscii && std::find(used.begin(), used.end(), codepage) == used.end())
                used.push_back(codepage);
        }
        if (at == std::string_view::npos) break;
        const size_t close = bytes.find(')', at);
        const size_t lineEnd = bytes.find('\n', at);
        if (close != std::string_view::npos && close < lineEnd)
            codepage = PragmaCodepage(bytes.substr(at + pragma.size(), close - at - pragma.size()),
                                      fallbackCodepage);
        // The pragma line itself is ASCII: copy it and go on after it.
        const size_t next = lineEnd == std::string_view::npos ? bytes.size() : lineEnd;
        text += bytes.substr(at, next - at);
        from = next;
    }
    if (codepageUsed) {
        // Pages appear once each, in order of first use, such as "CP1252, CP1250".
        for (const std::string& page : used)
            *codepageUsed += (codepageUsed->empty() ? "" : ", ") + page;
    }
    return text;
}

} // namespace orvane
