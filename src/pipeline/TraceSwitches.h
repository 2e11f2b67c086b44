#pragma once

// Switches of the build: the program is built with both off, the trace tests
// link the same code with both on. Nothing at run time changes them.
extern const bool outputDebug; // trace lines of every stage on standard output
extern const bool outputTime;  // one elapsed-time line per stage
