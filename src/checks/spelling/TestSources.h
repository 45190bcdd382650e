// Recognition of test sources, whose string literals are test data (made-up names, fragments
// of inputs) rather than text a user reads.
#pragma once

#include <string_view>

namespace orvane {

// True when the file's name or one of the two folders above it holds the word "test", "tests",
// "testing" or "unittest" as a piece of its own (tests/, foo_test.cc, FooTest.cpp,
// test-main.cc), not inside another word (latest.cpp, contest.h).
bool IsTestSource(std::string_view Path);

} // namespace orvane
