// Unified diffs of files with lines changed in place or added: hunks with their context and
// counts, changes close together in one hunk, CR LF ends left out, a last line without one.
#include "base/UnifiedDiff.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Twelve numbered edits, each "  object E<k>: TEdit", "    TabOrder = <k>", "  end".
std::string Form(const std::vector<std::pair<int, std::string>>& changes, const char* end,
                 const std::string& added = "") {
    std::string text = "object F: TForm" + std::string(end);
    for (int k = 0; k < 12; ++k) {
        std::string line = "    TabOrder = " + std::to_string(k);
        // When two changes name the same edit, the later one wins.
        for (const auto& [at, replaced] : changes)
            if (at == k) line = replaced;
        text += "  object E" + std::to_string(k) + ": TEdit" + end + line + end;
        // The added text goes in right after the TabOrder line of E5 and must bring its own line
        // end, since none is appended here.
        if (k == 5) text += added;
        text += "  end" + std::string(end);
    }
    // The last line has no line end, which is what calls for the "No newline" marker in a hunk
    // that reaches it.
    return text + "end";
}

} // namespace

TEST(UnifiedDiffTest, Hunks) {
    const std::string before = Form({}, "\r\n");
    const std::string after =
        Form({{0, "    TabOrder = 1"}, {1, "    TabOrder = 0"}, {11, "    TabOrder = 12"}}, "\r\n",
             "    Hint = 'x'\r\n");
    EXPECT_EQ(UnifiedDiff("Main.dfm", before, after), "--- a/Main.dfm\n+++ b/Main.dfm\n"
                                                      "@@ -1,9 +1,9 @@\n"
                                                      " object F: TForm\n"
                                                      "   object E0: TEdit\n"
                                                      "-    TabOrder = 0\n"
                                                      "+    TabOrder = 1\n"
                                                      "   end\n"
                                                      "   object E1: TEdit\n"
                                                      "-    TabOrder = 1\n"
                                                      "+    TabOrder = 0\n"
                                                      "   end\n"
                                                      "   object E2: TEdit\n"
                                                      "     TabOrder = 2\n"
                                                      "@@ -16,6 +16,7 @@\n"
                                                      "   end\n"
                                                      "   object E5: TEdit\n"
                                                      "     TabOrder = 5\n"
                                                      "+    Hint = 'x'\n"
                                                      "   end\n"
                                                      "   object E6: TEdit\n"
                                                      "     TabOrder = 6\n"
                                                      "@@ -33,6 +34,6 @@\n"
                                                      "     TabOrder = 10\n"
                                                      "   end\n"
                                                      "   object E11: TEdit\n"
                                                      "-    TabOrder = 11\n"
                                                      "+    TabOrder = 12\n"
                                                      "   end\n"
                                                      " end\n"
                                                      "\\ No newline at end of file\n");
    // Equal texts give an empty string, without even the two file name lines.
    EXPECT_EQ(UnifiedDiff("Main.dfm", before, before), "");
}

TEST(UnifiedDiffTest, ChangesCloseTogetherShareAHunk) {
    const std::string before = Form({}, "\n");
    const std::string after = Form({{2, "    TabOrder = 9"}, {4, "    TabOrder = 7"}}, "\n");
    EXPECT_EQ(UnifiedDiff("F.dfm", before, after), "--- a/F.dfm\n+++ b/F.dfm\n"
                                                   "@@ -6,13 +6,13 @@\n"
                                                   "     TabOrder = 1\n"
                                                   "   end\n"
                                                   "   object E2: TEdit\n"
                                                   "-    TabOrder = 2\n"
                                                   "+    TabOrder = 9\n"
                                                   "   end\n"
                                                   "   object E3: TEdit\n"
                                                   "     TabOrder = 3\n"
                                                   "   end\n"
                                                   "   object E4: TEdit\n"
                                                   "-    TabOrder = 4\n"
                                                   "+    TabOrder = 7\n"
                                                   "   end\n"
                                                   "   object E5: TEdit\n"
                                                   "     TabOrder = 5\n");
}
