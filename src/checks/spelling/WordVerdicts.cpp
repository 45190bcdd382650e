// The per-word answer cache.
#include "checks/spelling/WordVerdicts.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace orvane {

namespace {

// Remembers one yes or no per word in a hash table with linear probing, whose slots point into one
// shared byte buffer. Find and Add both reach their slot through SlotOf, and Add grows the table
// first so that a probe meets an empty slot. As hash 0 marks an empty slot, a word that hashes to
// 0 is stored under 1.
std::uint64_t HashOf(std::string_view word) {
    const std::uint64_t hash = std::hash<std::string_view>{}(word);
    return hash == 0 ? 1 : hash;
}

} // namespace

// Needs a table that is not empty and has a free slot, or the probe would not end.
size_t TWordVerdicts::SlotOf(std::string_view word, std::uint64_t hash) const {
    const size_t mask = FSlots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const TSlot& slot = FSlots[i];
        if (slot.Hash == 0) return i;
        // The bytes are compared too, so two words sharing a hash keep separate answers.
        if (slot.Hash == hash && std::string_view(FBytes).substr(slot.Offset, slot.Length) == word)
            return i;
    }
}

std::optional<bool> TWordVerdicts::Find(std::string_view word) const {
    if (FSlots.empty()) return std::nullopt;
    const TSlot& slot = FSlots[SlotOf(word, HashOf(word))];
    if (slot.Hash == 0) return std::nullopt;
    return slot.Verdict;
}

void TWordVerdicts::Add(std::string_view word, bool verdict) {
    // Offsets are 32-bit: past 4 GB of distinct words the rest go unremembered.
    if (FBytes.size() + word.size() > UINT32_MAX) return;
    // Grow replaces the slots, so it must run before a reference to one is taken. With 1024 slots
    // the 513th word triggers it (2 * 513 > 1024).
    if (2 * (FCount + 1) > FSlots.size()) Grow();
    const std::uint64_t hash = HashOf(word);
    TSlot& slot = FSlots[SlotOf(word, hash)];
    if (slot.Hash != 0) return;
    slot = {hash, static_cast<std::uint32_t>(FBytes.size()),
            static_cast<std::uint32_t>(word.size()), verdict};
    FBytes.append(word);
    ++FCount;
}

void TWordVerdicts::Grow() {
    std::vector<TSlot> old(std::max<size_t>(1024, 2 * FSlots.size()));
    old.swap(FSlots);
    const size_t mask = FSlots.size() - 1;
    // The held words are distinct, so the first free slot will do, and their offsets stay valid
    // because FBytes is not touched.
    for (const TSlot& slot : old) {
        if (slot.Hash == 0) continue;
        size_t i = slot.Hash & mask;
        while (FSlots[i].Hash != 0)
            i = (i + 1) & mask;
        FSlots[i] = slot;
    }
}

void TWordVerdicts::Clear() {
    FSlots.clear();
    FBytes.clear();
    FCount = 0;
}

} // namespace orvane
