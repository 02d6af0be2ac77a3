#include "engine/store/DesktopFolder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/store/AtomicFile.hpp"

namespace outpost::engine {

namespace {

namespace fs = std::filesystem;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// XDG_DESKTOP_DIR from a user-dirs.dirs file: "$HOME/relative" or an absolute path.
// A desktop set to the home folder itself means the user has none.
std::optional<fs::path> desktopFromUserDirs(const fs::path& file, const fs::path& home) {
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view kPrefix = "XDG_DESKTOP_DIR=";
    while (std::getline(in, line)) {
        std::string_view text = trim(line);
        if (text.substr(0, kPrefix.size()) != kPrefix) continue;
        text.remove_prefix(kPrefix.size());
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        constexpr std::string_view kHome = "$HOME";
        if (text.substr(0, kHome.size()) == kHome) {
            std::string_view rest = text.substr(kHome.size());
            while (!rest.empty() && rest.front() == '/')
                rest.remove_prefix(1);
            if (rest.empty()) return std::nullopt;
            return home / rest;
        }
        if (!text.empty() && text.front() == '/' && fs::path(text) != home) return fs::path(text);
        return std::nullopt;
    }
    return std::nullopt;
}

bool isDriveLetter(std::string_view part) {
    return part.size() >= 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

// The parts of a name between its separators (either slash), or why they would lead out of the
// folder they are taken below.
Result<std::vector<std::string_view>> partsWithin(std::string_view name) {
    if (name.front() == '\\' || name.front() == '/')
        return fail("it is an absolute path and would leave the desktop folder");
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
        parts.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    if (isDriveLetter(parts.front())) return fail("it starts with a drive letter and would leave the desktop folder");
    for (std::string_view part : parts) {
        if (part == "..") return fail("it contains \"..\" and would leave the desktop folder");
    }
    return parts;
}

}  // namespace

fs::path DesktopFolder::resolve(const std::optional<fs::path>& explicitDir, const DataFolder& data,
                                const EnvironmentLookup& env) {
    if (explicitDir && !explicitDir->empty()) return *explicitDir;
    if (auto dir = env("OUTPOST_DESKTOP")) return *dir;
    if (auto dir = env("XDG_DESKTOP_DIR"); dir && fs::path(*dir).is_absolute()) return *dir;
    std::optional<fs::path> home = homeFolder(env);
    if (home) {
        fs::path config = *home / ".config";
        if (auto xdg = env("XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute()) config = *xdg;
        if (auto dir = desktopFromUserDirs(config / "user-dirs.dirs", *home)) return *dir;
        std::error_code ec;
        if (fs::is_directory(*home / "Desktop", ec)) return *home / "Desktop";
    }
    return data.path();
}

std::optional<fs::path> DesktopFolder::pathFor(std::string_view labName) const {
    Result<fs::path> file = fileOf(labName);
    if (!file) {
        log_.error("desktop folder: " + file.error());
        return std::nullopt;
    }
    return std::move(*file);
}

Result<> DesktopFolder::checkFolderName(std::string_view name) {
    if (name.empty()) return fail("it is empty");
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
            return fail("it holds a character a file name cannot hold on every platform");
    }
    if (const auto parts = partsWithin(name); !parts) return fail(parts.error());
    return {};
}

Result<fs::path> DesktopFolder::fileOf(std::string_view labName) const {
    auto refuse = [&](std::string_view why) -> Failure {
        return fail("refused the laboratory file name \"" + std::string(labName) + "\": " + std::string(why));
    };
    if (root_.empty()) return refuse("no desktop folder is set");
    if (labName.empty()) return refuse("it is empty");
    if (labName.find('\0') != std::string_view::npos) return refuse("it contains a NUL character");
    const Result<std::vector<std::string_view>> parts = partsWithin(labName);
    if (!parts) return refuse(parts.error());
    std::string_view fileName = parts->back();
    if (fileName.empty() || fileName == ".") return refuse("it has no file name");

    fs::path result = root_;
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        if (!(*parts)[i].empty() && (*parts)[i] != ".") result /= fs::path((*parts)[i]);
    }
    result /= fs::path(std::string(fileName) + ".csv");
    return result;
}

bool DesktopFolder::exists(std::string_view labName) const {
    auto file = pathFor(labName);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

std::optional<std::string> DesktopFolder::read(std::string_view labName) const {
    auto file = pathFor(labName);
    if (!file) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        log_.error("desktop folder: could not read " + file->string());
        return std::nullopt;
    }
    return content;
}

Result<> DesktopFolder::write(std::string_view labName, std::string_view content) const {
    Result<> written = replace(labName, content);
    if (!written) log_.error("desktop folder: " + written.error());
    return written;
}

Result<> DesktopFolder::replace(std::string_view labName, std::string_view content) const {
    const Result<fs::path> file = fileOf(labName);
    if (!file) return fail(file.error());
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    if (ec) {
        return fail("cannot write " + file->string() + ": could not create the folder " + file->parent_path().string() +
                    " (" + ec.message() + ")");
    }
    if (Result<> replaced = AtomicFile::replace(*file, content); !replaced) {
        return fail("cannot write " + file->string() + ": " + replaced.error());
    }
    return {};
}

}  // namespace outpost::engine
