#pragma once
// Holds the global time scale at a chosen value: at the end of every frame it overrides
// whatever else set the scale, for slow-motion scenes bound to animation events.

#include "engine/scene/Component.hpp"

namespace outpost::game::shell {

class timescale : public engine::Component {
public:
    static constexpr float kZeroScale = 0.005f;  // scaled seconds per real second
    static constexpr float kHalfScale = 0.5f;    // scaled seconds per real second
    static constexpr float kOneScale = 1.0f;     // scaled seconds per real second

    bool isZero = true;
    bool isHalf = false;
    bool isOne = false;

    void lateUpdate() override;
    void timeScaleZero();
    void timeScalehalf();
    void timeScaleOne();

private:
    void choose(bool zero, bool half, bool one);
};

}  // namespace outpost::game::shell
