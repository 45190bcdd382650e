// Interned texts: one stored copy per distinct text, which outlives the text it was made from.
#include "base/SharedText.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane {
namespace {

// Checks that equal texts are stored once and that a stored text never changes under its holders.
// Sharing is seen by comparing the addresses that str() returns; appending must therefore give the
// object another text instead of editing the shared one.
TEST(SharedTextTest, EqualTextsShareOneCopyThatOutlivesTheirSource) {
    TSharedText first;
    {
        std::string source = "Text: the same header in every file";
        first = source;
        source.assign(source.size(), 'x'); // the interned copy is not the source
    }
    // Made after source was overwritten and destroyed, so the shared copy can only be found by its
    // content.
    const TSharedText second(std::string_view("Text: the same header in every file"));
    EXPECT_EQ(first.str(), "Text: the same header in every file");
    EXPECT_EQ(&first.str(), &second.str());
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == TSharedText("Text: another header"));
}

TEST(SharedTextTest, AppendingMakesANewTextAndLeavesCopies) {
    struct Case {
        const char* name;
        const char* start;
        const char* appended;
        const char* result;
    };
    const Case cases[] = {
        {"to a text", "Text: teh end", "\nRead as Windows-1250.",
         "Text: teh end\nRead as Windows-1250."},
        {"to the empty text", "", "Read as Windows-1250.", "Read as Windows-1250."},
        {"nothing", "Text: teh end", "", "Text: teh end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSharedText text(c.start);
        // The copy may share its text with the original; an append in place would show up here.
        const TSharedText copy = text;
        text += c.appended;
        EXPECT_EQ(text.str(), c.result);
        EXPECT_EQ(copy.str(), c.start);
        // Appending to the empty text must also end its being empty.
        EXPECT_EQ(text.empty(), std::string(c.result).empty());
    }
}

} // namespace
} // namespace orvane
