// The processor-time clock read every 64th call: it never goes back and keeps up with the
// time spent, so libhunspell's time limit still works.
#include "cli/ProcessClock.h"

#include <gtest/gtest.h>
#include <time.h>

using namespace orvane;

namespace {

// The process's processor time in clock() units, read from the system now.
std::clock_t ProcessTimeNow() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::clock_t>(now.tv_sec) * CLOCKS_PER_SEC +
           now.tv_nsec / (1000000000 / CLOCKS_PER_SEC);
}

} // namespace

TEST(ProcessClockTest, NeverGoesBackAndCatchesUp) {
    std::clock_t last = CoarseProcessClock();
    // Work the processor for 20 ms, asking the clock all along.
    const std::clock_t start = ProcessTimeNow();
    volatile unsigned sink = 0;
    while (ProcessTimeNow() - start < CLOCKS_PER_SEC / 50) {
        for (unsigned i = 0; i < 1000; ++i)
            sink = sink + i;
        const std::clock_t now = CoarseProcessClock();
        ASSERT_GE(now, last);
        last = now;
    }
    // Within one reading interval the clock shows the time spent.
    for (int i = 0; i < 64; ++i)
        last = CoarseProcessClock();
    EXPECT_GE(last, start + CLOCKS_PER_SEC / 50);
    EXPECT_LE(last, ProcessTimeNow());
}
