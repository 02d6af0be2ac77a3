#pragma once
// Runs a program as a player would, in a child process: its standard output, standard error
// and exit status, with files in a scratch folder standing in for the terminal.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

namespace outpost::testing {

struct ProcessOutcome {
    // The exit status, or -1 when the program did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

ProcessOutcome runProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                          const std::string& input = "");

// A program running in the background, its output in the scratch folder, so that it can be
// interrupted. It is killed, if still running, when the object goes.
class BackgroundProcess {
public:
    BackgroundProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    // What it has written to standard error so far.
    [[nodiscard]] std::string errSoFar() const;
    // Sends it the signal, waits for its end and answers its outcome (status -1 when the signal ended it).
    ProcessOutcome stop(int signal);

private:
    pid_t pid_;
    std::filesystem::path scratch_;
};

// Every file below a folder, by its path inside it, with its bytes.
std::map<std::string, std::string> filesBelow(const std::filesystem::path& folder);

}  // namespace outpost::testing
