// The order of spelling suggestions: the lists of several dictionaries merged into one, without
// duplicates, closest first, as a typist's slips make them likely.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// How far Candidate is from Word, ASCII case aside: edits of one letter each (insert, remove,
// replace, swap two neighbours), in halves: a doubled or undoubled letter, a swap and a key
// replaced by its neighbour on the keyboard cost one half, any other edit two. Texts beyond
// ASCII count each byte.
int SuggestionDistance(std::string_view Word, std::string_view Candidate);

// Sorts Suggestions closest to Word first: fewer edits, then fewer halves (SuggestionDistance),
// then those that keep Word's first letter, then their order in the list. Drops repeats (ASCII
// case aside, the better placed kept) and keeps at most MaxCount.
void RankSuggestions(std::string_view Word, std::vector<std::string>& Suggestions, int MaxCount);

} // namespace orvane
