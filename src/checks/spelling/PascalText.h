// Extraction of the prose of Pascal units (.pas, .dpr, .dpk, .inc) for the spelling check: a
// one-pass scanner that reports comment lines and string literals with their line numbers, in
// the same pieces as the C and C++ scanner, so that the rest of the spelling check is shared.
#pragma once

#include "checks/spelling/SourceText.h"

#include <string>
#include <string_view>

namespace orvane {

// Reports every comment line and every string of Text, in source order, with the 1-based line
// on which it starts, as ExtractSourceTexts does for C and C++:
// - comments "{ }", "(* *)" and "//"; each physical line of a comment is one report. The
//   compiler directives "{$...}" and "(*$...*)" are not reported ("//$" is a comment);
// - strings: quoted parts ("''" is a quote) and character codes ("#13", "#$0D") written next to
//   each other are one text, the codes decoded (control codes as blanks); each line of a
//   multi-line string ("'''" on its own line up to the line that starts with "'''") is one
//   report, without the indentation of its closing line. Format specifiers ("%s", "%0:d",
//   "%-8.2f") are blanked.
// With Options.CodeAware, the code in comments is masked as in C and C++ (an assignment ":="
// takes the name before it), the options of a note ("TODO -oName -cArea :") and the tags of
// XML documentation ("/// <summary>") are blanked, a comment of one word after code is a name,
// and the strings of asm blocks and of "in" file names of uses clauses are not reported.
// OnIdentifier receives every identifier of the code (keywords included) outside comments,
// directives and strings.
void ExtractPascalTexts(std::string_view Text, const TSourceTextOptions& Options,
                        const TSourceTextEvent& Callback,
                        const TIdentifierEvent& OnIdentifier = nullptr);

// Replaces every format specifier of Delphi's Format ("%s", "%d", "%0:s", "%-10.2f", "%%") by
// one space.
std::string BlankPascalFormat(std::string_view Text);

} // namespace orvane
