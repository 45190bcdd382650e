// Placeholder filler: the lorem ipsum passages and their fragments, and prose that merely holds
// a word or two of them.
#include "checks/spelling/FillerText.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(FillerTextTest, FillerAndProse) {
    const std::pair<const char*, bool> cases[] = {
        {"Lorem ipsum dolor sit amet,", true},
        {"LOREM  IPSUM", true},
        {"consectetur adipiscing elit.", true},
        {"Morbi cursus neque ullamcorper risus, et venenatis felis.", true},
        {"Sed is a stream editor", false},
        {"Magna Carta", false},
        {"Quis custodiet: the guards are sed, awk and grep", false},
        {"Lorem", false},
        {"", false},
    };
    for (const auto& [text, filler] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsFillerText(text), filler);
    }
}
