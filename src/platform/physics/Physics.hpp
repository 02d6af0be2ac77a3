#pragma once
// Placeholder until the rigid-body layer lands: the world steps it once per fixed step.

namespace outpost::platform {

class World;

class Physics {
public:
    explicit Physics(World& world) : world_(world) {}
    void step(float seconds) { (void)seconds; }

private:
    [[maybe_unused]] World& world_;
};

}  // namespace outpost::platform
