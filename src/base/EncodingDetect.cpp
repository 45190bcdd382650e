// Code page detection with uchardet, limited to code pages that legacy sources use.
#include "base/EncodingDetect.h"

#include "base/Encoding.h"
#include "base/TextUtils.h"

#include <algorithm>
#include <array>
#include <memory>
#include <uchardet/uchardet.h>
#include <utility>

namespace orvane {

namespace {

// Multi-byte East Asian code pages; single-byte ones are recognised by their family.
constexpr std::array<std::string_view, 7> CjkCodepages{"shift_jis", "euc-jp", "euc-kr", "gb18030",
                                                       "big5",      "euc-tw", "uhc"};

bool IsAcceptedFamily(std::string_view name) {
    if (name.starts_with("cp125") || name.starts_with("iso-8859-")) return true;
    for (std::string_view cjk : CjkCodepages) {
        if (name == cjk) return true;
    }
    return false;
}

// The detector's names for DOS pages, and the Mac pages it takes lower-case Windows text for
// (the two Cyrillic pages share their lower-case letters): the page a Windows source was
// written in. The related pages are weighed after this.
std::string WindowsCodepageOf(std::string name) {
    static const std::array<std::pair<std::string_view, std::string_view>, 5> pages{{
        {"ibm866", "cp866"},
        {"ibm852", "cp852"},
        {"koi8-r", "koi8-r"},
        {"mac-cyrillic", "cp1251"},
        {"mac-centraleurope", "cp1250"},
    }};
    if (name.starts_with("windows-")) return "cp" + name.substr(8);
    for (const auto& [detected, page] : pages) {
        if (name == detected) return std::string(page);
    }
    return IsAcceptedFamily(name) ? name : std::string();
}

// Fewer bytes beyond ASCII than this leave the detector guessing: a word or two.
constexpr size_t MinDecidingBytes = 32;

size_t NonAsciiBytes(std::string_view bytes) {
    return static_cast<size_t>(std::count_if(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
}

} // namespace

std::string DetectCodepage(std::string_view bytes) {
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), &uchardet_delete);
    if (!detector) return {};
    if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) return {};
    uchardet_data_end(detector.get());
    // An empty answer is the detector's way of saying it is not sure.
    const char* charset = uchardet_get_charset(detector.get());
    const std::string name = WindowsCodepageOf(AsciiLowerCase(charset ? charset : ""));
    if (name.empty() || !CodeSetKnown(name)) return {};
    return name;
}

std::vector<std::string> RelatedCodepages(const std::string& codepage) {
    // Short texts give the detector little to tell these apart: a few accented letters read
    // as Central European, or DOS letters read as Windows punctuation.
    static const std::vector<std::vector<std::string>> families = {
        {"cp1252", "cp1250", "cp850", "iso-8859-1", "iso-8859-2", "iso-8859-15"},
        {"cp1251", "koi8-r", "cp866", "iso-8859-5"},
    };
    std::vector<std::string> related;
    for (const auto& family : families) {
        if (std::find(family.begin(), family.end(), codepage) == family.end()) continue;
        // The ISO pages are the Windows pages less their letters in 0x80-0x9F.
        for (const std::string& member : family) {
            if (member != codepage && !member.starts_with("iso-")) related.push_back(member);
        }
    }
    return related;
}

std::string ChooseCodepage(std::string_view bytes, const std::string& fallback, bool detect,
                           const TDecodingScore& score) {
    if (!detect) return fallback;
    std::string chosen = DetectCodepage(bytes);
    if (chosen.empty()) return fallback;
    if (!score) return chosen;
    int best = score(ConvertToUtf8(bytes, chosen));
    for (const std::string& other : RelatedCodepages(chosen)) {
        const int points = score(ConvertToUtf8(bytes, other));
        if (points > best) {
            best = points;
            chosen = other;
        }
    }
    return chosen;
}

std::string TRunCodepages::Choose(std::string_view bytes, const std::string& fallback, bool detect,
                                  const TDecodingScore& score) {
    if (!detect) return fallback;
    const std::string chosen = ChooseCodepage(bytes, fallback, detect, score);
    if (NonAsciiBytes(bytes) >= MinDecidingBytes) {
        ++FCounts[chosen];
        return chosen;
    }
    // A page of the prevailing one's script stays: the related pages were weighed already
    // (a DOS file with a few accents in a Windows project).
    const std::string prevailing = Prevailing();
    const std::vector<std::string> related = RelatedCodepages(prevailing);
    if (prevailing.empty() || chosen == prevailing ||
        std::find(related.begin(), related.end(), chosen) != related.end())
        return chosen;
    return prevailing;
}

std::string TRunCodepages::Prevailing() const {
    std::string best;
    int most = 0;
    for (const auto& [codepage, count] : FCounts) {
        if (count > most) {
            most = count;
            best = codepage;
        }
    }
    return best;
}

} // namespace orvane
