#include "GmlTokenizer.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The white-space characters of the POSIX locale, line feed aside, which
// never occurs inside a line.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

const char* const malformedNumber = "malformed number";

} // namespace

GmlTokenizer::GmlTokenizer(std::string_view input) : input(input) {}

GmlToken GmlTokenizer::next() {
    for (;;) {
        skipBlanks();
        if (pos < lineEnd) {
            break;
        }
        if (!enterNextLine()) {
            GmlToken end = token(GmlTokenKind::End);
            end.line = line > 0 ? line : 1;
            return end;
        }
    }
    const char c = input[pos];
    if (c == '"') {
        return readString();
    }
    if (isLetter(c)) {
        return readKey();
    }
    if (c == '[' || c == ']') {
        skipRestOfToken();
        return token(c == '[' ? GmlTokenKind::ListBegin : GmlTokenKind::ListEnd);
    }
    if (c == '-' || isDigit(c)) {
        return readNumber();
    }
    return error("unknown symbol");
}

bool GmlTokenizer::enterNextLine() {
    while (nextLineStart < input.size()) {
        pos = nextLineStart;
        if (line < INT_MAX) {
            ++line;
        }
        findLineEnd();
        nextLineStart = lineEnd + 1;
        if (!lineIsSkipped()) {
            return true;
        }
    }
    pos = lineEnd;
    return false;
}

void GmlTokenizer::findLineEnd() {
    const std::size_t end = input.find('\n', pos);
    lineEnd = end == std::string_view::npos ? input.size() : end;
}

bool GmlTokenizer::lineIsSkipped() const {
    std::size_t p = pos;
    while (p < lineEnd && isBlank(input[p])) {
        ++p;
    }
    return p == lineEnd || input[p] == '#';
}

void GmlTokenizer::skipBlanks() {
    while (pos < lineEnd && isBlank(input[pos])) {
        ++pos;
    }
}

void GmlTokenizer::skipRestOfToken() {
    while (pos < lineEnd && !isBlank(input[pos])) {
        ++pos;
    }
}

GmlToken GmlTokenizer::token(GmlTokenKind kind) const {
    GmlToken result;
    result.kind = kind;
    result.line = line;
    return result;
}

GmlToken GmlTokenizer::error(const char* message) const {
    GmlToken result = token(GmlTokenKind::Error);
    result.text = message;
    return result;
}

GmlToken GmlTokenizer::readKey() {
    const std::size_t start = pos;
    skipRestOfToken();
    GmlToken result = token(GmlTokenKind::Key);
    result.text = input.substr(start, pos - start);
    return result;
}

// A number is a real when a point follows its leading digits and an integer
// when the token ends right after them; anything else is malformed.
GmlToken GmlTokenizer::readNumber() {
    const std::size_t start = pos;
    std::size_t afterDigits = start + 1;
    while (afterDigits < lineEnd && isDigit(input[afterDigits])) {
        ++afterDigits;
    }
    skipRestOfToken();
    const std::string_view number = input.substr(start, pos - start);
    const std::size_t digitsEnd = afterDigits - start;
    if (digitsEnd < number.size() && number[digitsEnd] == '.') {
        return readReal(number);
    }
    if (digitsEnd == number.size()) {
        return readInteger(number);
    }
    return error(malformedNumber);
}

GmlToken GmlTokenizer::readInteger(std::string_view number) const {
    const bool negative = number[0] == '-';
    const std::string_view digits = number.substr(negative ? 1 : 0);
    if (digits.empty()) {
        return error(malformedNumber);
    }
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (char digit : digits) {
        value = value * 10 + (digit - '0');
        if (value > limit) {
            return error(malformedNumber);
        }
    }
    GmlToken result = token(GmlTokenKind::Integer);
    result.integer = static_cast<int>(negative ? -value : value);
    return result;
}

// Converted like strtod from the token's start; what follows the converted
// part is ignored. A token without a number or with a value beyond the
// doubles is malformed, so every real read is finite.
GmlToken GmlTokenizer::readReal(std::string_view number) {
    double value = 0.0;
    const std::from_chars_result converted =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (converted.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero or a subnormal, as strtod gives it.
        numberBuffer.assign(number);
        value = std::strtod(numberBuffer.c_str(), nullptr);
    } else if (converted.ec != std::errc()) {
        return error(malformedNumber);
    }
    if (!std::isfinite(value)) {
        return error(malformedNumber);
    }
    GmlToken result = token(GmlTokenKind::Real);
    result.real = value;
    return result;
}

GmlToken GmlTokenizer::readString() {
    ++pos;
    const std::size_t start = pos;
    const std::size_t special = input.substr(start, lineEnd - start).find_first_of("\"\\");
    if (special != std::string_view::npos && input[start + special] == '"') {
        GmlToken result = token(GmlTokenKind::String);
        result.text = input.substr(start, special);
        pos = start + special + 1;
        return result;
    }
    return readEscapedString();
}

// A string with escapes or running over line ends: \" and \\ stand for the
// second character, a backslash before anything else stays; a backslash at a
// line end is dropped, and the line end itself is no part of the string. An
// input ending inside the string ends it.
GmlToken GmlTokenizer::readEscapedString() {
    GmlToken result = token(GmlTokenKind::String);
    stringBuffer.clear();
    for (;;) {
        if (pos == lineEnd) {
            if (!enterNextLine()) {
                break;
            }
            continue;
        }
        const std::string_view rest = input.substr(pos, lineEnd - pos);
        const std::size_t special = rest.find_first_of("\"\\");
        if (special == std::string_view::npos) {
            stringBuffer.append(rest);
            pos = lineEnd;
            continue;
        }
        stringBuffer.append(rest.substr(0, special));
        pos += special;
        if (input[pos] == '"') {
            ++pos;
            break;
        }
        if (pos + 1 == lineEnd) {
            ++pos;
            continue;
        }
        const char escaped = input[pos + 1];
        if (escaped != '"' && escaped != '\\') {
            stringBuffer.push_back('\\');
        }
        stringBuffer.push_back(escaped);
        pos += 2;
    }
    result.text = stringBuffer;
    return result;
}
