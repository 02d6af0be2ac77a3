// The include direction of src/: every `#include "..."` of a file under src/ is an edge that
// the table "Layers" of CONTRIBUTING.md allows, and that table keeps the engine, the kit, the
// game and the laboratory apart as the architecture has them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/CaseNames.hpp"

namespace {

namespace fs = std::filesystem;

// A macro set by the build, so the test finds the repository from whatever folder it runs in.
const fs::path kSourceDir = OUTPOST_SOURCE_DIR;

// One row of the table: folders are paths below src/, and uses holds the names of the layers that
// may be included. A layer that includes its own files must list itself in uses.
struct Layer {
    std::string name;
    std::vector<std::string> folders;
    std::vector<std::string> uses;
};

// Strips spaces alone, so a tab stays. For "  ab " the first kept index is 2 and the last 3, which
// gives a length of 2. Text of nothing but spaces becomes empty.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The row must start with '|', which substr(1) drops. "| a | b |" gives "a" and "b": getline
// reports no further cell after the closing bar.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');)
        cells.push_back(trimmed(cell));
    return cells;
}

// Takes what stands between backticks and ignores the rest of the cell, so "`a`, `b` and more"
// gives a and b.
std::vector<std::string> quotedFolders(const std::string& cell) {
    static const std::regex kQuoted("`([^`]+)`");
    std::vector<std::string> folders;
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), kQuoted); it != std::sregex_iterator(); ++it)
        folders.push_back((*it)[1].str());
    return folders;
}

// Splits at commas and trims each name. An empty cell gives no names, hence a layer that may
// include nothing.
std::vector<std::string> namesOf(const std::string& cell) {
    std::vector<std::string> names;
    std::istringstream in(cell);
    for (std::string name; std::getline(in, name, ',');)
        names.push_back(trimmed(name));
    return names;
}

// The rows of the table under the heading "## Layers" (header and rule rows left out).
std::vector<Layer> readLayers(std::istream& contributing) {
    std::vector<Layer> layers;
    bool inSection = false;
    for (std::string line; std::getline(contributing, line);) {
        // Another second-level heading ends the section. A "### " heading does not, because its
        // third character is no space, so a table below it would still be read.
        if (line.starts_with("## ")) inSection = line == "## Layers";
        if (!inSection || !line.starts_with('|')) continue;
        const std::vector<std::string> cells = cellsOf(line);
        // The size is tested first, since cells[0] and cells[2] need a row that has them. The
        // other two tests drop the header and the dashes under it.
        if (cells.size() < 3 || cells[0] == "Layer" || cells[0].starts_with('-')) continue;
        layers.push_back({cells[0], quotedFolders(cells[1]), namesOf(cells[2])});
    }
    return layers;
}

// A file that cannot be opened gives an empty list rather than an error, so the caller has to
// check for one.
std::vector<Layer> projectLayers() {
    std::ifstream contributing(kSourceDir / "CONTRIBUTING.md");
    return readLayers(contributing);
}

// The added slash keeps a folder from claiming a sibling that merely begins with the same letters:
// "a/b" holds "a/b/x.hpp" but not "a/bc/x.hpp".
bool holds(const std::string& folder, const std::string& path) {
    return path == folder || path.starts_with(folder + "/");
}

// The layer of the longest folder that holds a path below src/, or null.
const Layer* layerOf(const std::vector<Layer>& layers, const std::string& path) {
    // Points into the caller's vector, so the result is valid only as long as that vector lives
    // and is not changed.
    const Layer* best = nullptr;
    std::size_t bestLength = 0;
    for (const Layer& layer : layers) {
        for (const std::string& folder : layer.folders) {
            // A nested folder wins over the one around it: with "a" in one layer and "a/b" in
            // another, "a/b/x.hpp" belongs to the second, whatever the order of the rows. If two
            // layers name the same folder, the earlier row keeps it.
            if (holds(folder, path) && folder.size() > bestLength) {
                best = &layer;
                bestLength = folder.size();
            }
        }
    }
    return best;
}

