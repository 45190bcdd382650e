// Small text helpers shared by the core.
#include "base/TextUtils.h"

#include <algorithm>

namespace orvane {

std::string AsciiLowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
    // The size test has to come first: std::equal gets no end for b, so a shorter b would be read
    // past its end.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiUpper(x) == AsciiUpper(y);
           });
}

int CompareTextAscii(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Bytes compare as unsigned, so those from 0x80 up sort after ASCII even where char is
        // signed. Folding to upper case puts '_' (95) after every letter, since 'a' counts as 65.
        const auto x = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto y = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool StartsWithTextAscii(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && SameTextAscii(s.substr(0, prefix.size()), prefix);
}

std::string_view TrimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32)
        ++b;
    // The bound e > b stops this loop on all-blank text, which gives an empty view. The result
    // points into the caller's text and must not outlive it.
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32)
        --e;
    return s.substr(b, e - b);
}

std::vector<std::string> SplitCommaText(std::string_view s) {
    std::vector<std::string> items;
    std::string item;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote adds one quote and skips the second, which would otherwise close
                // the quoted part: "x"",y" is the single item x",y.
                if (i + 1 < s.size() && s[i + 1] == '"') {
                    item += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                item += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            if (!item.empty()) items.push_back(std::move(item));
            item.clear();
        } else {
            item += c;
        }
    }
    // The last item has no comma after it, so it is stored here, even when its quote was never
    // closed.
    if (!item.empty()) items.push_back(std::move(item));
    return items;
}

std::string RemoveChar(std::string_view s, char c) {
    std::string out;
    out.reserve(s.size());
    for (char x : s)
        if (x != c) out += x;
    return out;
}

} // namespace orvane
