// Binary form stream reader. Nesting (objects, lists, collections) is kept on an explicit
// stack, and every read is checked against the end, so no input can overflow the call stack
// or read past the bytes it was given.
#include "dfm/DfmBinary.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <utf8proc.h>
#include <vector>

namespace orvane {

namespace {

// Turns a binary form stream into a tree of TDfmObject in one pass from front to back. The methods
// of TBinaryReader share the position FPos, so they must be called in stream order: Start, then an
// object's Header, its properties and its children. Read drives this with a loop over a stack of
// TFrame, while Value either takes a plain value through Scalar or pushes a frame for a list or
// collection, whose elements the loop then reads. Strings that are not pure ASCII go through the
// caller's decoder, which ReadBinaryDfmAnsiBytes uses to collect them. Malformed input ends in
// EDfmBinaryError.
enum TValueType : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21
};

// Object header flags, in the low half of a leading F0..FF byte.
constexpr std::uint8_t ffInherited = 1;
// When set, a typed integer stands between the flag byte and the class name.
constexpr std::uint8_t ffChildPos = 2;
constexpr std::uint8_t ffInline = 4;

constexpr bool IsIntType(std::uint8_t type) {
    return type == vaInt8 || type == vaInt16 || type == vaInt32 || type == vaInt64;
}

// Decides in Text whether a string needs the decoder at all.
bool IsAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// As the text form writes floating-point values: 18 significant digits shown with exactly 18
// decimals ("1.000000000000000000"); magnitudes of 10^18 and more in exponent form.
std::string FloatText(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    char buf[64];
    // One digit before the point and 17 after it make the 18 significant digits; 12.5 gives
    // "1.25000000000000000e+01".
    std::snprintf(buf, sizeof buf, "%.17Le", value);
    const std::string_view text = buf;
    const size_t e = text.find('e');
    const int exponent = std::atoi(buf + e + 1);
    // With exponent 17 all 18 digits still fit before the point; from 18 on there are too few
    // digits to reach it.
    if (exponent >= 18) return std::string(text);
    const bool negative = text[0] == '-';
    std::string digits; // the 18 significant digits
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    std::string out = negative ? "-" : "";
    std::string fraction;
    // 12.5 has exponent 1, so two digits, "12", go before the point and the rest, "5000...", after
    // it.
    if (exponent >= 0) {
        out += digits.substr(0, static_cast<size_t>(exponent) + 1);
        fraction = digits.substr(static_cast<size_t>(exponent) + 1);
    } else {
        out += '0';
        // 0.03125 has exponent -2, so one zero goes before the digits "3125...".
        fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    // Pads or cuts to 18 decimals. The cut does not round, so a value below 10^-18 shows zeros
    // only, with its sign kept.
    fraction.resize(18, '0');
    return out + "." + fraction;
}

// One open level of the stream: an object's properties or children, a list value, a
// collection value, or the properties of one collection item.
enum TFrameKind { fkProps, fkChildren, fkList, fkCollection, fkItemProps };

// Prop is set for fkList and fkCollection and null for the other kinds. The raw pointers stay
// valid while the tree grows, because each object and property is a separate allocation owned by a
// unique_ptr.
struct TFrame {
    TFrameKind Kind;
    TDfmObject* Obj;
    TDfmProp* Prop;
};

class TBinaryReader {
public:
    // The bytes and the code page name are not copied, so both must outlive the reader.
    TBinaryReader(std::string_view bytes, const std::string& codepage, TDfmTextDecoder decode)
        : FBytes(bytes), FCodepage(codepage), FDecode(decode) {}

    std::unique_ptr<TDfmObject> Read();
    // Reads no further than the first header, so damage later in the stream goes unnoticed. The
    // name is copied out before holder is destroyed.
    std::string RootClass() {
        Start();
        TDfmObject holder;
        return Header(holder).ClassName;
    }

private:
    [[noreturn]] void Error(size_t offset, const std::string& text) const {
        throw EDfmBinaryError(offset, text);
    }
    std::uint8_t Peek() const {
        if (FPos >= FBytes.size()) Error(FPos, "unexpected end of stream");
        return static_cast<std::uint8_t>(FBytes[FPos]);
    }
    std::uint8_t Byte() {
        const std::uint8_t b = Peek();
        ++FPos;
        return b;
    }
    std::string_view Bytes(std::uint64_t count) {
        // Compared with the bytes left, as FPos + count could wrap around for a huge count. The
        // subtraction needs FPos to be no greater than the size.
        if (count > FBytes.size() - FPos)
            Error(FPos, "length " + std::to_string(count) + " runs past the end of the stream");
        const std::string_view piece = FBytes.substr(FPos, static_cast<size_t>(count));
        FPos += static_cast<size_t>(count);
        return piece;
    }
    // A little-endian unsigned number of size bytes.
    std::uint64_t Unsigned(size_t size) {
        const std::string_view piece = Bytes(size);
        std::uint64_t value = 0;
        // Goes from the last byte to the first, so the bytes 34 12 give 0x1234.
        for (size_t i = size; i-- > 0;)
            value = (value << 8) | static_cast<unsigned char>(piece[i]);
        return value;
    }
    std::int64_t Integer(std::uint8_t type);
    // Without a decoder, as in ReadBinaryDfmRootClass, bytes beyond ASCII are returned unchanged.
    std::string Text(std::string_view bytes, const std::string& codepage) const {
        return IsAscii(bytes) || FDecode == nullptr ? std::string(bytes) : FDecode(bytes, codepage);
    }
    // A length byte and then up to 255 bytes of UTF-8. Length 0 gives the empty name that closes a
    // set.
    std::string Name() { return Text(Bytes(Byte()), kUtf8); }
    std::string WideText(std::uint64_t units);
    void Start(); // past the signature
    TDfmObject& Header(TDfmObject& owner);
    // The value of the given type, except lists and collections; true for the string types.
    bool Scalar(std::uint8_t type, size_t typeOffset, std::string& out);
    void Value(TDfmObject& obj, TDfmProp& prop, std::vector<TFrame>& stack);

    inline static const std::string kUtf8 = "UTF-8";
    std::string_view FBytes;
    const std::string& FCodepage;
    TDfmTextDecoder FDecode;
    size_t FPos = 0;
};

// The cast to the signed type of the same width comes before widening, so the byte FF read as
// vaInt8 gives -1, not 255. Any type not listed is read as 8 bytes, so callers must pass an
// integer type.
std::int64_t TBinaryReader::Integer(std::uint8_t type) {
    switch (type) {
    case vaInt8:
        return static_cast<std::int8_t>(Unsigned(1));
    case vaInt16:
        return static_cast<std::int16_t>(Unsigned(2));
    case vaInt32:
        return static_cast<std::int32_t>(Unsigned(4));
    default:
        return static_cast<std::int64_t>(Unsigned(8));
    }
}

// UTF-16LE to UTF-8; an unpaired surrogate becomes U+FFFD, as in the text parser.
std::string TBinaryReader::WideText(std::uint64_t units) {
    // Halves the remaining size instead of doubling units, which could overflow and slip past the
    // check in Bytes.
    if (units > (FBytes.size() - FPos) / 2)
        Error(FPos, "length " + std::to_string(units) + " runs past the end of the stream");
    const std::string_view piece = Bytes(units * 2);
    std::string out;
    out.reserve(piece.size());
    const auto put = [&out](char32_t cp) {
        utf8proc_uint8_t buf[4];
        const auto len = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buf);
        out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
    };
    const auto unit = [&piece](size_t i) -> char32_t {
        return static_cast<unsigned char>(piece[2 * i]) |
               (static_cast<char32_t>(static_cast<unsigned char>(piece[2 * i + 1])) << 8);
    };
    const auto count = static_cast<size_t>(units);
    for (size_t i = 0; i < count; ++i) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The low unit is
            // then skipped, as it has been used.
            put(0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            put(0xFFFD);
        } else {
            put(u);
        }
    }
    return out;
}

