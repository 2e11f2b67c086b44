// Prints how many seconds one unit of the stage timer lasts on this machine:
// the timer counts processor ticks at a fixed assumed rate, so its units are
// milliseconds only on a counter of exactly that rate.
#include "StopWatch.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main() {
    using Clock = std::chrono::steady_clock;
    const auto wallStart = Clock::now();
    const uint64_t tickStart = StopWatch::getCurrentTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const uint64_t tickEnd = StopWatch::getCurrentTime();
    const double seconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    // Ticks of a thousand seconds, so that the whole units keep six digits.
    const double ticksPer1000Seconds = 1000.0 * static_cast<double>(tickEnd - tickStart) / seconds;
    const uint32_t unitsPer1000Seconds = StopWatch::convert(ticksPer1000Seconds);
    if (unitsPer1000Seconds == 0) {
        std::fprintf(stderr, "stopwatch_rate: the stage timer does not advance\n");
        return 1;
    }
    std::printf("%.9g\n", 1000.0 / unitsPer1000Seconds);
    return 0;
}
