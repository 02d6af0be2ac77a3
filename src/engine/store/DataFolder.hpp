#pragma once
// The user's data folder, where the settings store and other per-user files live:
// --data DIR, else OUTPOST_DATA, else $XDG_DATA_HOME/outpost, else ~/.local/share/outpost.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Result.hpp"

namespace outpost::engine {

// Reads an environment variable; an empty value counts as unset. Tests pass their own.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvironmentLookup processEnvironment();

// The home folder: $HOME, else the password database's entry, else nothing.
std::optional<std::filesystem::path> homeFolder(const EnvironmentLookup& env);

class DataFolder {
public:
    static constexpr std::string_view kSettingsFileName = "settings.sqlite3";

    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

    // explicitDir is the --data value, if one was given.
    static DataFolder resolve(const std::optional<std::filesystem::path>& explicitDir,
                              const EnvironmentLookup& env = processEnvironment());

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path settingsFile() const { return path_ / kSettingsFileName; }

    // Fails, saying why, when something other than a folder stands at its path, so nothing can
    // be read from it; a folder, or nothing there yet, is usable.
    Result<> usable() const;

    // Creates the folder if needed; logs an error and answers false when it cannot.
    bool ensureExists(Log& log) const;

private:
    std::filesystem::path path_;
};

}  // namespace outpost::engine
