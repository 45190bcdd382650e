// The store of interned texts.
#include "base/SharedText.h"

#include <mutex>
#include <unordered_set>

namespace orvane {

const std::string* TSharedText::Intern(std::string_view text) {
    if (text.empty()) return nullptr;
    // Never freed: a check run of the desktop application meets the texts of the last one
    // again, and the distinct texts of a run are a small part of its findings.
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    static auto* texts = new std::unordered_set<std::string, THash, std::equal_to<>>();
    static std::mutex guard;
    const std::lock_guard lock(guard);
    const auto found = texts->find(text);
    if (found != texts->end()) return &*found;
    return &*texts->emplace(text).first;
}

const std::string& TSharedText::Empty() {
    static const std::string empty;
    return empty;
}

} // namespace orvane
