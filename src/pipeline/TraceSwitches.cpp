#include "TraceSwitches.h"

// GRIDWEAVER_TRACE turns both switches on; GRIDWEAVER_TIME, where given, sets
// the timing switch alone.
#ifndef GRIDWEAVER_TRACE
#define GRIDWEAVER_TRACE 0
#endif
#ifndef GRIDWEAVER_TIME
#define GRIDWEAVER_TIME GRIDWEAVER_TRACE
#endif

const bool outputDebug = GRIDWEAVER_TRACE != 0;
const bool outputTime = GRIDWEAVER_TIME != 0;
