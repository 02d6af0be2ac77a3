#pragma once
// A folder of its own under the system's temporary folder, for a run whose files no one keeps
// (a replay's data folder); it goes, with all it holds, when the object does.

#include <filesystem>
#include <string_view>

namespace outpost::apps {

class TemporaryFolder {
public:
    // A new, empty folder whose name begins with prefix; an empty path when none could be made.
    explicit TemporaryFolder(std::string_view prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace outpost::apps