// The separator goes in front of a name once there is text before it, so one name stands alone and
// no comma trails.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Why a file below src/ may not include a path below src/, or empty when it may.
std::string brokenRule(const std::vector<Layer>& layers, const std::string& file, const std::string& included) {
    const std::string edge = "src/" + file + " includes \"" + included + "\"";
    // The including file is looked up first, so a file outside the layers is reported as such even
    // if the included path has no layer either.
    const Layer* from = layerOf(layers, file);
    if (!from) return "src/" + file + " is in no layer of the table Layers in CONTRIBUTING.md";
    const Layer* to = layerOf(layers, included);
    if (!to) return edge + ", which is in no layer of the table Layers in CONTRIBUTING.md";
    // The target must be named in the row itself. Permission is not passed on through a third
    // layer, and two files of one layer get no exemption.
    if (std::ranges::find(from->uses, to->name) != from->uses.end()) return {};
    return edge + " of layer " + to->name + ", but layer " + from->name + " may include only " + joined(from->uses) +
           " (table Layers in CONTRIBUTING.md)";
}

struct Include {
    std::string file;
    std::string included;
};

// The `#include "..."` lines of every file under src/, as paths below src/. A path is taken
// from the including file's folder when it names a file there, as the compiler does.
std::vector<Include> sourceIncludes() {
    // The anchor skips an include that is commented out with slashes, and includes in angle
    // brackets do not match. The raw string needs the delimiter "re" because the pattern itself
    // contains a parenthesis followed by a quote, which would end a plain one.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const fs::path src = kSourceDir / "src";
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path file = entry.path().lexically_relative(src);
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, kInclude)) continue;
            // For a file a/b/x.cpp, "../c.hpp" becomes a/c.hpp once normalised. If no such file
            // exists, the written path is taken as already below src/, without checking that it
            // exists there.
            fs::path included = (file.parent_path() / match[1].str()).lexically_normal();
            if (!fs::exists(src / included)) included = fs::path(match[1].str()).lexically_normal();
            // Generic strings use forward slashes on each platform, as the prefix comparison in
            // holds() needs.
            includes.push_back({file.generic_string(), included.generic_string()});
        }
    }
    return includes;
}

// Checks the table before the sources: both lists must have entries, or the loops would pass
// without comparing anything.
TEST(Layers, EveryIncludeUnderSrcIsAnEdgeThatTheTableAllows) {
    const std::vector<Layer> layers = projectLayers();
    ASSERT_FALSE(layers.empty()) << "CONTRIBUTING.md has no table under \"## Layers\"";
    for (const Layer& layer : layers) {
        for (const std::string& used : layer.uses) {
            // A misspelt layer name in the last column would otherwise show up only as refused
            // includes, far from its cause.
            EXPECT_TRUE(std::ranges::any_of(layers, [&](const Layer& l) { return l.name == used; }))
                << "layer " << layer.name << " may include " << used << ", which is no layer";
        }
    }
    const std::vector<Include> includes = sourceIncludes();
    ASSERT_FALSE(includes.empty());
    for (const auto& [file, included] : includes) {
        // Adds a failure and goes on, so one run lists all the broken edges.
        if (const std::string rule = brokenRule(layers, file, included); !rule.empty()) ADD_FAILURE() << rule;
    }
}

// An include given as plain text. Neither path has to exist, because brokenRule() compares strings
// and opens no file.
struct Edge {
    const char* name;
    const char* file;
    const char* included;
    bool allowed;
};

class LayerEdge : public testing::TestWithParam<Edge> {};

// Holds the real table to a fixed list of edges, so loosening a row of CONTRIBUTING.md to let an
// include through fails here even when the sources agree with the table.
TEST_P(LayerEdge, IsAllowedExactlyAsTheArchitectureHasIt) {
    const Edge& edge = GetParam();
    const std::string rule = brokenRule(projectLayers(), edge.file, edge.included);
    EXPECT_EQ(rule.empty(), edge.allowed) << rule;
}

