/*
 * Measures time spans as differences of a raw tick counter, scaled to whole units. Call start()
 * before getRunTime(), and both start() and end() before getDuration(), because the constructor
 * leaves the two times unset.
 */
#include "StopWatch.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#else
#include <chrono>
#endif

namespace {

const double ticksPerUnit = 2796188.336;

uint64_t getticks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

// Converting before subtracting makes a later t0 give a negative result instead of an unsigned
// wrap-around.
double elapsed(uint64_t t1, uint64_t t0) {
    return static_cast<double>(t1) - static_cast<double>(t0);
}

} // namespace

void StopWatch::start() {
    startTime = getCurrentTime();
    running = true;
}

void StopWatch::end() {
    endTime = getCurrentTime();
    running = false;
}

uint32_t StopWatch::getDuration() {
    return convert(elapsed(endTime, startTime));
}

uint32_t StopWatch::getRunTime() {
    const uint64_t start = startTime;
    return convert(elapsed(getCurrentTime(), start));
}

uint64_t StopWatch::getCurrentTime() {
    return getticks();
}

uint32_t StopWatch::convert(double ticks) {
    // A counter read backwards (another core, a reset) gives no time at all.
    if (!(ticks > 0.0)) {
        return 0;
    }
    // Fractions are cut off: 7000000 ticks give 2.503 and so 2. The cap keeps the cast within
    // uint32_t's range.
    const double units = ticks / ticksPerUnit;
    return units >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(units);
}
