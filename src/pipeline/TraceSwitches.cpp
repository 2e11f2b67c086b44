#include "TraceSwitches.h"

#ifndef GRIDWEAVER_TRACE
#define GRIDWEAVER_TRACE 0
#endif

const bool outputDebug = GRIDWEAVER_TRACE != 0;
const bool outputTime = GRIDWEAVER_TRACE != 0;
