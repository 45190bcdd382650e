// Edits of a text form file that change only the lines they must: a TabOrder value set or
// added, an access key moved within a caption. Every other byte stays as stored: the code page
// or UTF-8 with or without its byte order mark, CR LF or LF line ends, a missing final newline.
#pragma once

#include "dfm/DfmParser.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class TDfmEditor {
public:
    // bytes: the file as stored. The objects and properties given to the edits come from the
    // tree parsed from the same bytes (their lines are lines of this file).
    explicit TDfmEditor(std::string_view bytes);

    // Gives obj the TabOrder value: the number of its "TabOrder = N" line changes, or, when
    // it has none, a line is added after its last property and before its first child object,
    // indented like its properties. False, with nothing changed, when the lines are not laid
    // out as the IDE writes them (several items on one line).
    bool SetTabOrder(const TDfmObject& obj, std::int32_t value);

    // Moves the access key of the string property prop (a caption on one line) from its "&" to
    // the character at index to of the decoded value (counted in code points), which must be
    // an ASCII letter written plainly. False, with nothing changed, when the value is
    // not laid out so, or has no single "&" marking a key.
    bool MoveAccessKey(const TDfmProp& prop, size_t to);

    bool Changed() const;
    // The edited bytes.
    std::string Text() const;

private:
    struct TLine {
        std::string Body;   // as stored, without its line end
        std::string Ending; // "\r\n", "\n" or "" for a last line without one
        std::string Edited; // the new body, when Replaced
        bool Replaced = false;
        std::vector<std::string> Added; // whole new lines (with their ends) before this one
    };
    // The current body of a line (1-based); nullptr for a line the file does not have.
    std::string* Body(std::int32_t line);

    std::vector<TLine> FLines;
};

} // namespace orvane
