// UTF-8 stepping and validation over utf8proc's decoder.
#include "base/Utf8.h"

#include <cstdint>
#include <cstring>
#include <utf8proc.h>

namespace orvane {

std::int32_t DecodeUtf8At(std::string_view text, size_t pos, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    utf8proc_int32_t code = 0;
    const utf8proc_ssize_t n =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                         static_cast<utf8proc_ssize_t>(text.size() - pos), &code);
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
                if (block & 0x8080808080808080ULL) break;
                length += sizeof block;
            }
            continue;
        }
        if (DecodeUtf8At(bytes, pos, length) == kInvalidUtf8) return false;
    }
    return true;
}

bool IsNotText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return false;
    const std::string_view sample = bytes.substr(0, 65536);
    if (sample.find('\0') != std::string_view::npos) return true;
    size_t controls = 0, invalid = 0, length = 0;
    for (size_t pos = 0; pos < sample.size(); pos += length) {
        const auto byte = static_cast<unsigned char>(sample[pos]);
        length = 1;
        if (byte < 0x80) {
            const bool blank = byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f' ||
                               byte == '\v' || byte == 0x1A; // 0x1A: the end mark of old editors
            if ((byte < 0x20 && !blank) || byte == 0x7F) ++controls;
            continue;
        }
        if (DecodeUtf8At(sample, pos, length) == kInvalidUtf8) ++invalid;
    }
    const size_t size = sample.size();
    return controls * 20 > size || (controls * 50 > size && (controls + invalid) * 2 > size);
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t length = 0;
    for (size_t pos = 0; pos < text.size(); pos += length) {
        if (DecodeUtf8At(text, pos, length) == kInvalidUtf8)
            out += kReplacementChar;
        else
            out.append(text.substr(pos, length));
    }
    return out;
}

} // namespace orvane
