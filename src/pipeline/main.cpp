#include "CommandLine.h"

#include <csignal>
#include <iostream>

int main(int argc, char* argv[]) {
    // A closed pipe must show as a failed write, not end the process silently.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return runGridweaver(arguments, std::cin, std::cout, std::cerr);
}
