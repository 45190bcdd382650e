// Reading, writing and consuming baselines.
#include "cli/Baseline.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Checks a baseline as a counted set of fingerprints: Add counts occurrences, ToText writes them
// sorted whatever the order of adding, and FromText reads that text back or throws EBaselineError.
// Consume takes one occurrence at a time from the counts that Add built up.
TEST(BaselineTest, WritesSortedCounts) {
    TBaseline baseline;
    baseline.Add("00000000000000ff");
    baseline.Add("0000000000000001");
    baseline.Add("00000000000000ff");
    EXPECT_EQ(baseline.ToText(), R"({
  "orvaneBaseline": 1,
  "fingerprints": [
    {
      "fingerprint": "0000000000000001",
      "count": 1
    },
    {
      "fingerprint": "00000000000000ff",
      "count": 2
    }
  ]
}
)");
    // Compares the counts rather than the text, so this proves that reading loses nothing that
    // writing put out.
    EXPECT_EQ(TBaseline::FromText(baseline.ToText()).Counts(), baseline.Counts());
}

TEST(BaselineTest, ConsumeUsesEachOccurrenceOnce) {
    TBaseline baseline;
    baseline.Add("00000000000000ff");
    baseline.Add("00000000000000ff");
    EXPECT_TRUE(baseline.Consume("00000000000000ff"));
    EXPECT_TRUE(baseline.Consume("00000000000000ff"));
    // Two occurrences were added and both are used up by now. A fingerprint never added gives the
    // same false.
    EXPECT_FALSE(baseline.Consume("00000000000000ff"));
    EXPECT_FALSE(baseline.Consume("0000000000000001"));
}

TEST(BaselineTest, DamagedTextsAreRejected) {
    struct Case {
        const char* name;
        const char* text;
        const char* want;
    };
    // Entry numbers in the messages start at 1, so the repeated fingerprint is reported at entry
    // 2, where the second listing stands.
    const Case cases[] = {
        {"empty", "", "not valid JSON: "},
        {"not an object", "[]", "not an Orvane baseline (no \"orvaneBaseline\" member)"},
        {"other version", R"({"orvaneBaseline": 2, "fingerprints": []})",
         "unsupported baseline version 2"},
        {"no list", R"({"orvaneBaseline": 1})", "\"fingerprints\" must be an array"},
        {"entry not object", R"({"orvaneBaseline": 1, "fingerprints": [3]})",
         "entry 1: not an object"},
        {"bad fingerprint",
         R"({"orvaneBaseline": 1, "fingerprints": [{"fingerprint": "XYZ", "count": 1}]})",
         "entry 1: \"fingerprint\" must be 16 lower-case hex digits"},
        {"zero count",
         R"({"orvaneBaseline": 1, "fingerprints": [{"fingerprint": "0000000000000001", "count": 0}]})",
         "entry 1: \"count\" must be a positive whole number"},
        {"listed twice",
         R"({"orvaneBaseline": 1, "fingerprints": [
             {"fingerprint": "0000000000000001", "count": 1},
             {"fingerprint": "0000000000000001", "count": 2}]})",
         "entry 2: fingerprint 0000000000000001 is listed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TBaseline::FromText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EBaselineError& e) {
            // Only the start is compared, because the JSON parser's own wording follows "not valid
            // JSON: " in the first case.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.want)) << e.what();
        }
    }
}

} // namespace
} // namespace orvane
