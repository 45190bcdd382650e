// The filler test: the words of the common lorem ipsum passages, and the share of them a text
// must hold.
#include "checks/spelling/FillerText.h"

#include "base/TextUtils.h"

#include <string>
#include <unordered_set>

namespace orvane {

namespace {

// Words of the lorem ipsum passages that English texts do not use ("in", "at", "id", "do",
// "ante" and the like are left out).
const std::unordered_set<std::string>& FillerWords() {
    // Built at the first call and shared by later ones. Entries must be lower-case ASCII letters,
    // since IsFillerText looks up words in that form and another spelling would never match.
    static const std::unordered_set<std::string> words{
        "lorem",       "ipsum",        "dolor",        "amet",
        "consectetur", "consectetuer", "adipiscing",   "adipisicing",
        "elit",        "sed",          "eiusmod",      "tempor",
        "incididunt",  "labore",       "dolore",       "aliqua",
        "enim",        "minim",        "veniam",       "quis",
        "nostrud",     "exercitation", "ullamco",      "laboris",
        "nisi",        "aliquip",      "commodo",      "consequat",
        "duis",        "aute",         "irure",        "reprehenderit",
        "voluptate",   "velit",        "esse",         "cillum",
        "fugiat",      "nulla",        "pariatur",     "excepteur",
        "sint",        "occaecat",     "cupidatat",    "proident",
        "sunt",        "culpa",        "officia",      "deserunt",
        "mollit",      "laborum",      "morbi",        "cursus",
        "neque",       "ullamcorper",  "risus",        "venenatis",
        "vestibulum",  "faucibus",     "ultrices",     "posuere",
        "cubilia",     "curae",        "quisque",      "scelerisque",
        "eget",        "pharetra",     "mollis",       "odio",
        "felis",       "rutrum",       "massa",        "dignissim",
        "elementum",   "malesuada",    "condimentum",  "curabitur",
        "nec",         "vel",          "eros",         "lacus",
        "nibh",        "tellus",       "tortor",       "purus",
        "mauris",      "nunc",         "vitae",        "justo",
        "metus",       "sapien",       "lectus",       "arcu",
        "urna",        "ligula",       "augue",        "diam",
        "quam",        "libero",       "turpis",       "tincidunt",
        "porttitor",   "sollicitudin", "vehicula",     "viverra",
        "fringilla",   "lobortis",     "pellentesque", "suspendisse",
        "aenean",      "aliquam",      "phasellus",    "praesent",
        "donec",       "maecenas",     "vivamus",      "fusce",
        "nullam",      "etiam",        "cras",         "proin",
        "iaculis",     "hendrerit",    "luctus",       "interdum",
        "bibendum",    "dapibus",      "egestas",      "euismod",
        "facilisis",   "feugiat",      "imperdiet",    "lacinia",
        "laoreet",     "mattis",       "molestie",     "ornare",
        "placerat",    "pretium",      "pulvinar",     "rhoncus",
        "sagittis",    "sodales",      "tristique",    "ultricies",
        "vulputate",   "accumsan",     "aliquet",      "auctor",
        "blandit",     "congue",       "convallis",    "efficitur",
        "eleifend",    "finibus",      "habitasse",    "platea",
        "dictumst",    "volutpat",     "primis",       "semper",
        "gravida",     "leo",          "erat",         "sem",
        "dui",         "mi",           "ac",           "et",
    };
    return words;
}

} // namespace

// Walks the text once, cutting it into runs of ASCII letters and counting all runs and those in
// the list; the share is judged only at the end, unless the opening phrase settles it earlier.
bool IsFillerText(std::string_view text) {
    int words = 0, filler = 0;
    std::string previous;
    for (size_t i = 0; i < text.size();) {
        // Digits, punctuation and the bytes of letters beyond ASCII all separate words, so "don't"
        // counts as two, "don" and "t", which raises the total the filler words are measured
        // against.
        if (!IsAsciiLetter(text[i])) {
            ++i;
            continue;
        }
        std::string word;
        // The inner loop takes at least the letter just tested, so the outer loop always moves on.
        while (i < text.size() && IsAsciiLetter(text[i]))
            word += AsciiLower(text[i++]);
        // Compares neighbouring words after lowering, so "Lorem, IPSUM" matches whatever separates
        // the two, while "loremipsum" is a single word and does not. Returning here lets a text of
        // just these two words pass, although the test at the end asks for three.
        if (previous == "lorem" && word == "ipsum") return true;
        ++words;
        // Repeats count each time: "sed sed sed" gives three of three.
        if (FillerWords().count(word) != 0) ++filler;
        // Moved only after the lookup, as word may be left empty by it.
        previous = std::move(word);
    }
    // Whole numbers stand in for the fraction 3/5: three filler words of five give 15 >= 15 and
    // pass, three of six give 15 >= 18 and fail. The minimum of three keeps out short texts such
    // as "et al", and also a text without words, where 0 >= 0 would hold.
    return filler >= 3 && filler * 5 >= words * 3;
}

} // namespace orvane
