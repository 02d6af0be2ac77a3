#pragma once
// The occupancy grid of a maze: a square of byte cells over the horizontal plane, each
// unobserved (2), observed free (0) or blocked (1, for good), with the cells that have just
// become blocked queued for the map. Cells outside the square read as blocked and take no
// writes, so a drone or a ray beyond the grid's reach can never touch memory it does not own.

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Vec3.hpp"
#include "lab/navigation/indx.hpp"

namespace outpost::lab::navigation {

class Data {
public:
    static constexpr std::uint8_t kFree = 0;
    static constexpr std::uint8_t kBlocked = 1;
    static constexpr std::uint8_t kUnobserved = 2;

    engine::Vec3 zeroPoint;  // m (world), where cell zeroPointInData lies
    indx zeroPointInData;
    float maxExplorableDistance = 0.0f;   // m, the grid's side
    int arraySize = 0;                    // cells per side
    std::vector<std::uint8_t> dataArray;  // arraySize rows of arraySize cells, row x first
    std::deque<indx> dirtyValues;

    Data(int dataArraySize, float maxExplorableDistance, engine::Vec3 zeroPoint, indx zeroPointInData);

    [[nodiscard]] indx v3ToIndx(engine::Vec3 v) const;
    [[nodiscard]] engine::Vec3 indxToV3(indx i) const;
    // The low and high corners, in x and z, of the area whose positions fall in the cell.
    // Truncation toward zero makes the reference row and column twice as wide, so indxToV3 is
    // a cell's low edge above them and its high edge below them.
    [[nodiscard]] std::pair<engine::Vec3, engine::Vec3> cellBounds(indx i) const;
    bool setValue(engine::Vec3 v, std::uint8_t val);
    [[nodiscard]] std::uint8_t getValue(int x, int z) const;
    [[nodiscard]] std::uint8_t getValue(engine::Vec3 v) const;
    [[nodiscard]] std::uint8_t areAllFree(engine::Vec3 v, int radius) const;

    [[nodiscard]] std::deque<indx>& getDirtyValuesList() { return dirtyValues; }
    [[nodiscard]] indx getZeroPointInData() const { return zeroPointInData; }
    [[nodiscard]] int getArraySize() const { return arraySize; }
    [[nodiscard]] bool contains(indx i) const { return i.x >= 0 && i.x < arraySize && i.z >= 0 && i.z < arraySize; }

private:
    [[nodiscard]] std::size_t offset(indx i) const {
        return static_cast<std::size_t>(i.x) * static_cast<std::size_t>(arraySize) + static_cast<std::size_t>(i.z);
    }
};

}  // namespace outpost::lab::navigation
