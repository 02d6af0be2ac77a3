/*
 * Maps world positions to grid cells and back, and keeps what has been observed in each cell.
 * Writes and lookups by position both go through v3ToIndx and then the bounds check, so they agree
 * on which cell a point belongs to.
 */
#include "lab/navigation/Data.hpp"

#include <algorithm>

namespace outpost::lab::navigation {

using engine::Vec3;

// arraySize is declared before dataArray, so a negative size is already clamped to 0 when the
// cells are allocated.
Data::Data(int dataArraySize, float maxExplorableDistance, Vec3 zeroPoint, indx zeroPointInData)
    : zeroPoint(zeroPoint),
      zeroPointInData(zeroPointInData),
      maxExplorableDistance(maxExplorableDistance),
      arraySize(std::max(dataArraySize, 0)),
      dataArray(static_cast<std::size_t>(arraySize) * static_cast<std::size_t>(arraySize), kUnobserved) {}

indx Data::v3ToIndx(Vec3 v) const {
    // With a 10 m side and 100 cells, an offset of 0.25 m gives 2.5 and lands 2 cells up, while
    // -0.25 m lands 2 cells down.
    const float qx = (v.x - zeroPoint.x) / maxExplorableDistance * static_cast<float>(arraySize);
    const float qz = (v.z - zeroPoint.z) / maxExplorableDistance * static_cast<float>(arraySize);
    return {zeroPointInData.x + indx::truncate(qx), zeroPointInData.z + indx::truncate(qz)};
}

Vec3 Data::indxToV3(indx i) const {
    const float w = maxExplorableDistance / static_cast<float>(arraySize);
    return zeroPoint +
           Vec3{w * static_cast<float>(i.x - zeroPointInData.x), 0.0f, w * static_cast<float>(i.z - zeroPointInData.z)};
}

std::pair<Vec3, Vec3> Data::cellBounds(indx i) const {
    const float w = maxExplorableDistance / static_cast<float>(arraySize);
    const Vec3 at = indxToV3(i);
    const auto span = [w](int k, int zero, float position) {
        // With 0.1 m cells and reference index 50, cell 50 spans -0.1 to 0.1 m from the zero
        // point, cell 52 spans 0.2 to 0.3 and cell 48 spans -0.3 to -0.2.
        if (k == zero) return std::pair{position - w, position + w};
        return k > zero ? std::pair{position, position + w} : std::pair{position - w, position};
    };
    const auto [x0, x1] = span(i.x, zeroPointInData.x, at.x);
    const auto [z0, z1] = span(i.z, zeroPointInData.z, at.z);
    return {{x0, at.y, z0}, {x1, at.y, z1}};
}

bool Data::setValue(Vec3 v, std::uint8_t val) {
    const indx cell = v3ToIndx(v);
    if (!contains(cell)) return false;
    std::uint8_t& stored = dataArray[offset(cell)];
    if (stored == val || stored == kBlocked) return false;
    // A blocked cell never changes again, so setValue queues it at most once.
    if (val == kBlocked) dirtyValues.push_back(cell);
    stored = val;
    return true;
}

std::uint8_t Data::getValue(int x, int z) const {
    const indx cell{x, z};
    return contains(cell) ? dataArray[offset(cell)] : kBlocked;
}

std::uint8_t Data::getValue(Vec3 v) const {
    const indx cell = v3ToIndx(v);
    return getValue(cell.x, cell.z);
}

std::uint8_t Data::areAllFree(Vec3 v, int radius) const {
    const indx c = v3ToIndx(v);
    // Radius is the square's full width in cells: 5 gives r = 2 and a 5 by 5 square, 4 gives the
    // same, and 1 checks the centre cell alone.
    const int r = radius / 2;
    // A square reaching past the grid holds cells that read as blocked.
    if (!contains({c.x - r, c.z - r}) || !contains({c.x + r, c.z + r})) return kBlocked;
    bool unobserved = false;
    for (int i = c.x - r; i <= c.x + r; ++i) {
        const std::uint8_t* row = &dataArray[offset({i, c.z - r})];
        for (int j = 0; j <= 2 * r; ++j) {
            if (row[j] == kBlocked) return kBlocked;
            // No early return here, because a blocked cell further on outranks an unobserved one.
            if (row[j] == kUnobserved) unobserved = true;
        }
    }
    return unobserved ? kUnobserved : kFree;
}

}  // namespace outpost::lab::navigation
