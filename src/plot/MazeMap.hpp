#pragma once
// The map of one maze exploration as a PNG: the grid's cells over the maze (free, blocked and
// unobserved in three colours) above the true walls drawn faintly, the exploration graphs'
// nodes and connections, each drone's path in a colour of its own and a scale bar. Nine pixels a unit, so a 10 x 10
// maze of 10-unit corridors fills about a thousand pixels; +z points down the picture.

#include <filesystem>

#include "engine/core/Result.hpp"

namespace outpost::lab::scenes {
struct LabMazeResult;
}  // namespace outpost::lab::scenes

namespace outpost::plot {

class MazeMap {
public:
    static constexpr double kPixelsPerUnit = 9.0;  // pixels per metre of the maze
    // Picture beyond the maze's outer wall on each side, in pixels.
    static constexpr double kBorder = 30.0;
    // The band below the maze that holds the scale bar, in pixels.
    static constexpr double kLegendBand = 40.0;

    explicit MazeMap(const lab::scenes::LabMazeResult& exploration) : exploration_(exploration) {}

    // The picture's size for this exploration's maze.
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;

    // Draws the map and writes it to file; a failure leaves no partial file behind.
    engine::Result<> writePng(const std::filesystem::path& file) const;

private:
    const lab::scenes::LabMazeResult& exploration_;
};

}  // namespace outpost::plot
