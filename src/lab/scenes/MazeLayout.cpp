/*
 * Carves a maze into two grids of opened walls, turns the walls left standing into boxes, and
 * answers where a body fits between them. The constructor does all the carving and building, and
 * the queries then only read its result. Drone places come from testing a grid of spots against
 * those same boxes, so they follow whatever maze the seed gave.
 */
#include "lab/scenes/MazeLayout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace outpost::lab::scenes {

using engine::Vec3;

namespace {

constexpr std::uint32_t kDefaultSeed = 2026;
constexpr int kDefaultSide = 4;
constexpr float kDefaultCorridor = 10.0f;
// A grid centred on the drone then has the wall faces of whole-unit mazes across the middle of
// its cells, not on their edges, where the rounding of a hit would blacken the corridor's cell
// beside every wall instead of the wall's own.
constexpr float kEntranceOffset = 0.25f;

struct Step {
    int di;
    int dj;
};
// The order counts: the carving draws an index into the open steps as listed here, so reordering
// them changes the maze that a seed gives.
constexpr std::array<Step, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

MazeLayout::MazeLayout(int width, int height, float corridor, std::uint32_t seed)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      corridor_(corridor),
      openX_(static_cast<std::size_t>(width_ * height_), false),
      openZ_(static_cast<std::size_t>(width_ * height_), false) {
    // Carving has to come first, since the inner walls below are made only where it left no
    // opening.
    carve(seed);
    const float p = pitch();
    const float t = kWallThickness;
    const float y = kWallHeight / 2.0f;
    const Vec3 far = extent();
    // Outer walls are centred on the square's border and one thickness longer than its side, so
    // they close the corners. The default maze has a pitch of 11 and a side of 44, which gives
    // walls 45 long, from -0.5 to 44.5.
    walls_.push_back({{far.x / 2.0f, y, 0.0f}, {far.x + t, kWallHeight, t}});
    walls_.push_back({{far.x / 2.0f, y, far.z}, {far.x + t, kWallHeight, t}});
    walls_.push_back({{0.0f, y, far.z / 2.0f}, {t, kWallHeight, far.z + t}});
    walls_.push_back({{far.x, y, far.z / 2.0f}, {t, kWallHeight, far.z + t}});
    for (int i = 0; i < width_; ++i) {
        for (int j = 0; j < height_; ++j) {
            const Vec3 low{static_cast<float>(i) * p, y, static_cast<float>(j) * p};
            // Each cell makes only its walls towards +x and +z, so no wall is made twice, and the
            // last column and row leave theirs to the outer walls.
            if (i + 1 < width_ && !openTowardsX(i, j))
                walls_.push_back({low + Vec3{p, 0.0f, p / 2.0f}, {t, kWallHeight, p + t}});
            if (j + 1 < height_ && !openTowardsZ(i, j))
                walls_.push_back({low + Vec3{p / 2.0f, 0.0f, p}, {p + t, kWallHeight, t}});
        }
    }
}

MazeLayout MazeLayout::defaultMaze() { return {kDefaultSide, kDefaultSide, kDefaultCorridor, kDefaultSeed}; }

// The depth-first walk with an explicit stack, so a large maze cannot overflow the call stack.
// Neighbours are drawn from the raw generator, whose sequence is fixed by the standard.
void MazeLayout::carve(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<bool> visited(static_cast<std::size_t>(width_ * height_), false);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    visited[cell(0, 0)] = true;
    while (!stack.empty()) {
        const auto [i, j] = stack.back();
        std::array<Step, 4> open{};
        std::size_t count = 0;
        for (const Step s : kSteps) {
            const int ni = i + s.di;
            const int nj = j + s.dj;
            if (ni >= 0 && nj >= 0 && ni < width_ && nj < height_ && !visited[cell(ni, nj)]) open[count++] = s;
        }
        // A dead end steps back to the cell it was entered from. The walk ends once the entrance
        // itself is popped, when every cell has been visited.
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const Step s = open[random() % count];
        const int ni = i + s.di;
        const int nj = j + s.dj;
        // An opening is kept by the lower of its two cells, whichever way the walk crossed it:
        // stepping from (2, 1) to (1, 1) marks openX_ of (1, 1).
        if (s.di != 0) openX_[cell(std::min(i, ni), j)] = true;
        if (s.dj != 0) openZ_[cell(i, std::min(j, nj))] = true;
        visited[cell(ni, nj)] = true;
        stack.emplace_back(ni, nj);
    }
}

Vec3 MazeLayout::extent() const {
    return {static_cast<float>(width_) * pitch(), 0.0f, static_cast<float>(height_) * pitch()};
}

bool MazeLayout::openTowardsX(int i, int j) const { return openX_[cell(i, j)]; }

bool MazeLayout::openTowardsZ(int i, int j) const { return openZ_[cell(i, j)]; }

bool MazeLayout::isFree(Vec3 low, Vec3 high) const {
    const Vec3 far = extent();
    const float half = kWallThickness / 2.0f;
    // Written as a negated conjunction so that a NaN coordinate counts as not free.
    if (!(low.x >= half && low.z >= half && high.x <= far.x - half && high.z <= far.z - half)) return false;
    return std::none_of(walls_.begin(), walls_.end(), [low, high](const Wall& w) {
        const Vec3 wallLow = w.centre - w.size / 2.0f;
        const Vec3 wallHigh = w.centre + w.size / 2.0f;
        // The comparisons are strict, so an area whose edge just meets a wall's face is still
        // free. Height is ignored.
        return low.x < wallHigh.x && wallLow.x < high.x && low.z < wallHigh.z && wallLow.z < high.z;
    });
}

Vec3 MazeLayout::entrance(float y) const {
    // For the default pitch of 11 this is 5.75 in both x and z.
    const float middle = pitch() / 2.0f + kEntranceOffset;
    return {middle, y, middle};
}

std::vector<Vec3> MazeLayout::entrances(int count, float y) const {
    const Vec3 first = entrance(y);
    const Vec3 margin{kDroneMargin, 0.0f, kDroneMargin};
    // The entrance cell and the cells beside it, two pitches either way.
    const int reach = static_cast<int>(std::ceil(2.0f * pitch() / kDroneSpacing));
    std::vector<Vec3> spots;
    // With a pitch of 11 the reach is 15 steps, so 31 x 31 spots are tried, and isFree drops those
    // outside the maze as well as those near walls.
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            const Vec3 at = first + kDroneSpacing * Vec3{static_cast<float>(i), 0.0f, static_cast<float>(j)};
            if (isFree(at - margin, at + margin)) spots.push_back(at);
        }
    }
    // Spots at equal distance keep the order of the scan, so the same maze always gives the same
    // list.
    std::stable_sort(spots.begin(), spots.end(),
                     [first](Vec3 a, Vec3 b) { return Vec3::distance(a, first) < Vec3::distance(b, first); });
    // A negative count gives an empty list.
    spots.resize(std::min(spots.size(), static_cast<std::size_t>(std::max(count, 0))));
    return spots;
}

}  // namespace outpost::lab::scenes
