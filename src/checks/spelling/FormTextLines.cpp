// Lines of words in multi-line form texts.
#include "checks/spelling/FormTextLines.h"

#include <string>

namespace orvane {

namespace {

bool IsWordByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '\'' || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

std::int32_t LineOfWord(std::string_view Value, std::string_view Word,
                        const std::vector<TDfmPiece>& Pieces, std::int32_t FirstLine) {
    if (Pieces.empty() || Word.empty()) return FirstLine;
    // The checked text and, for each of its bytes, the offset in Value.
    std::string text;
    std::vector<size_t> origin;
    for (size_t i = 0; i < Value.size(); ++i) {
        if (Value[i] == '&') continue;
        text.push_back(Value[i]);
        origin.push_back(i);
    }
    for (size_t at = text.find(Word); at != std::string::npos; at = text.find(Word, at + 1)) {
        const size_t end = at + Word.size();
        if ((at == 0 || !IsWordByte(text[at - 1])) &&
            (end == text.size() || !IsWordByte(text[end]) || text[end] == '\''))
            return PieceLine(Pieces, FirstLine, origin[at]);
    }
    return PieceLine(Pieces, FirstLine, 0);
}

} // namespace orvane
