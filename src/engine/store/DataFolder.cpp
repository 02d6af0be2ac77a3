#include "engine/store/DataFolder.hpp"

#include <cstdlib>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace outpost::engine {

EnvironmentLookup processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr || *value == '\0') return std::nullopt;
        return std::string(value);
    };
}

std::optional<std::filesystem::path> homeFolder(const EnvironmentLookup& env) {
    if (auto home = env("HOME")) return std::filesystem::path(*home);
    std::vector<char> buf(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return std::filesystem::path(found->pw_dir);
    }
    return std::nullopt;
}

DataFolder DataFolder::resolve(const std::optional<std::filesystem::path>& explicitDir, const EnvironmentLookup& env) {
    if (explicitDir && !explicitDir->empty()) return DataFolder(*explicitDir);
    if (auto dir = env("OUTPOST_DATA")) return DataFolder(*dir);
    if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return DataFolder(std::filesystem::path(*xdg) / "outpost");
    }
    if (auto home = homeFolder(env)) return DataFolder(*home / ".local" / "share" / "outpost");
    // No home at all (a bare service account): the working folder is the only choice left.
    return DataFolder(std::filesystem::path("outpost-data"));
}

Result<> DataFolder::usable() const {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (ec) return fail(ec.message());
    if (!std::filesystem::is_directory(status)) return fail("not a folder");
    return {};
}

bool DataFolder::ensureExists(Log& log) const {
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    if (!ec && std::filesystem::is_directory(path_, ec)) return true;
    log.error("data folder: could not create " + path_.string() + (ec ? " (" + ec.message() + ")" : std::string()));
    return false;
}

}  // namespace outpost::engine
