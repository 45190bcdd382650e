// Recognition of test sources by the words of their path.
#include "checks/spelling/TestSources.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(TestSourcesTest, ByWordsOfThePath) {
    struct Case {
        const char* path;
        bool want;
    };
    const Case cases[] = {
        {"/p/src/foo_test.cc", true},
        {"/p/src/FooTest.cpp", true},
        {"/p/tests/a.cpp", true},
        {"C:\\p\\UnitTests\\a.cpp", true},
        {"/p/test-main.cc", true},
        {"/p/src/latest.cpp", false},
        {"/p/src/contest.h", false},
        {"/p/src/Testament.h", false},
        {"/tests/p/src/app/main.cpp", false}, // above the file's two folders
        {"/p/src/main.cpp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsTestSource(c.path), c.want);
    }
}
