/*
 * Starts programs with fork and execv, using three files in the scratch folder as their standard
 * streams, and reads the output files back after waitpid. runProcess does this in one call, while
 * BackgroundProcess holds the process id between its constructor and stop(). Both write the input
 * file before forking, because the child only opens it for reading. Programs running at the same
 * time need separate scratch folders, or they would share these files.
 */
#include "support/ChildProcess.hpp"

#include <csignal>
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
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    // Reached only when execv fails. _exit leaves without flushing stdio buffers or running exit
    // handlers that the child inherited from the test program.
    _exit(127);
}

}  // namespace

ProcessOutcome runProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                          const std::string& input) {
    std::ofstream(scratch / "stdin") << input;
    const pid_t child = fork();
    if (child == 0) runChild(argv, scratch);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(scratch / "stdout"), slurp(scratch / "stderr")};
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const std::filesystem::path& scratch)
    : pid_(-1), scratch_(scratch) {
    std::ofstream(scratch / "stdin");
    pid_ = fork();
    if (pid_ == 0) runChild(argv, scratch);
}

BackgroundProcess::~BackgroundProcess() {
    // After stop() the id is -1, and kill(-1) would signal every process the user may signal,
    // hence the check.
    if (pid_ > 0) static_cast<void>(stop(SIGKILL));
}

std::string BackgroundProcess::errSoFar() const { return slurp(scratch_ / "stderr"); }

ProcessOutcome BackgroundProcess::stop(int signal) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(scratch_ / "stdout"), slurp(scratch_ / "stderr")};
}

std::map<std::string, std::string> filesBelow(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = slurp(entry.path());
    }
    return files;
}

}  // namespace outpost::testing
