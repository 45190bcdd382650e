// Unknown-word findings of the same text in many files are reported once.
#include "checks/spelling/RepeatedText.h"

#include "checks/spelling/SpellCheck.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace orvane;

namespace {

// The word is held apart from the text because the two are compared differently: "Defi" and "defi"
// in the same text count as one finding, but the same word in another text does not.
struct TPlace {
    const char* file;
    int line;
    const char* word;
    const char* text;
};

// The findings left, as "file:line word".
std::vector<std::string> Collapsed(const std::vector<TPlace>& places, std::string* firstDetails) {
    TFindingList findings;
    for (const TPlace& place : places) {
        TFinding& finding = findings.Add(RuleUnknownWord, place.file, place.line, "comment",
                                         std::string("Unknown word \"") + place.word + "\"");
        finding.Word = place.word;
        // The text reaches the collapse only through Details; the message and Word carry just the
        // word.
        finding.Details = std::string("Text: ") + place.text;
    }
    // Changes the list in place, so the loop below sees only the findings that are left.
    CollapseRepeatedText(findings);
    std::vector<std::string> kept;
    for (int i = 0; i < findings.Count(); ++i)
        kept.push_back(findings[i].FileName + ":" + std::to_string(findings[i].Line) + " " +
                       findings[i].Word);
    // Details of the first finding are handed out on request; the count check keeps index 0 valid
    // when the list is empty.
    if (firstDetails && findings.Count() > 0) *firstDetails = findings[0].Details;
    return kept;
}

} // namespace

TEST(RepeatedTextTest, SameTextInThreeFilesReportedOnce) {
    const char* generated = "inline decl + defi";
    struct Case {
        const char* name;
        std::vector<TPlace> places;
        std::vector<std::string> kept;
    };
    // What counts is the number of different files, not of findings: three files collapse to one,
    // two files stay as they are, and three hits in one file stay too. The finding kept is the one
    // whose file name sorts first, so "b.h" wins over "c.h" and both "lib" paths although it was
    // added last.
    const Case cases[] = {
        {"generated line in three files",
         {{"a.h", 20, "defi", generated},
          {"b.h", 20, "defi", generated},
          {"c.h", 20, "Defi", generated}},
         {"a.h:20 defi"}},
        {"two files are no boilerplate",
         {{"a.h", 3, "occurances", "multiple occurances"},
          {"b.h", 9, "occurances", "multiple occurances"}},
         {"a.h:3 occurances", "b.h:9 occurances"}},
        {"one file repeating a line",
         {{"a.h", 1, "subrountine", "Calls a subrountine"},
          {"a.h", 7, "subrountine", "Calls a subrountine"},
          {"a.h", 9, "subrountine", "Calls a subrountine"}},
         {"a.h:1 subrountine", "a.h:7 subrountine", "a.h:9 subrountine"}},
        {"the same word in other texts stays",
         {{"a.h", 1, "wich", "the wich one"},
          {"b.h", 1, "wich", "the wich one"},
          {"c.h", 1, "wich", "the wich one"},
          {"d.h", 5, "wich", "wich is it"}},
         {"a.h:1 wich", "d.h:5 wich"}},
        {"kept in the file first by name, whatever order the folders were listed in",
         {{"c.h", 4, "defi", generated},
          {"lib\\b.h", 2, "defi", generated},
          {"lib/a.h", 3, "defi", generated},
          {"b.h", 1, "defi", generated}},
         {"b.h:1 defi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Collapsed(c.places, nullptr), c.kept);
    }
    std::string details;
    // The places are listed with c.h first on purpose. The finding in a.h is kept, which leaves
    // two other files, and the note names b.h because it sorts before c.h.
    Collapsed({{"c.h", 20, "defi", generated},
               {"a.h", 20, "defi", generated},
               {"b.h", 20, "defi", generated}},
              &details);
    EXPECT_EQ(details,
              "Text: inline decl + defi\nThe same text stands in 2 more files, first in b.h");
}
