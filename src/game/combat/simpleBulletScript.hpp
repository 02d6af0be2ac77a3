#pragma once
// A visible tracer that flies to the kit's impact marker a fixed distance per frame (200
// units a second of the fixed physics step) and removes itself on arrival.

#include "engine/scene/Component.hpp"

namespace outpost::game::combat {

class simpleBulletScript : public engine::Component {
public:
    static constexpr float kArrivalDistance = 0.1f;  // m
    static constexpr float kSpeed = 200.0f;          // m per scaled second

    void update() override;
};

}  // namespace outpost::game::combat
