// Code page detection with uchardet, limited to code pages that legacy sources use.
#include "base/EncodingDetect.h"

#include "base/TextUtils.h"

#include <array>
#include <iconv.h>
#include <memory>
#include <uchardet/uchardet.h>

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

bool IconvKnows(const std::string& name) {
    const iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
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
    std::string name = AsciiLowerCase(charset ? charset : "");
    if (name.starts_with("windows-")) name = "cp" + name.substr(8);
    if (!IsAcceptedFamily(name) || !IconvKnows(name)) return {};
    return name;
}

std::string ChooseCodepage(std::string_view bytes, const std::string& fallback, bool detect) {
    if (detect) {
        std::string detected = DetectCodepage(bytes);
        if (!detected.empty()) return detected;
    }
    return fallback;
}

} // namespace orvane
