// The processor-time clock of orvane-cli, which also stands in for the C library's clock():
// libhunspell reads the clock at the start of every compound check, that is for nearly every
// word it does not know, to cut a runaway check short. On Linux each reading is a system call,
// and a large tree asks hundreds of thousands of such words (the one-edit tests of unknown
// words): the readings cost about a quarter of a spelling run. Read every 64th call instead,
// the clock lags a few microseconds behind a time limit of 50 ms, and answers stay the same.
#pragma once

#include <ctime>

namespace orvane {

// The process's processor time in clock() units, read from the system on the first call and
// then once every 64 calls (per thread); in between, the last reading. Never decreases;
// (clock_t)-1 when the system cannot tell, like clock().
std::clock_t CoarseProcessClock();

} // namespace orvane
