#pragma once
// A polyline through its positions, in world space or in its object's space, widening
// linearly from startWidth to endWidth; loop closes it.

#include <vector>

#include "engine/core/Vec3.hpp"
#include "engine/media/Renderer.hpp"

namespace outpost::engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 1.0f;  // m
    float endWidth = 1.0f;    // m
    bool useWorldSpace = true;
    bool loop = false;

    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    // New positions start at the origin; a shorter count drops the last ones.
    void setPositionCount(int count);
    // An index outside 0..positionCount-1 is refused with an error in the log.
    void setPosition(int index, Vec3 position);
    [[nodiscard]] Vec3 position(int index) const;
    [[nodiscard]] const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

private:
    // Logs the refusal of an index outside the positions.
    [[nodiscard]] bool inRange(int index) const {
        if (index >= 0 && index < positionCount()) return true;
        reportOutOfRange(index);
        return false;
    }
    void reportOutOfRange(int index) const;

    std::vector<Vec3> positions_;
};

}  // namespace outpost::engine
