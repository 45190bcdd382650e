// A processor-time clock that reads the system rarely, and the clock() that libhunspell calls.
#include "cli/ProcessClock.h"

#include <time.h>

namespace orvane {

namespace {

constexpr unsigned ReadInterval = 64;

} // namespace

std::clock_t CoarseProcessClock() {
    thread_local unsigned calls = 0;
    thread_local std::clock_t last = 0;
    if (calls++ % ReadInterval == 0) {
        // As the C library computes it.
        timespec now{};
        last = clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) == 0
                   ? static_cast<std::clock_t>(now.tv_sec) * CLOCKS_PER_SEC +
                         now.tv_nsec / (1000000000 / CLOCKS_PER_SEC)
                   : static_cast<std::clock_t>(-1);
    }
    return last;
}

} // namespace orvane

// Replaces the C library's clock() in the program: orvane-cli is linked with this symbol
// exported, so a library opened later (libhunspell) binds to it.
extern "C" std::clock_t clock() noexcept {
    return orvane::CoarseProcessClock();
}
