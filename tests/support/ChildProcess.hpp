#pragma once
// Runs a program as a player would, in a child process: its standard output, standard error
// and exit status, with files in a scratch folder standing in for the terminal.

#include <filesystem>
#include <string>
#include <vector>

namespace outpost::testing {

struct ProcessOutcome {
    // The exit status, or -1 when the program did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

ProcessOutcome runProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                          const std::string& input = "");

}  // namespace outpost::testing
