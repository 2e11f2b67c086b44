#include "GmlRealFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

const int significantDigits = 10;
const double noExponentBelow = 1e10;
// The largest real of ten significant digits within the range of doubles.
// printf rounds the doubles above 1.7976931345e308 up to 1.797693135e+308,
// which no reader can take back as a double.
const double largestWritable = 1.797693134e308;

void appendWithPrintf(std::string& out, double value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%#.10g", value);
    out.append(buffer, static_cast<std::size_t>(length));
}

// A whole number below 1e10 has at most ten digits: they stand before the
// point, zeros fill up the ten after it.
void appendWholeNumber(std::string& out, double magnitude) {
    char buffer[32];
    const std::to_chars_result converted =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned long long>(magnitude));
    const std::size_t length = static_cast<std::size_t>(converted.ptr - buffer);
    out.append(buffer, length);
    out.push_back('.');
    out.append(significantDigits - length, '0');
}

// Rounds to ten significant digits; "%#.10g" shows them in fixed form when
// the exponent lies in [-4, 10) and in scientific form otherwise. A value
// that rounds up to a power of ten goes through printf itself, whose layout
// of such carries is its own.
void appendRounded(std::string& out, double value) {
    char buffer[64];
    const std::to_chars_result converted =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                      std::chars_format::scientific, significantDigits - 1);
    *converted.ptr = '\0';
    // buffer holds "d.ddddddddde+XX"
    const std::string_view scientific(buffer, static_cast<std::size_t>(converted.ptr - buffer));
    char digitBuffer[significantDigits];
    digitBuffer[0] = buffer[0];
    scientific.copy(digitBuffer + 1, significantDigits - 1, 2);
    const std::string_view digits(digitBuffer, significantDigits);
    if (digits == "1000000000") {
        appendWithPrintf(out, value);
        return;
    }
    const int exponent = std::atoi(buffer + significantDigits + 2);
    if (std::signbit(value)) {
        out.push_back('-');
    }
    if (exponent < -4 || exponent >= significantDigits) {
        out.append(scientific);
    } else if (exponent >= 0) {
        out.append(digits.substr(0, exponent + 1));
        out.push_back('.');
        out.append(digits.substr(exponent + 1));
    } else {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    }
}

} // namespace

void appendGmlReal(std::string& out, double value) {
    if (!std::isfinite(value)) {
        appendWithPrintf(out, value);
        return;
    }
    if (std::fabs(value) > largestWritable) {
        value = std::copysign(largestWritable, value);
    }
    const double magnitude = std::fabs(value);
    if (magnitude < noExponentBelow && magnitude == std::floor(magnitude)) {
        if (std::signbit(value)) {
            out.push_back('-');
        }
        appendWholeNumber(out, magnitude);
        return;
    }
    appendRounded(out, value);
}
