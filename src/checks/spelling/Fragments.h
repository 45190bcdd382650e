// Mechanical fragments of developer texts that are not words: tool directives, command-line
// flags, names on copyright and author lines, authors in change histories and notes
// ("TODO (xji)"), date and time pictures, placeholder and hex runs, paths, section names
// (".rodata"), HTML and XML character references, and names directly followed by an
// argument list. They are blanked before the words of a text are judged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvane {

// Replaces every mechanical fragment of Text by spaces, byte for byte, so offsets (and line
// breaks) stay where they were.
void BlankFragments(std::string& Text);

// The token without the punctuation that prose puts after a word: "main.cpp)," -> "main.cpp".
std::string_view WithoutClosingPunctuation(std::string_view Token);

// True for a word that is a date or time picture (yyyy, hhnnss, ddddd, yyyymmdd, DDThh).
bool IsDateTimePicture(std::string_view Word);

// True for a placeholder or hex run: three x first (xxxk), one letter repeated (xxxx),
// consecutive letters of the alphabet (abcd, xyz), or hex letters with an optional u or x prefix
// (ufffd, xbf, abcdef) unless IsSlip, when given, takes them for a slip of a word ("beed" for
// "been").
bool IsPlaceholderRun(std::string_view Word,
                      const std::function<bool(std::string_view)>& IsSlip = {});

// True for a word, in lower case (FoldCase), of four letters or more that is a run of a keyboard
// row (qwertyuiop, asdf, йцукен, фыва) or of an alphabet in order beyond ASCII (абвгд,
// αβγδ): the rows of character tables and keyboard layouts, not words.
bool IsCharacterRow(std::string_view Word);

// True for a string literal that is one lower-case token of ASCII letters, digits, "_", "-"
// and ".": a key, name or value for a program ("notrun", "xterm-256color"), not prose.
bool IsKeyLiteral(std::string_view Text);

// True for a string literal, as written in the source, that names a register after "%%": the
// template of inline assembly ("movl %%fs:0x18, %0").
bool IsAssemblyTemplate(std::string_view Literal);

// True for a string literal that is a database query or opens one: two keywords of its clauses
// in capitals, one of them a statement or clause word ("name AS n FROM t"), a statement opening
// it ("SELECT nme, qty "), or a lower-case statement with the clause and punctuation it needs
// ("select * from t where id=%d"). Its words are tables, columns and aliases, not prose.
bool IsDatabaseQuery(std::string_view Literal);

} // namespace orvane
