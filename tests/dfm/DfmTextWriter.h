// Test helper: writes a parsed form tree as a text form file, so that a binary form can be
// checked again as text. Strings are quoted with every character outside printable ASCII
// written as #code (UTF-16 units), binary data as one byte.
#pragma once

#include "dfm/DfmParser.h"

#include <string>
#include <utf8proc.h>

namespace orvane::test {

// Turns a parsed tree back into form text by recursion. Write starts at the top-level objects,
// Object puts out a header, the properties, the nested objects and the closing end, and Props puts
// out the values, passing strings through DfmTextString. The three methods append to one buffer,
// FOut, and the indent string handed down is the only record of depth. Collection items sit among
// an object's Children: Props writes them under the property that shares their name, and Object
// skips them, so they are not written twice.
inline std::string DfmTextString(const std::string& s) {
    if (s.empty()) return "''";
    std::string out;
    bool quoted = false;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(p, end - p, &cp);
        p += n > 0 ? n : 1;
        // A byte that does not decode still moves p by one, so the loop ends, and it is written as
        // #65533 in place of the lost character.
        if (n <= 0) cp = 0xFFFD;
        if (cp >= 32 && cp < 127) {
            if (!quoted) out += '\'';
            quoted = true;
            out += static_cast<char>(cp);
            if (cp == '\'') out += '\'';
            continue;
        }
        if (quoted) out += '\'';
        quoted = false;
        if (cp >= 0x10000) {
            // Above U+FFFF a character takes two units. U+1F600 leaves 0xF600 after the
            // subtraction, which gives #55357 (0xD800 + 0x3D) and then #56832 (0xDC00 + 0x200).
            out += "#" + std::to_string(0xD800 + ((cp - 0x10000) >> 10));
            out += "#" + std::to_string(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += "#" + std::to_string(cp);
        }
    }
    if (quoted) out += '\'';
    return out;
}

class TDfmTextWriter {
public:
    std::string Write(const TDfmObject& root) {
        FOut.clear();
        for (const auto& top : root.Children)
            Object(*top, "");
        return FOut;
    }

private:
    void Object(const TDfmObject& obj, const std::string& indent) {
        FOut += indent + (obj.IsInherited ? "inherited " : obj.IsInline ? "inline " : "object ");
        FOut += obj.Name.empty() ? obj.ClassName : obj.Name + ": " + obj.ClassName;
        if (obj.ChildPos >= 0) FOut += " [" + std::to_string(obj.ChildPos) + "]";
        FOut += "\n";
        Props(obj, indent + "  ");
        for (const auto& child : obj.Children)
            if (!child->IsCollectionItem) Object(*child, indent + "  ");
        FOut += indent + "end\n";
    }
    void Props(const TDfmObject& obj, const std::string& indent) {
        for (const auto& prop : obj.Props) {
            FOut += indent + prop->Name + " = ";
            bool collection = false;
            // Items decide before the value does: a property with at least one matching item is
            // written as a collection whatever its ValueKind or Value says. One without items
            // falls through to the later branches.
            for (const auto& child : obj.Children)
                collection = collection || (child->IsCollectionItem && child->Name == prop->Name);
            if (collection) {
                FOut += "<";
                for (const auto& item : obj.Children) {
                    if (!item->IsCollectionItem || item->Name != prop->Name) continue;
                    FOut += "\n" + indent + "  item\n";
                    Props(*item, indent + "    ");
                    FOut += indent + "  end";
                }
                FOut += ">\n";
            } else if (prop->ValueKind == vkString) {
                FOut += DfmTextString(prop->Value) + "\n";
            } else if (prop->ValueKind == vkList) {
                FOut += "(";
                for (const std::string& item : prop->Items)
                    FOut += "\n" + indent + "  " + DfmTextString(item);
                FOut += ")\n";
            } else if (prop->Value == "{binary}") {
                FOut += "{\n" + indent + "  00}\n";
            } else if (prop->Value.empty()) {
                FOut += "<>\n"; // an empty collection
            } else {
                FOut += prop->Value + "\n";
            }
        }
    }

    std::string FOut;
};

} // namespace orvane::test