// Appends the new object to owner first, then fills it in stream order: optional flags, optional
// child position, class name, name.
TDfmObject& TBinaryReader::Header(TDfmObject& owner) {
    auto& child = *owner.Children.emplace_back(std::make_unique<TDfmObject>());
    child.Parent = &owner;
    const std::uint8_t lead = Peek();
    // Without flags this byte is the length of the class name and must stay unread for Name.
    // Values from F0 up are taken as flags, so such a length can be at most 239.
    if ((lead & 0xF0) == 0xF0) {
        ++FPos;
        child.IsInherited = (lead & ffInherited) != 0;
        child.IsInline = (lead & ffInline) != 0;
        if ((lead & ffChildPos) != 0) {
            const size_t at = FPos;
            const std::uint8_t type = Byte();
            if (!IsIntType(type)) Error(at, "child position is not an integer");
            const std::int64_t position = Integer(type);
            // A position that is negative or does not fit 32 bits is stored as -1 instead of being
            // cut to a wrong one.
            child.ChildPos = position >= 0 && position <= std::numeric_limits<std::int32_t>::max()
                                 ? static_cast<std::int32_t>(position)
                                 : -1;
        }
    }
    child.ClassName = Name();
    child.Name = Name();
    return child;
}

bool TBinaryReader::Scalar(std::uint8_t type, size_t typeOffset, std::string& out) {
    switch (type) {
    case vaNull:
        out = "Null";
        return false;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
        out = std::to_string(Integer(type));
        return false;
    case vaExtended: {
        const std::uint64_t mantissa = Unsigned(8);
        const auto signExponent = static_cast<std::uint16_t>(Unsigned(2));
        const int exponent = signExponent & 0x7FFF;
        long double value;
        // The shift drops the mantissa's top bit, so infinity is recognised whether or not that
        // bit is set; other mantissas give NaN.
        if (exponent == 0x7FFF)
            value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                         : std::numeric_limits<long double>::quiet_NaN();
        else
            value = std::ldexp(static_cast<long double>(mantissa), exponent - 16383 - 63);
        out = FloatText((signExponent & 0x8000) != 0 ? -value : value);
        return false;
    }
    case vaSingle: {
        const auto bits = static_cast<std::uint32_t>(Unsigned(4));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        out = FloatText(value) + "s";
        return false;
    }
    case vaDouble:
    case vaDate: {
        const std::uint64_t bits = Unsigned(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        out = FloatText(value) + (type == vaDate ? "d" : "");
        return false;
    }
    case vaCurrency:
        // Currency is a signed count of ten-thousandths: 12500 becomes "1.250000000000000000c".
        out = FloatText(static_cast<long double>(static_cast<std::int64_t>(Unsigned(8))) / 10000) +
              "c";
        return false;
    case vaIdent:
        out = Name();
        return false;
    case vaFalse:
        out = "False";
        return false;
    case vaTrue:
        out = "True";
        return false;
    case vaNil:
        out = "nil";
        return false;
    case vaBinary:
        // The data is dropped, but its length must still be read and checked to reach the next
        // value.
        Bytes(Unsigned(4));
        out = "{binary}";
        return false;
    case vaSet:
        out = "[";
        // Element names follow one another until an empty one; a set that starts with the empty
        // name gives "[]".
        for (bool first = true;; first = false) {
            const std::string element = Name();
            if (element.empty()) break;
            out += (first ? "" : ",") + element;
        }
        out += ']';
        return false;
    case vaString:
        out = Text(Bytes(Byte()), FCodepage);
        return true;
    case vaLString:
        out = Text(Bytes(Unsigned(4)), FCodepage);
        return true;
    case vaUTF8String:
        out = Text(Bytes(Unsigned(4)), kUtf8);
        return true;
    case vaWString:
        out = WideText(Unsigned(4));
        return true;
    default:
        // Value and Read pick out vaList and vaCollection before calling Scalar, so those types do
        // not end here.
        Error(typeOffset, "unknown value type " + std::to_string(type));
    }
}

// For a list or collection only the frame is pushed; the elements are still unread when this
// returns. ValueKind is set for lists and strings and otherwise keeps its initial value.
void TBinaryReader::Value(TDfmObject& obj, TDfmProp& prop, std::vector<TFrame>& stack) {
    const size_t at = FPos;
    const std::uint8_t type = Byte();
    if (type == vaList) {
        prop.ValueKind = vkList;
        stack.push_back({fkList, &obj, &prop});
    } else if (type == vaCollection) {
        stack.push_back({fkCollection, &obj, &prop});
    } else if (Scalar(type, at, prop.Value)) {
        prop.ValueKind = vkString;
    }
}

void TBinaryReader::Start() {
    FPos = BinaryDfmStart(FBytes);
    if (FPos == std::string_view::npos) Error(0, "no TPF0 signature");
    FPos += 4;
}

// The returned root is a holder without a name, and the form is its child. Reading stops when that
// one top-level object closes, so bytes after it are ignored.
std::unique_ptr<TDfmObject> TBinaryReader::Read() {
    Start();
    auto root = std::make_unique<TDfmObject>();
    std::vector<TFrame> stack{{fkProps, &Header(*root), nullptr}};
    std::string scratch;
    while (!stack.empty()) {
        // A copy, because a push_back below may reallocate the stack and leave a reference
        // dangling.
        const TFrame top = stack.back();
        switch (top.Kind) {
        case fkProps:
        case fkItemProps:
            // A property starts with the length byte of its name, so a zero byte here can only be
            // the end of the properties.
            if (Peek() == vaNull) {
                ++FPos;
                // An object goes on to its children in the same frame. A collection item has no
                // child section, so its frame ends here.
                if (top.Kind == fkProps)
                    stack.back().Kind = fkChildren;
                else
                    stack.pop_back();
            } else {
                auto& prop = *top.Obj->Props.emplace_back(std::make_unique<TDfmProp>());
                prop.Name = Name();
                Value(*top.Obj, prop, stack);
            }
            break;
        case fkChildren:
            if (Peek() == vaNull) {
                ++FPos;
                stack.pop_back();
            } else {
                // The parent's fkChildren frame stays below and resumes once this child is closed.
                stack.push_back({fkProps, &Header(*top.Obj), nullptr});
            }
            break;
        case fkList: {
            // Like the text parser, a list keeps the strings of its nested lists as well.
            const size_t at = FPos;
            const std::uint8_t type = Byte();
            if (type == vaNull) {
                stack.pop_back();
            } else if (type == vaList) {
                // The same frame is pushed again: the nested list adds to the same property, and
                // its end mark closes just that level.
                stack.push_back(top);
            } else if (type == vaCollection) {
                Error(at, "collection inside a list");
            } else if (Scalar(type, at, scratch)) {
                // Values of other types are read into scratch only to move past them. Items and
                // ItemLines must grow together to stay parallel.
                top.Prop->Items.push_back(scratch);
                top.Prop->ItemLines.push_back(0);
            }
            break;
        }
        case fkCollection: {
            std::uint8_t type = Byte();
            if (type == vaNull) {
                stack.pop_back();
                break;
            }
            if (IsIntType(type)) { // the item's order value
                // Read only to move past it; items keep the order of the stream.
                Integer(type);
                type = Byte();
            }
            if (type != vaList) Error(FPos - 1, "collection item expected");
            auto& item = *top.Obj->Children.emplace_back(std::make_unique<TDfmObject>());
            // Items join the owner's Children next to real child objects, named after the
            // property; IsCollectionItem tells them apart. As properties precede children, items
            // come first.
            item.Name = top.Prop->Name;
            item.ClassName = "collection item";
            item.IsCollectionItem = true;
            item.Parent = top.Obj;
            stack.push_back({fkItemProps, &item, nullptr});
            break;
        }
        }
    }
    return root;
}

std::string BinaryErrorText(size_t offset, const std::string& text) {
    return "offset " + std::to_string(offset) + ": " + text;
}

} // namespace

