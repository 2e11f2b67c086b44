#pragma once

#include "TraceSwitches.h"

#include <iostream>

// The banner line that frames every stage title.
inline constexpr const char* traceBanner = " ============================== ";

// Writes one trace line (the parts in order, then a flushing line end) to
// standard output when tracing is built in. Nodes and edges print through
// OGDF's stream operators: a node as its index, an edge as "(s,t)".
template <typename... Parts> void trace(const Parts&... parts) {
    if (outputDebug) {
        (std::cout << ... << parts) << std::endl;
    }
}

// Writes a stage banner: the banner line, the title, the banner line and an
// empty line.
inline void traceStageBanner(const char* title) {
    trace(traceBanner);
    trace(title);
    trace(traceBanner);
    trace("");
}
