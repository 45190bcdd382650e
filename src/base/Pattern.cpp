// The PCRE2 wrapper.
#include "base/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <stdexcept>

namespace orvane {

struct TPattern::TCode {
    pcre2_code* Code = nullptr;
    ~TCode() { pcre2_code_free(Code); }
};

namespace {

struct TMatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using TMatchDataPtr = std::unique_ptr<pcre2_match_data, TMatchDataDeleter>;

} // namespace

TPattern::TPattern(std::string_view pattern, TPatternMode mode) : FCode(std::make_unique<TCode>()) {
    // UTF mode makes "." take a whole character; PCRE2_MATCH_INVALID_UTF lets matching run over
    // invalid sequences (they simply match nothing) instead of failing the whole call.
    const uint32_t options =
        mode == pmUtf8 ? PCRE2_DOTALL | PCRE2_UTF | PCRE2_MATCH_INVALID_UTF : 0;
    int error = 0;
    PCRE2_SIZE offset = 0;
    FCode->Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                options, &error, &offset, nullptr);
    if (!FCode->Code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw std::logic_error("cannot compile pattern " + std::string(pattern) + ": " +
                               reinterpret_cast<const char*>(message));
    }
    // Where JIT is unavailable the interpreter does the same work, only slower.
    if (mode == pmUtf8) pcre2_jit_compile(FCode->Code, PCRE2_JIT_COMPLETE);
}

TPattern::~TPattern() = default;

void TPattern::ForEachMatch(std::string_view text,
                            const std::function<void(const TGroup&)>& onMatch) const {
    const TMatchDataPtr data(pcre2_match_data_create_from_pattern(FCode->Code, nullptr));
    if (!data) throw std::bad_alloc();
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    PCRE2_SIZE start = 0;
    while (start <= text.size()) {
        const int rc =
            pcre2_match(FCode->Code, subject, text.size(), start, 0, data.get(), nullptr);
        if (rc == PCRE2_ERROR_NOMATCH) break;
        if (rc < 0) throw std::runtime_error("pattern match failed");
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
        const TGroup group = [&](int n) -> std::string_view {
            if (n >= rc || ov[2 * n] == PCRE2_UNSET) return {};
            return text.substr(ov[2 * n], ov[2 * n + 1] - ov[2 * n]);
        };
        onMatch(group);
        // A pattern that matches an empty text would stay in place: step on by one byte.
        start = ov[1] > ov[0] ? ov[1] : ov[0] + 1;
    }
}

std::string TPattern::BlankMatches(std::string_view text) const {
    // One match block per thread: the compiled patterns are shared, the match state is not.
    thread_local const TMatchDataPtr matchData(pcre2_match_data_create(1, nullptr));
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    std::string result;
    result.reserve(text.size());
    PCRE2_SIZE start = 0;
    while (start < text.size() && pcre2_match(FCode->Code, subject, text.size(), start, 0,
                                              matchData.get(), nullptr) >= 0) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData.get());
        if (ovector[1] == ovector[0]) {
            // An empty match replaces nothing; the search steps over one byte.
            if (ovector[0] == text.size()) break;
            result.append(text.substr(start, ovector[0] + 1 - start));
            start = ovector[0] + 1;
            continue;
        }
        result.append(text.substr(start, ovector[0] - start));
        result += ' ';
        start = ovector[1];
    }
    result.append(text.substr(start));
    return result;
}

} // namespace orvane