EDfmBinaryError::EDfmBinaryError(size_t offset, const std::string& text)
    : std::runtime_error(BinaryErrorText(offset, text)), Offset(offset) {}

std::unique_ptr<TDfmObject> ReadBinaryDfm(std::string_view bytes, const std::string& codepage,
                                          TDfmTextDecoder decode) {
    return TBinaryReader(bytes, codepage, decode).Read();
}

std::string ReadBinaryDfmAnsiBytes(std::string_view bytes) {
    // The reader names the ANSI code page for short and long strings alone; an empty name
    // tells them from UTF-8 strings here.
    const std::string ansi;
    std::string collected;
    // Text calls this only for strings that are not ASCII, so pure ASCII ones add no line. The
    // tree is discarded; the run is made just for these calls.
    ReadBinaryDfm(bytes, ansi, [&](std::string_view piece, const std::string& codepage) {
        if (codepage.empty()) {
            collected.append(piece);
            collected += '\n';
        }
        return std::string(piece);
    });
    return collected;
}

std::string ReadBinaryDfmRootClass(std::string_view bytes) {
    // Static, since the reader keeps a reference to it; its content is not used, as there is no
    // decoder.
    static const std::string noCodepage;
    return TBinaryReader(bytes, noCodepage, nullptr).RootClass();
}

} // namespace orvane
