#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Exit statuses of the program.
enum ExitStatus : int {
    exitDrawn = 0,          // the drawing was written
    exitWrongArguments = 1, // not exactly eight arguments
    exitUnreadableInput = 2,
    exitFailed = 3 // the drawing could not be made or not be written
};

// Converts an argument as atoi does (leading blanks, an optional sign, the
// leading digits; no digits give 0), saturating at the int bounds.
int convertArgument(const std::string& text);

// The whole program behind main: takes the eight arguments (without the
// program name), reads the graph from in, draws it and writes it to out;
// messages go to err. Returns the exit status.
int runGridweaver(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                  std::ostream& err);
