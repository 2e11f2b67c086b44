#pragma once

#include <string>

// Why an input could not be read: one of the dialect's error texts ("malformed
// number", "key expected", "source or target id out of range", ...) and the
// input line (from 1) where it was found.
struct GmlError {
    std::string message;
    int line = 0;
};
