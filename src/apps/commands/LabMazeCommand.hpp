#pragma once
// `outpost lab maze`: one drone explores a maze headless until its explorer finishes or the
// time runs out, then a summary of what the grid and the graph hold, and optionally the map.

#include <optional>
#include <string_view>

#include "lab/scenes/MazeLayout.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::lab::scenes {
struct LabMazeResult;
}  // namespace outpost::lab::scenes

namespace outpost::apps {

// "WxH:C": W x H cells of C-unit corridors, within the occupancy grid's reach from the entrance.
struct MazeSize {
    int width = 0;          // cells
    int height = 0;         // cells
    float corridor = 0.0f;  // m
};
std::optional<MazeSize> parseMazeSize(std::string_view text);

// 0 for a finish that saw enough of the maze, 3 when the time ran out, 4 for a finish that saw too
// little, 5 for a drone down.
int mazeExitStatus(const lab::scenes::LabMazeResult& r);

void addLabMazeCommand(CLI::App& lab, int& exitCode);

}  // namespace outpost::apps
