#pragma once

#include <cstdint>

// Times the pipeline's stages on the processor's time-stamp counter. A
// duration is the tick difference divided by a fixed rate, in whole units
// (milliseconds for a counter at 2.796188336 GHz).
class StopWatch {
public:
    StopWatch() : running(false) {}

    void start();
    void end();
    uint32_t getDuration();
    uint32_t getRunTime();
    bool isRunning() { return running; }

    static uint64_t getCurrentTime();
    static uint32_t convert(double ticks);

private:
    uint64_t startTime;
    uint64_t endTime;
    bool running;
};
