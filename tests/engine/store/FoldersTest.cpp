// Where the data and the laboratory files go, and which laboratory names are refused.

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "StoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/DesktopFolder.hpp"

namespace outpost::engine {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Checks how the data folder and the desktop folder are chosen, and how a laboratory name becomes
// a file below the desktop folder. Resolution takes an environment lookup as an argument, so the
// tests pass in a map and never touch the real environment; an empty variable counts as unset. The
// name table and the file tests then go through DesktopFolder, where pathFor either gives a path
// or logs one error, and write and read refuse the same names.
EnvironmentLookup fakeEnv(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        auto it = vars.find(std::string(name));
        if (it == vars.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
}

// Each step takes away the source that won before, so the next in rank shows. The explicit path
// and OUTPOST_DATA are used as they are, while XDG_DATA_HOME gets "outpost" appended and HOME gets
// ".local/share/outpost".
TEST(DataFolderResolve, ExplicitThenEnvironmentThenXdgThenHome) {
    auto all = fakeEnv({{"OUTPOST_DATA", "/env/data"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}});
    EXPECT_EQ(DataFolder::resolve(fs::path("/cli"), all).path(), "/cli");
    EXPECT_EQ(DataFolder::resolve(std::nullopt, all).path(), "/env/data");
    EXPECT_EQ(DataFolder::resolve(std::nullopt, fakeEnv({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}})).path(),
              "/xdg/outpost");
    EXPECT_EQ(DataFolder::resolve(std::nullopt, fakeEnv({{"HOME", "/home/u"}})).path(), "/home/u/.local/share/outpost");
    EXPECT_EQ(DataFolder::resolve(std::nullopt, fakeEnv({{"HOME", "/home/u"}})).settingsFile(),
              "/home/u/.local/share/outpost/settings.sqlite3");
}

TEST(DataFolderResolve, IsCreatedOnFirstUse) {
    TempDir dir;
    Log log;
    DataFolder folder(dir / "a" / "b");
    EXPECT_TRUE(folder.ensureExists(log));
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    testing::writeFile(dir / "file", "x");
    // The parent is a regular file, so the folder cannot be made. The single line counted below
    // also shows that the successful call above logged nothing, as both share the log.
    EXPECT_FALSE(DataFolder(dir / "file" / "sub").ensureExists(log));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(DesktopFolderResolve, ExplicitThenEnvironmentThenXdgThenDesktopThenData) {
    TempDir home;
    DataFolder data("/data");
    // Sets HOME to the temporary folder in every lookup, so the developer's own Desktop and
    // configuration play no part.
    auto env = [&](std::map<std::string, std::string> vars) {
        vars["HOME"] = home.path().string();
        return fakeEnv(std::move(vars));
    };
    EXPECT_EQ(DesktopFolder::resolve(fs::path("/cli"), data, env({{"OUTPOST_DESKTOP", "/e"}})), "/cli");
    EXPECT_EQ(DesktopFolder::resolve(std::nullopt, data, env({{"OUTPOST_DESKTOP", "/e"}})), "/e");
    EXPECT_EQ(DesktopFolder::resolve(std::nullopt, data, env({{"XDG_DESKTOP_DIR", "/x"}})), "/x");
    EXPECT_EQ(DesktopFolder::resolve(std::nullopt, data, env({})), "/data");  // no ~/Desktop

    // From here on the same home gains one more source at a time, each outranking the one before,
    // so these steps cannot be reordered.
    fs::create_directories(home / "Desktop");
    EXPECT_EQ(DesktopFolder::resolve(std::nullopt, data, env({})), home / "Desktop");

    fs::create_directories(home / ".config");
    // The entry wins over the existing Desktop folder, and $HOME in it is replaced by the home
    // path. Schreibtisch is never created, so a folder named here does not have to exist, unlike
    // the Desktop fallback.
    testing::writeFile(home / ".config" / "user-dirs.dirs",
                       "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                       "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(DesktopFolder::resolve(std::nullopt, data, env({})), home / "Schreibtisch");

    fs::create_directories(home / "cfg");
    // XDG_CONFIG_HOME takes the place of ~/.config, whose file still names Schreibtisch. A path
    // without $HOME is used unchanged.
    testing::writeFile(home / "cfg" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"/srv/desk\"\n");
    EXPECT_EQ(DesktopFolder::resolve(std::nullopt, data, env({{"XDG_CONFIG_HOME", (home / "cfg").string()}})),
              "/srv/desk");
}

struct NameCase {
    const char* name;
    const char* expected;  // relative to the desktop folder; nullptr: refused
};

class DesktopNames : public ::testing::TestWithParam<NameCase> {};

// A refusal must leave exactly one error that quotes the name, and an accepted name must leave the
// log empty.
TEST_P(DesktopNames, MapToAFileInsideTheFolderOrAreRefusedWithOneError) {
    Log log;
    DesktopFolder desktop("/desk", log);
    const NameCase& c = GetParam();
    auto path = desktop.pathFor(c.name);
    if (c.expected == nullptr) {
        // The message is built only when the check fails, which is when path holds a value, so the
        // dereference is valid.
        EXPECT_FALSE(path) << path->string();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(std::string("\"") + c.name + "\""), std::string::npos)
            << log.lines()[0].text;
    } else {
        ASSERT_TRUE(path);
        EXPECT_EQ(*path, fs::path("/desk") / c.expected);
        EXPECT_TRUE(log.lines().empty());
    }
}

// Backslash and slash both separate folders, and empty or "." parts vanish, so a\\.\b gives
// a/b.csv. The extension is appended even if the name contains dots, as in "Stat0.fit #0.5#".
// Refused are names with a ".." part, absolute names, drive prefixes, the empty name and names
// ending in a separator, which leave no file name.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopNames,
    ::testing::Values(NameCase{"geneticData", "geneticData.csv"}, NameCase{"TwiddleTrend", "TwiddleTrend.csv"},
                      NameCase{R"(runs\Stat0.fit #0.5#)", "runs/Stat0.fit #0.5#.csv"},
                      NameCase{R"(runs\Stat2.gen 1.fit #0.6#)", "runs/Stat2.gen 1.fit #0.6#.csv"},
                      NameCase{R"(a\b\c)", "a/b/c.csv"}, NameCase{R"(a\\.\b)", "a/b.csv"}, NameCase{"a/b", "a/b.csv"},
                      NameCase{R"(..\x)", nullptr}, NameCase{R"(runs\..\..\x)", nullptr}, NameCase{"..", nullptr},
                      NameCase{"/etc/passwd", nullptr}, NameCase{R"(\x)", nullptr}, NameCase{R"(C:\x)", nullptr},
                      NameCase{"c:x", nullptr}, NameCase{"", nullptr}, NameCase{R"(runs\)", nullptr}),
    [](const auto& info) {
        // The backslash, the separator of these names, reads as an underscore; other marks by name.
        std::string name;
        // GoogleTest wants unique parameter names made of letters, digits and underscores. For
        // example, runs\Stat0.fit #0.5# becomes runs_Stat0DotfitSpaceHash0Dot5Hash.
        for (const char c : std::string_view(info.param.name)) {
            // std::isalnum is undefined for negative values, which a plain char can hold, hence
            // the cast.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            } else if (c == '\\') {
                name += '_';
            } else if (c == '/') {
                name += "Slash";
            } else if (c == '.') {
                name += "Dot";
            } else if (c == ':') {
                name += "Colon";
            } else if (c == '#') {
                name += "Hash";
            } else if (c == ' ') {
                name += "Space";
            } else {
                name += "Char" + std::to_string(static_cast<unsigned char>(c));
            }
        }
        // GoogleTest does not accept an empty test name, and the table contains an empty one.
        return name.empty() ? std::string("Empty") : name;
    });

