#pragma once
// An orbit camera for watching a laboratory scene: it circles followThis at radius, half a
// radius above it, always looking at it; keypad 4 and 6 turn it round, keypad 8 and 2 bring
// it nearer and take it further.

#include <string>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class cameraBehaviour : public engine::Component {
public:
    engine::Ref<engine::GameObject> followThis;
    float radius = 10.0f;  // m
    // Radians.
    float angle = 0.0f;
    float runningSpeed = 5.0f;  // not read
    // Radians per second.
    float turningSpeed = 5.0f;
    // Units per second.
    float zoomSpeed = 5.0f;
    float yOffset = 5.0f;   // not read
    engine::Vec3 velocity;  // not read
    std::string UP = "Keypad8";
    std::string DW = "Keypad2";
    std::string RI = "Keypad6";
    std::string LE = "Keypad4";

    void update() override;

private:
    void steer();
    void orbit();
};

}  // namespace outpost::lab::navigation
