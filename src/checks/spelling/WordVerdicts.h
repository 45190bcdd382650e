// A cache of yes/no answers per distinct word: one flat table of hashes and one buffer of the
// words' bytes, so a look-up touches two places in memory and allocates nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class TWordVerdicts {
public:
    // The answer stored for word, if any.
    std::optional<bool> Find(std::string_view word) const;
    // Stores the answer for a word not yet held.
    void Add(std::string_view word, bool verdict);
    void Clear();
    size_t Count() const { return FCount; }

private:
    struct TSlot {
        std::uint64_t Hash = 0; // 0: empty
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
        bool Verdict = false;
    };
    // The slot holding word, or the empty slot where it belongs.
    size_t SlotOf(std::string_view word, std::uint64_t hash) const;
    void Grow();

    std::vector<TSlot> FSlots; // a power of two in size, at most half full
    std::string FBytes;        // the words one after another
    size_t FCount = 0;
};

} // namespace orvane