// Opposite pairs fix a direction: combat may include shell but shell may not include combat, and
// likewise tuning and flight. The last case is refused for a different reason, as its including
// file lies in no layer.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerEdge,
    testing::Values(Edge{"EngineUsesEngine", "engine/scene/World.cpp", "engine/physics/Physics.hpp", true},
                    Edge{"EngineUsesNoKit", "engine/scene/World.cpp", "game/kit/KitPlayer.hpp", false},
                    Edge{"EngineUsesNoRenderer", "engine/scene/World.cpp", "render/View.hpp", false},
                    Edge{"KitUsesEngine", "game/kit/KitPlayer.cpp", "engine/scene/World.hpp", true},
                    Edge{"KitUsesNoShell", "game/kit/KitPlayer.cpp", "game/shell/StoredKeys.hpp", false},
                    Edge{"GameUsesKit", "game/combat/InputControl.cpp", "game/kit/KitInput.hpp", true},
                    Edge{"CombatUsesShell", "game/combat/InputControl.cpp", "game/shell/StoredKeys.hpp", true},
                    Edge{"ShellUsesNoCombat", "game/shell/gamePlayManager.cpp", "game/combat/InputControl.hpp", false},
                    Edge{"ShellUsesNoArsenal", "game/shell/gamePlayManager.cpp", "game/arsenal/weaponStore.hpp", false},
                    Edge{"GameUsesNoLab", "game/combat/InputControl.cpp", "lab/flight/PID.hpp", false},
                    Edge{"GameUsesNoRenderer", "game/scenes/PlayScene.cpp", "render/View.hpp", false},
                    Edge{"LabUsesEngine", "lab/flight/PID.cpp", "engine/core/Mathf.hpp", true},
                    Edge{"LabUsesNoKit", "lab/flight/rotor.cpp", "game/kit/KitPlayer.hpp", false},
                    Edge{"LabUsesNoGame", "lab/flight/PID.cpp", "game/shell/SharedState.hpp", false},
                    Edge{"TuningUsesFlight", "lab/tuning/GAmanager.cpp", "lab/flight/PID.hpp", true},
                    Edge{"FlightUsesNoTuning", "lab/flight/PID.cpp", "lab/tuning/GAmanager.hpp", false},
                    Edge{"GameScenesUseTheGame", "game/scenes/PlayScene.cpp", "game/combat/InputControl.hpp", true},
                    Edge{"GameScenesUseNoLab", "game/scenes/PlayScene.cpp", "lab/scenes/LabWorld.hpp", false},
                    Edge{"LabScenesUseTheLab", "lab/scenes/LabMaze.cpp", "lab/navigation/mazeExplorer.hpp", true},
                    Edge{"LabScenesUseNoGame", "lab/scenes/LabMaze.cpp", "game/scenes/SceneParts.hpp", false},
                    Edge{"ScenesUseNoApps", "game/scenes/PlayScene.cpp", "apps/bots/Bot.hpp", false},
                    Edge{"PlotsUseTheLab", "plot/MazeMap.cpp", "lab/scenes/LabMaze.hpp", true},
                    Edge{"PlotsUseNoGame", "plot/LinePlot.cpp", "game/shell/SharedState.hpp", false},
                    Edge{"BotsUseTheGame", "apps/bots/Bot.cpp", "game/kit/KitCamera.hpp", true},
                    Edge{"BotsUseNoWindow", "apps/bots/Bot.cpp", "apps/window/PlayWindow.hpp", false},
                    Edge{"DriverUsesNoCommands", "apps/driver/Driver.cpp", "apps/commands/PlayCommand.hpp", false},
                    Edge{"WindowUsesTheRenderer", "apps/window/PlayWindow.cpp", "render/DesktopWindow.hpp", true},
                    Edge{"CommandsUseEveryPart", "apps/commands/PlayCommand.cpp", "apps/driver/Driver.hpp", true},
                    Edge{"NothingOutsideTheLayers", "extras/Tool.cpp", "engine/core/Vec3.hpp", false}),
    outpost::testing::caseName);

// The names after "only" come from the table in its own order, so a change to the flight row
// changes this text too.
TEST(Layers, ABrokenRuleNamesTheFileTheIncludeAndTheRule) {
    EXPECT_EQ(brokenRule(projectLayers(), "lab/flight/PID.cpp", "game/shell/SharedState.hpp"),
              "src/lab/flight/PID.cpp includes \"game/shell/SharedState.hpp\" of layer shell, but layer flight may "
              "include only engine, flight (table Layers in CONTRIBUTING.md)");
}

}  // namespace
