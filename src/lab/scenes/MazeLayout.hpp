#pragma once
// A perfect maze of width x height cells with corridors `corridor` units wide, carved from its
// seed by a depth-first walk from the entrance cell (0, 0): every cell reaches every other by
// exactly one way, and the outer wall is closed. Walls are boxes `kWallThickness` thick on the
// lines between cells, so cell (i, j) spans [i, i + 1) * pitch() in x and [j, j + 1) * pitch() in z.

#include <cstdint>
#include <vector>

#include "engine/core/Vec3.hpp"

namespace outpost::lab::scenes {

class MazeLayout {
public:
    static constexpr float kWallThickness = 1.0f;  // m
    static constexpr float kWallHeight = 6.0f;     // m
    // Drones made together stand this far apart (m), their 0.6-unit bodies well clear of each
    // other as they take off, and this far (m) from every wall.
    static constexpr float kDroneSpacing = 1.5f;
    static constexpr float kDroneMargin = 1.0f;

    struct Wall {
        engine::Vec3 centre;  // m (world)
        engine::Vec3 size;    // m
    };

    MazeLayout(int width, int height, float corridor, std::uint32_t seed);
    // The maze the laboratory explores when it is given none: 4 x 4 cells of 10-unit corridors.
    static MazeLayout defaultMaze();

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] float corridor() const { return corridor_; }
    [[nodiscard]] float pitch() const { return corridor_ + kWallThickness; }
    // The far corner of the maze's square, outer walls' centre lines included.
    [[nodiscard]] engine::Vec3 extent() const;
    // Whether the wall between a cell and its neighbour in +x, or in +z, was carved away.
    [[nodiscard]] bool openTowardsX(int i, int j) const;
    [[nodiscard]] bool openTowardsZ(int i, int j) const;
    [[nodiscard]] const std::vector<Wall>& walls() const { return walls_; }
    // Whether the whole area between the corners, in x and z, lies in the corridors: inside the
    // outer wall and touching no wall.
    [[nodiscard]] bool isFree(engine::Vec3 low, engine::Vec3 high) const;
    // The drone's place in the entrance cell at the given height: a quarter unit off its middle
    // in x and z.
    [[nodiscard]] engine::Vec3 entrance(float y) const;
    // Up to `count` places for drones at the given height: the entrance first, then the spots of
    // a grid kDroneSpacing wide through it that keep kDroneMargin from every wall, nearest the
    // entrance first, in its cell and the cells beside it. Fewer when they have no more room.
    [[nodiscard]] std::vector<engine::Vec3> entrances(int count, float y) const;

private:
    void carve(std::uint32_t seed);
    [[nodiscard]] std::size_t cell(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(j);
    }

    int width_;
    int height_;
    float corridor_;
    std::vector<bool> openX_;
    std::vector<bool> openZ_;
    std::vector<Wall> walls_;
};

}  // namespace outpost::lab::scenes
