// Forms that developers write of words the dictionaries know but do not list: a name in lower
// case (keys and strings write "jupiter"), a word built of known words with a prefix, a suffix
// or another word ("nonsquare", "dispatchable", "heapchecker"), a library's name ("libpng"),
// and a suffix after an apostrophe ("regfree'ing").
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvane {

using TIsKnownWord = std::function<bool(const std::string&)>;

// True when Word, itself unknown, is a known name of five letters or more written in lower
// case, is built of known words of four letters or more: after a prefix (non, un, re,
// multi, ...), before a suffix (-able, -ed, -ing, ...) or joined to another one, or is the
// British "-ise" form of a known "-ize" word, or is a library's name ("libunwind"); and no
// other known word is one edit away.
// IsKnown answers for the dictionaries.
bool IsFormOfKnownWord(std::string_view Word, const TIsKnownWord& IsKnown);

// True for a word of three to five letters without vowels that is an abbreviation ("pdt",
// "chgt", "prkg"): no known word with a vowel dropped ("thn"), and, unless it Recurs (the
// project writes it more than once, as it does not a slip), none with two letters swapped
// ("Crtl") or a vowel mistyped as another letter ("cbll"). IsKnown answers for the
// dictionaries, in lower case.
bool IsVowellessAbbreviation(std::string_view Word, const TIsKnownWord& IsKnown, bool Recurs);

// True when one letter inserted, removed, replaced, or two neighbours swapped, make Word a
// known word (lower-case ASCII letters are tried).
bool IsOneEditFromKnown(std::string_view Word, const TIsKnownWord& IsKnown);

// True for a one-word text that is a name built of one capital letter and a known word of
// four letters or more in lower case ("Adiaeresis", "Hstroke", "Tbutton"): the entries of
// name tables in string literals. A doubled first letter ("Sselect") is a slip, not a name.
bool IsLetterPrefixedName(std::string_view Text, const TIsKnownWord& IsKnown);

// The length of Word without its apostrophe suffix ('s, 'd, 'ed, 'ing, 'll, 're, 've, 'th), or
// Word.size() when it has none: the stem is what is judged.
size_t ApostropheStemLength(std::string_view Word);

} // namespace orvane
