// Test helper: writes a parsed form tree as a binary form stream, so that tests can hold the
// same form in text and in binary. Value types follow the value texts: whole numbers take
// the smallest integer type, numbers with a point extended (suffix s, c, d: single,
// currency, date), "[..]" sets, "{binary}" binary data, other words identifiers.
#pragma once

#include "base/TextUtils.h"
#include "dfm/DfmParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace orvane::test {

// How strings are stored: short (long past 255 bytes), long, wide or UTF-8. Text that is not
// ASCII is always stored wide in the two ANSI styles, so the stream needs no code page.
enum TStringStyle { ssShort, ssLong, ssWide, ssUtf8 };

// Walks a parsed tree and appends the matching bytes to one buffer, FOut. Object writes a
// component's header, its properties and then its child objects by calling itself; Value sends a
// property to String or Plain by its kind, and these put a type byte in front of the data. The
// order of the calls is therefore the order in the stream. Write starts the buffer anew, so one
// writer can serve several trees.
class TDfmBinaryWriter {
public:
    explicit TDfmBinaryWriter(TStringStyle style) : FStyle(style) {}

    // The stream of root's top-level objects; with resourceHeader, behind the 16-bit
    // resource header the IDE writes.
    std::string Write(const TDfmObject& root, bool resourceHeader) {
        FOut = "TPF0";
        for (const auto& top : root.Children)
            Object(*top);
        if (!resourceHeader) return FOut;
        // The length 12 is given because the literal holds zero bytes; without it the string would
        // end after FF 0A.
        std::string header("\xFF\x0A\x00TFORM1\x00\x30\x10", 12);
        // Counts the stream from its signature on, without the header, so it is taken before the
        // two are joined.
        const auto size = static_cast<std::uint32_t>(FOut.size());
        for (int i = 0; i < 4; ++i)
            header += static_cast<char>((size >> (8 * i)) & 0xFF);
        return header + FOut;
    }

private:
    void Byte(std::uint8_t b) { FOut += static_cast<char>(b); }
    // Lowest byte first. Negative numbers arrive in two's complement, so a value that fits
    // survives the cut to size bytes: -2 in one byte is FE.
    void Little(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            Byte(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
    // The length takes one byte, so s may have at most 255 bytes; String checks this before it
    // calls. An empty s gives a single 0, which Plain uses to end a set.
    void Short(std::string_view s) {
        Byte(static_cast<std::uint8_t>(s.size()));
        FOut += s;
    }
    // 127 gives 02 7F; 128 no longer fits a signed byte and gives 03 80 00.
    void Integer(std::int64_t v) {
        if (v >= INT8_MIN && v <= INT8_MAX) {
            Byte(2);
            Little(static_cast<std::uint64_t>(v), 1);
        } else if (v >= INT16_MIN && v <= INT16_MAX) {
            Byte(3);
            Little(static_cast<std::uint64_t>(v), 2);
        } else if (v >= INT32_MIN && v <= INT32_MAX) {
            Byte(4);
            Little(static_cast<std::uint64_t>(v), 4);
        } else {
            Byte(19);
            Little(static_cast<std::uint64_t>(v), 8);
        }
    }
    void String(const std::string& s) {
        const bool ascii = std::all_of(s.begin(), s.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if ((FStyle == ssShort || FStyle == ssLong) && ascii) {
            if (FStyle == ssShort && s.size() < 256) {
                Byte(6);
                Short(s);
            } else {
                Byte(12);
                Little(s.size(), 4);
                FOut += s;
            }
        } else if (FStyle == ssUtf8) {
            Byte(20);
            Little(s.size(), 4);
            FOut += s;
        } else {
            Wide(s);
        }
    }
    // Turns UTF-8 into UTF-16. The input must be valid UTF-8, as the lead byte alone decides how
    // many bytes are read. F0 9F 9B 88 becomes U+1F6C8 and is stored as the pair D83D DEC8.
    void Wide(const std::string& s) {
        std::u16string units;
        for (size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            // The mask keeps the payload bits of the lead byte: 1F for two bytes, 0F for three, 07
            // for four.
            char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
            for (int k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            i += static_cast<size_t>(len);
            if (cp >= 0x10000) {
                units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                units += static_cast<char16_t>(cp);
            }
        }
        // The count comes before the text and is in 16-bit units, not bytes, which is why the
        // units are collected first.
        Byte(18);
        Little(units.size(), 4);
        for (const char16_t u : units)
            Little(u, 2);
    }
    void Extended(long double v) {
        Byte(5);
        std::uint64_t mantissa = 0;
        std::uint16_t exponent = 0;
        if (v != 0) {
            int e = 0;
            // frexp gives m from 0.5 up to but not including 1, so scaling by 2^64 sets the top
            // mantissa bit, and the exponent is one less than e. For 1.5, m is 0.75 and e is 1:
            // mantissa C000000000000000, exponent 3FFF. Zero skips this, as it would get a nonzero
            // exponent.
            const long double m = std::frexp(std::fabs(v), &e);
            mantissa = static_cast<std::uint64_t>(std::ldexp(m, 64));
            exponent = static_cast<std::uint16_t>(e - 1 + 16383);
        }
        Little(mantissa, 8);
        Little(exponent | (v < 0 ? 0x8000 : 0), 2);
    }
    // The order of the tests matters: words with a type of their own come before the identifier
    // fallback, and whole numbers before reals. "1.5" stops from_chars at the point, so it goes on
    // to the next branch.
    void Plain(const std::string& v) {
        std::int64_t number = 0;
        const char* end = v.data() + v.size();
        if (v == "{binary}") {
            Byte(10);
            Little(3, 4);
            FOut += "\x01\x02\x03";
        } else if (!v.empty() && v[0] == '[') {
            Byte(11);
            for (const std::string& element : SplitCommaText(v.substr(1, v.size() - 2)))
                Short(element);
            Short("");
        } else if (v == "True" || v == "False") {
            Byte(v == "True" ? 9 : 8);
        } else if (v == "nil") {
            Byte(13);
        } else if (v == "Null") {
            Byte(0);
        } else if (!v.empty() && v[0] == '$') {
            Integer(DfmIntValue(v, 0));
        } else if (auto r = std::from_chars(v.data(), end, number); r.ptr == end && !v.empty()) {
            Integer(number);
        } else if (!v.empty() && (v[0] == '-' || (v[0] >= '0' && v[0] <= '9'))) {
            // strtold stops at the suffix, so "1.5s" gives 1.5 and the last character picks the
            // type.
            const long double value = std::strtold(v.c_str(), nullptr);
            switch (v.back()) {
            case 's': {
                Byte(15);
                const auto single = static_cast<float>(value);
                std::uint32_t bits;
                std::memcpy(&bits, &single, 4);
                Little(bits, 4);
                break;
            }
            case 'c':
                Byte(16);
                // Currency is a whole number of ten-thousandths: 1.5c is stored as 15000.
                Little(static_cast<std::uint64_t>(std::llround(value * 10000)), 8);
                break;
            case 'd': {
                Byte(17);
                const auto date = static_cast<double>(value);
                std::uint64_t bits;
                std::memcpy(&bits, &date, 8);
                Little(bits, 8);
                break;
            }
            default:
                Extended(value);
            }
        } else {
            Byte(7);
            Short(v);
        }
    }
    void Object(const TDfmObject& obj) {
        const std::uint8_t flags =
            (obj.IsInherited ? 1 : 0) | (obj.ChildPos >= 0 ? 2 : 0) | (obj.IsInline ? 4 : 0);
        if (flags != 0) {
            // Written only when a flag is set. An inherited object at position 3 starts F3 02 03,
            // the last two bytes coming from Integer.
            Byte(0xF0 | flags);
            if (obj.ChildPos >= 0) Integer(obj.ChildPos);
        }
        Short(obj.ClassName);
        Short(obj.Name);
        for (const auto& prop : obj.Props) {
            Short(prop->Name);
            bool collection = false;
            // The tree keeps collection items among the children, under the property's name, so
            // they are looked up there and written inside the property.
            for (const auto& child : obj.Children)
                collection = collection || (child->IsCollectionItem && child->Name == prop->Name);
            if (collection) {
                Byte(14);
                for (const auto& item : obj.Children) {
                    if (!item->IsCollectionItem || item->Name != prop->Name) continue;
                    Byte(1);
                    for (const auto& itemProp : item->Props) {
                        Short(itemProp->Name);
                        Value(*itemProp);
                    }
                    Byte(0);
                }
                Byte(0);
            } else {
                Value(*prop);
            }
        }
        // A zero byte stands where the next property name would start and ends the list; the one
        // after the children does the same for them.
        Byte(0);
        for (const auto& child : obj.Children)
            if (!child->IsCollectionItem) Object(*child);
        Byte(0);
    }
    void Value(const TDfmProp& prop) {
        if (prop.ValueKind == vkString) {
            String(prop.Value);
        } else if (prop.ValueKind == vkList) {
            Byte(1);
            for (const std::string& item : prop.Items)
                String(item);
            Byte(0);
        } else {
            Plain(prop.Value);
        }
    }

    TStringStyle FStyle;
    std::string FOut;
};

} // namespace orvane::test