TEST(DesktopFolderFiles, WriteCreatesSubFoldersReplacesAndReadsBack) {
    TempDir dir;
    Log log;
    DesktopFolder desktop(dir / "desk", log);
    const std::string name = R"(runs\Stat0.fit #0.5#)";
    // Asking for a file that is not there is no error: both calls come back empty, and the log is
    // still empty further down.
    EXPECT_FALSE(desktop.exists(name));
    EXPECT_FALSE(desktop.read(name));
    ASSERT_TRUE(desktop.write(name, "fitness, \n0.5, \n"));
    EXPECT_TRUE(desktop.exists(name));
    EXPECT_EQ(testing::readFile(dir / "desk" / "runs" / "Stat0.fit #0.5#.csv"), "fitness, \n0.5, \n");
    ASSERT_TRUE(desktop.write(name, "fitness, \n0.7, \n"));
    EXPECT_EQ(desktop.read(name), "fitness, \n0.7, \n");
    // The full listing shows that the second write replaced the file and left nothing beside it.
    EXPECT_EQ(TempDir::fileNamesIn(dir / "desk" / "runs"), std::vector<std::string>{"Stat0.fit #0.5#.csv"});
    EXPECT_TRUE(log.lines().empty());

    EXPECT_FALSE(desktop.write(R"(..\escape)", "x"));
    // The place where the name would have led, one level above the desktop folder.
    EXPECT_FALSE(fs::exists(dir / "escape.csv"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(DesktopFolderFiles, WithoutAFolderEveryNameIsRefusedWithOneError) {
    Log log;
    // An empty root stands for having no folder.
    const DesktopFolder desktop({}, log);
    // Even the empty name, which has an error of its own when a folder is set, reports the missing
    // folder here, so that check comes first.
    for (const char* name : {"geneticData", R"(runs\Stat0.fit #0.5#)", ""}) {
        EXPECT_FALSE(desktop.pathFor(name)) << name;
        const std::vector<LogLine> lines = log.takeNew();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find("no desktop folder is set"), std::string::npos) << lines[0].text;
    }
    EXPECT_FALSE(desktop.write("geneticData", "x"));
    EXPECT_FALSE(desktop.read("geneticData"));
    // One error from write and one from read.
    EXPECT_EQ(log.takeNew().size(), 2u);
}

TEST(DesktopFolderFiles, AWorldHasTheFolderItWasGivenOrNone) {
    TempDir dir;
    World given(WorldOptions{.desktopFolder = dir / "desk"});
    EXPECT_EQ(given.desktop().root(), dir / "desk");
    EXPECT_TRUE(given.desktop().write("TwiddleTrend", "overallFitness, \n"));
    EXPECT_TRUE(fs::is_regular_file(dir / "desk" / "TwiddleTrend.csv"));

    // A world built without the option refuses the write and reports it in its own log.
    World none;
    EXPECT_FALSE(none.desktop().write("TwiddleTrend", "overallFitness, \n"));
    ASSERT_EQ(none.log().lines().size(), 1u);
    EXPECT_NE(none.log().lines()[0].text.find("no desktop folder is set"), std::string::npos);
}

}  // namespace
}  // namespace outpost::engine
