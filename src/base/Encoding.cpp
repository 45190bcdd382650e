// Code-page conversion through iconv (through the system's converter on Windows).
#include "base/Encoding.h"

#include "base/Utf8.h"

#ifdef _WIN32
#include "base/WindowsCodePages.h"
#else
#include <cerrno>
#include <iconv.h>
#include <memory>
#endif

namespace orvane {

#ifdef _WIN32
std::optional<std::string> ConvertCodeSet(std::string_view text, const std::string& from,
                                          const std::string& to, const TBadInput& bad) {
    return WindowsConvertCodeSet(text, from, to, bad);
}

bool CodeSetKnown(const std::string& name) {
    return WindowsCodePage(name) != 0;
}
#else
std::optional<std::string> ConvertCodeSet(std::string_view text, const std::string& from,
                                          const std::string& to, const TBadInput& bad) {
    const iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::unique_ptr<void, decltype(&iconv_close)> closer(cd, &iconv_close);

    std::string out(text.size() + text.size() / 2 + 16, '\0');
    size_t used = 0;
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    for (;;) {
        // With no input left, one call with null input writes any pending shift sequence.
        const bool flushing = inLeft == 0;
        char* dst = out.data() + used;
        size_t outLeft = out.size() - used;
        const size_t rc = flushing ? iconv(cd, nullptr, nullptr, &dst, &outLeft)
                                   : iconv(cd, &in, &inLeft, &dst, &outLeft);
        const int error = errno;
        used = out.size() - outLeft;
        if (rc != static_cast<size_t>(-1)) {
            if (flushing) break;
            continue;
        }
        if (error == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        if (flushing) break;
        // A byte the code set does not map, or a sequence cut off by the end of the text:
        // mark it and go on with the next byte, so conversion always moves forward.
        if (out.size() - used < bad.Replacement.size()) out.resize(out.size() * 2);
        out.replace(used, bad.Replacement.size(), bad.Replacement);
        used += bad.Replacement.size();
        ++in;
        --inLeft;
        while (bad.SkipUtf8Tail && inLeft > 0 && IsUtf8Continuation(*in)) {
            ++in;
            --inLeft;
        }
    }
    out.resize(used);
    return out;
}

bool CodeSetKnown(const std::string& name) {
    const iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}
#endif

std::string ConvertToUtf8(std::string_view bytes, const std::string& codepage) {
    // An empty name would make iconv pick the locale's code set instead of an unknown name.
    if (codepage.empty()) return std::string(bytes);
    std::optional<std::string> out = ConvertCodeSet(bytes, codepage, "UTF-8", {kReplacementChar});
    if (!out) return std::string(bytes);
    // The system's decoders may pass through forms that are not UTF-8 (glibc copies five-byte
    // sequences from "UTF-8" input), so the result is checked as well.
    return IsValidUtf8(*out) ? std::move(*out) : ReplaceInvalidUtf8(*out);
}

} // namespace orvane
