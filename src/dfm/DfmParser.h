// Reader for form files: recognises binary form streams and parses the text form into a
// tree of objects and properties, keeping names, class names, lines and value texts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

enum TDfmValueKind : int { vkPlain = 0, vkString = 1, vkList = 2 };

// A syntax error in a text form file; what() reads "line <Line>: <text>".
class EDfmParseError : public std::runtime_error {
public:
    EDfmParseError(std::int32_t line, const std::string& text);
    std::int32_t Line;
};

// A piece of a string value joined with "+" that starts on a later line than the piece before
// it: its byte offset in the joined text and its line.
struct TDfmPiece {
    size_t Offset = 0;
    std::int32_t Line = 0;
};

// One property as written: plain values keep their text, strings their decoded text, lists
// their string items (each with the line of its first piece).
struct TDfmProp {
    std::string Name; // dots included, e.g. Font.Name
    std::int32_t Line = 0;
    TDfmValueKind ValueKind = vkPlain;
    std::string Value;
    std::vector<std::string> Items;
    std::vector<std::int32_t> ItemLines;
    std::vector<TDfmPiece> ValuePieces;             // continuation lines of Value
    std::vector<std::vector<TDfmPiece>> ItemPieces; // continuation lines of each item
};

// The line of the byte at Offset of a joined string value that starts on FirstLine.
std::int32_t PieceLine(const std::vector<TDfmPiece>& Pieces, std::int32_t FirstLine, size_t Offset);

// One node of the parsed tree: an object, a collection item, or the unnamed root.
class TDfmObject {
public:
    TDfmObject() = default;
    TDfmObject(const TDfmObject&) = delete;
    TDfmObject& operator=(const TDfmObject&) = delete;
    // Releases the subtree without recursion, so arbitrarily deep trees cannot overflow.
    ~TDfmObject();

    std::string Name;
    std::string ClassName;
    std::int32_t Line = 0;
    std::int32_t EndLine = 0; // the line of its "end" (text forms only)
    bool IsCollectionItem = false;
    bool IsInherited = false;   // "inherited": the object comes from the ancestor form
    bool IsInline = false;      // "inline": a frame whose contents come from its own form
    std::int32_t ChildPos = -1; // "[n]": its place among the ancestor's children; -1 none
    TDfmObject* Parent = nullptr;
    std::vector<std::unique_ptr<TDfmProp>> Props;
    std::vector<std::unique_ptr<TDfmObject>> Children;

    // First property of that name, ASCII case folded; nullptr when there is none.
    const TDfmProp* FindProp(std::string_view name) const;
    // The value as a 32-bit integer (decimal with optional minus, or $hex); def when the
    // property is absent or its value is not such a number.
    std::int32_t GetIntProp(std::string_view name, std::int32_t def) const;
    // True exactly when the value is "True" in any ASCII case; def when absent.
    bool GetBoolProp(std::string_view name, bool def) const;
};

// A value text as a 32-bit integer (decimal with optional minus, or $hex); def when it is
// not such a number.
std::int32_t DfmIntValue(std::string_view value, std::int32_t def);

// Calls visit for root and every object below it, pre-order (an object before its children,
// children in file order). Arbitrarily deep trees cannot overflow the call stack.
void ForEachObject(const TDfmObject& root, const std::function<void(const TDfmObject&)>& visit);

// True for a binary form stream: "TPF0" at the start, or behind the 16-bit resource header
// the IDE writes (FF 0A 00, a zero-terminated name, two flag bytes, a 4-byte size).
bool IsBinaryDfm(std::string_view bytes);
// Where the "TPF0" of a binary form stream starts; npos when bytes are not one.
size_t BinaryDfmStart(std::string_view bytes);

// Parses a whole text form file; the root's children are the top-level objects.
// Throws EDfmParseError at the first syntax error.
std::unique_ptr<TDfmObject> ParseDfm(std::string_view text);

} // namespace orvane
