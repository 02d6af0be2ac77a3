#include "engine/store/AtomicFile.hpp"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace outpost::engine {

namespace {

namespace fs = std::filesystem;

// The failure, with what errno says.
Failure failWithErrno(const std::string& what) { return fail(what + " (" + std::strerror(errno) + ")"); }

constexpr std::string_view kTemporary = ".tmp-";

// Opens a fresh file with a name no one else holds, beside the target: "." + its name + ".tmp-"
// + the process id + "-" + a number.
int createTemporary(const fs::path& target, fs::path& temporary) {
    auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned long long attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / ("." + target.filename().string() + std::string(kTemporary) +
                                            std::to_string(getpid()) + "-" + std::to_string(stamp + attempt));
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The process that made the temporary of a file named *.suffix, or nullopt for any other name.
std::optional<pid_t> makerOf(const std::string& name, std::string_view suffix) {
    const std::size_t mark = name.rfind(kTemporary);
    if (name.empty() || name.front() != '.' || mark == std::string::npos) return std::nullopt;
    const std::string_view target = std::string_view(name).substr(1, mark - 1);
    if (target.size() <= suffix.size() || target.substr(target.size() - suffix.size()) != suffix ||
        target[target.size() - suffix.size() - 1] != '.') {
        return std::nullopt;
    }
    const char* first = name.data() + mark + kTemporary.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto [dash, ec] = std::from_chars(first, last, pid);
    unsigned long long stamp = 0;
    if (ec != std::errc{} || dash == last || *dash != '-') return std::nullopt;
    const auto [end, stampEc] = std::from_chars(dash + 1, last, stamp);
    if (stampEc != std::errc{} || end != last) return std::nullopt;
    return pid;
}

}  // namespace

void AtomicFile::removeAbandoned(const fs::path& folder, std::string_view suffix) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::optional<pid_t> maker = makerOf(entry.path().filename().string(), suffix);
        if (!maker) continue;
        const bool gone = *maker == getpid() || (::kill(*maker, 0) != 0 && errno == ESRCH);
        if (gone) fs::remove(entry.path(), ec);
    }
}

Result<> AtomicFile::replace(const fs::path& target, std::string_view content) {
    if (target.filename().empty()) {
        errno = EINVAL;
        return failWithErrno("no file name in " + target.string());
    }
    fs::path temporary;
    int fd = createTemporary(target, temporary);
    if (fd < 0) return failWithErrno("could not create a temporary file beside " + target.string());

    auto abandon = [&](const std::string& what) {
        int saved = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        return failWithErrno(what);
    };
    if (!writeAll(fd, content)) return abandon("could not write " + temporary.string());
    if (::fsync(fd) != 0) return abandon("could not flush " + temporary.string());
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("could not close " + temporary.string());
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return abandon("could not rename " + temporary.string() + " over " + target.string());
    }

    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return failWithErrno("replaced " + target.string() + " but could not open its folder to flush it");
    // Some file systems cannot flush a folder (EINVAL); the rename is as durable as they allow.
    bool synced = ::fsync(dir) == 0 || errno == EINVAL;
    int saved = errno;
    ::close(dir);
    errno = saved;
    if (!synced) return failWithErrno("replaced " + target.string() + " but could not flush its folder");
    return {};
}

}  // namespace outpost::engine
