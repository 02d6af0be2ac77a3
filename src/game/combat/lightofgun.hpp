#pragma once
// A gun model's light, its child at index 4: on the first frame (and whenever wait runs) it
// is hidden unless the mission's night lighting is on.

#include "engine/scene/Component.hpp"

namespace outpost::game::combat {

class lightofgun : public engine::Component {
public:
    static constexpr int kLightChild = 4;  // child index

    void start() override;
    void wait();
};

}  // namespace outpost::game::combat
