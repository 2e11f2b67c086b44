#pragma once

// Consistency checks between stages. They are tested in every build type; a
// failed one writes the standard assertion report (program, file, line,
// function, condition) to standard error and aborts the process.
//
//   GRIDWEAVER_ASSERT(&a == &b, "function", "./ColumnBasedLayouter/Name", 48);
//
// The file and line name the check as the report shows it, independent of
// where the source file happens to stand.
#define GRIDWEAVER_ASSERT(condition, function, file, line)                                         \
    ((condition) ? static_cast<void>(0) : gridweaverAssertFail(#condition, function, file, line))

[[noreturn]] void gridweaverAssertFail(const char* condition, const char* function,
                                       const char* file, int line);
