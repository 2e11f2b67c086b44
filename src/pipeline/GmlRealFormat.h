#pragma once

#include <string>

// Appends value exactly as printf's "%#.10g" writes it: ten significant
// digits, the decimal point always shown (0 as 0.000000000, 1e10 as
// 1.000000000e+10). The one exception are the largest doubles, which printf
// rounds up beyond the range of doubles: they are written as 1.797693134e+308
// (with their sign), so that every finite value written reads back.
void appendGmlReal(std::string& out, double value);
