/*
 * Writes the report of a failed check to standard error, flushes it so that abort cannot lose it,
 * and ends the process.
 */
#include "Assertion.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

void gridweaverAssertFail(const char* condition, const char* function, const char* file,
                          int line) {
    std::fprintf(stderr, "%s: %s:%d: %s: Assertion `%s' failed.\n",
                 program_invocation_short_name, file, line, function, condition);
    std::fflush(stderr);
    std::abort();
}
