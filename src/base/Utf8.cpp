// UTF-8 stepping and validation over utf8proc's decoder.
#include "base/Utf8.h"

#include <cstdint>
#include <cstring>
#include <utf8proc.h>

namespace orvane {

std::int32_t DecodeUtf8At(std::string_view text, size_t pos, size_t& length) {
    // The caller must keep pos below text.size(); it is not checked here.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    utf8proc_int32_t code = 0;
    const utf8proc_ssize_t n =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                         static_cast<utf8proc_ssize_t>(text.size() - pos), &code);
    // The decoder reports an error as a negative count, which must not reach length: callers add
    // length to their position.
    if (n <= 0) {
        length = 1;
        return kInvalidUtf8;
    }
    length = static_cast<size_t>(n);
    return code;
}

bool IsValidUtf8(std::string_view bytes) {
    size_t length = 0;
    for (size_t pos = 0; pos < bytes.size(); pos += length) {
        // Runs of ASCII, most of a source file, are passed over without decoding, eight bytes
        // at a time where they can be.
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            length = 1;
            std::uint64_t block;
            while (pos + length + sizeof block <= bytes.size()) {
                std::memcpy(&block, bytes.data() + pos + length, sizeof block);
                // The mask tests the top bit of all eight bytes at once. A block with any
                // non-ASCII byte is left to the outer loop, as are the last bytes that do not fill
                // a block.
                if (block & 0x8080808080808080ULL) break;
                length += sizeof block;
            }
            continue;
        }
        if (DecodeUtf8At(bytes, pos, length) == kInvalidUtf8) return false;
    }
    return true;
}

void AppendUtf8(std::string& text, std::int32_t codePoint) {
    const auto byte = [&text](std::int32_t value) { text += static_cast<char>(value); };
    // Surrogates D800..DFFF are halves of UTF-16 pairs and have no valid UTF-8 form.
    if (codePoint < 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        text += kReplacementChar;
    } else if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        // The lead byte takes the bits above the low six: U+00E9 gives C3 A9.
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Four, six and six bits: U+20AC gives E2 82 AC.
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t length = 0;
    for (size_t pos = 0; pos < text.size(); pos += length) {
        // The call sets length before the append and the loop step use it. A bad byte moves on by
        // one, so a cut-off sequence E2 82 becomes two marks.
        if (DecodeUtf8At(text, pos, length) == kInvalidUtf8)
            out += kReplacementChar;
        else
            out.append(text.substr(pos, length));
    }
    return out;
}

} // namespace orvane
