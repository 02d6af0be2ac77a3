/*
 * Runs a program to its end in a forked child whose standard streams are files in the scratch
 * folder. The parent writes the input, forks, waits, and only then reads both outputs back.
 */
#include "support/ChildProcess.hpp"

#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace outpost::testing {

namespace {

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void runChild(std::vector<std::string> argv, const std::filesystem::path& scratch) {
    dup2(open((scratch / "stdin").c_str(), O_RDONLY), 0);
    dup2(open((scratch / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    dup2(open((scratch / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    std::vector<char*> raw;
    for (std::string& arg : argv)
        raw.push_back(arg.data());
    // execv finds the end of the arguments by this null pointer.
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

}  // namespace

ProcessOutcome runProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                          const std::string& input) {
    // The temporary stream closes at the end of this statement, so the input is written out before
    // the fork.
    std::ofstream(scratch / "stdin") << input;
    const pid_t child = fork();
    if (child == 0) runChild(argv, scratch);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(scratch / "stdout"), slurp(scratch / "stderr")};
}

}  // namespace outpost::testing
