#pragma once

#include <string>

// Appends value exactly as printf's "%#.10g" writes it: ten significant
// digits, the decimal point always shown (0 as 0.000000000, 1e10 as
// 1.000000000e+10).
void appendGmlReal(std::string& out, double value);
