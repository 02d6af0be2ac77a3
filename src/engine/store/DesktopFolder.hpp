#pragma once
// The folder where the laboratory reads and writes its files. Laboratory names separate
// sub-folders with a backslash ("runs\Stat0.fit #0.5#" is runs/Stat0.fit #0.5#.csv) and
// never leave the folder: a name with "..", an absolute path or a drive letter is refused.
// An empty root means there is no desktop folder, and every name is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Result.hpp"
#include "engine/store/DataFolder.hpp"

namespace outpost::engine {

class DesktopFolder {
public:
    DesktopFolder(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(log) {}

    // --desktop DIR, else OUTPOST_DESKTOP, else the XDG desktop folder (XDG_DESKTOP_DIR or
    // user-dirs.dirs), else ~/Desktop if it exists, else the data folder.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& explicitDir,
                                         const DataFolder& data, const EnvironmentLookup& env = processEnvironment());

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    // The file a laboratory name stands for (".csv" appended), or nullopt with a logged
    // error when the name is refused.
    [[nodiscard]] std::optional<std::filesystem::path> pathFor(std::string_view labName) const;

    // A sub-folder's name as a user gives it (--folder): relative, with no ".." and nothing a
    // file system of the supported platforms cannot hold (NUL and control characters, <>:"|?*),
    // so every file below it stays in the desktop folder; else why not.
    static Result<> checkFolderName(std::string_view name);

    [[nodiscard]] bool exists(std::string_view labName) const;
    // The whole file, or nullopt when there is none (or it cannot be read: logged).
    [[nodiscard]] std::optional<std::string> read(std::string_view labName) const;
    // Creates missing sub-folders and replaces the file atomically. A failure is logged and
    // answered with the file and the system's reason, and leaves any old file as it was.
    Result<> write(std::string_view labName, std::string_view content) const;

private:
    [[nodiscard]] Result<std::filesystem::path> fileOf(std::string_view labName) const;
    [[nodiscard]] Result<> replace(std::string_view labName, std::string_view content) const;

    std::filesystem::path root_;
    Log& log_;
};

}  // namespace outpost::engine
