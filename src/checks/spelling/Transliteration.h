// Terms of English written in Cyrillic letters: Russian-speaking developers write "баг",
// "хеш", "тайлы", "скроллбар" and "пингуем" for bug, hash, tiles, scrollbar and ping. The
// Russian dictionary does not hold them; spelled back in Latin letters they are English words
// or names of the project.
#pragma once

#include "checks/spelling/WordForms.h"

#include <string_view>

namespace orvane {

// True for a Cyrillic word (three letters or more, no other script) that, read letter by
// letter into Latin with the usual choices for each letter ("к" k, c or ck; "х" h or kh;
// "е" e or a; no letter doubled that is single in Cyrillic), is a known word, whole or
// without a Russian ending when four letters or more remain ("пингуем": ping). IsKnown
// answers for the dictionaries and the project's names, in lower case.
bool IsTransliteratedTerm(std::string_view Word, const TIsKnownWord& IsKnown);

} // namespace orvane
