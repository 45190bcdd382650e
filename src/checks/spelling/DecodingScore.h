// How plausible one decoding of a legacy file is, judged by its words: words a dictionary of
// the text's language knows, or written with that language's letters, speak for it; words
// cut by a symbol between their letters speak against it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvane {

struct TLanguageInfo;

// Whether a dictionary knows word: the configured ones, or those of its script; of the Latin
// candidates only that of language (may be null).
using TKnownWord = std::function<bool(const std::string& word, const TLanguageInfo* language)>;

// The score of text (a decoding, UTF-8) over its distinct words holding a character outside
// ASCII: two points for a known word, one for a word whose other letters are all typical of
// the text's language, minus two for a word with a symbol between its letters.
int ScoreDecoding(std::string_view text, const TKnownWord& known);

} // namespace orvane
