// Test source recognition by the words of the path.
#include "checks/spelling/TestSources.h"

#include "base/TextUtils.h"

namespace orvane {

namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsTestWord(std::string_view word) {
    for (std::string_view name : {"test", "tests", "testing", "unittest", "unittests"}) {
        if (SameTextAscii(word, name)) return true;
    }
    return false;
}

} // namespace

bool IsTestSource(std::string_view Path) {
    // Only the file and the two folders above it: where the project itself lies is not its
    // business.
    size_t from = Path.size();
    for (int delimiters = 0; from > 0 && delimiters < 3; --from) {
        if (Path[from - 1] == '/' || Path[from - 1] == '\\') ++delimiters;
    }
    if (from > 0) Path.remove_prefix(from + 1);
    // Words: runs of letters, cut where a capital follows a lower-case letter.
    size_t start = std::string_view::npos;
    for (size_t i = 0; i <= Path.size(); ++i) {
        const char c = i < Path.size() ? Path[i] : '\0';
        const bool letter = IsLower(c) || IsUpper(c);
        const bool cut = !letter || (IsUpper(c) && i > 0 && IsLower(Path[i - 1]));
        if (cut && start != std::string_view::npos) {
            if (IsTestWord(Path.substr(start, i - start))) return true;
            start = std::string_view::npos;
        }
        if (letter && start == std::string_view::npos) start = i;
    }
    return false;
}

} // namespace orvane
