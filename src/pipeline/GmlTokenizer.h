#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class GmlTokenKind { Key, Integer, Real, String, ListBegin, ListEnd, End, Error };

// One token of a GML text. text is the key, the string's contents or the
// error text; it stays valid until the next token is read.
struct GmlToken {
    GmlTokenKind kind = GmlTokenKind::End;
    int line = 0;
    std::string_view text;
    int integer = 0;
    double real = 0.0;
};

// Splits a GML text into tokens, line by line: lines holding only blanks or
// starting (after blanks) with '#' are skipped, also inside strings. Lines may
// be of any length. Reals must be finite and integers lie in the int range.
class GmlTokenizer {
public:
    explicit GmlTokenizer(std::string_view input);

    GmlToken next();

    // The number of the line read last: after the end token, the number of
    // the input's last line (0 for an empty input).
    int lastLine() const { return line; }

private:
    bool enterNextLine();
    void findLineEnd();
    bool lineIsSkipped() const;
    void skipBlanks();
    void skipRestOfToken();

    GmlToken token(GmlTokenKind kind) const;
    GmlToken error(const char* message) const;
    GmlToken readKey();
    GmlToken readNumber();
    GmlToken readInteger(std::string_view number) const;
    GmlToken readReal(std::string_view number);
    GmlToken readString();
    GmlToken readEscapedString();

    std::string_view input;
    std::size_t pos = 0;
    std::size_t lineEnd = 0;
    int line = 0;
    std::size_t nextLineStart = 0;
    std::string stringBuffer;
    std::string numberBuffer;
};
