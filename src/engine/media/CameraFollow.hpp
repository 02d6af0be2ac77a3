#pragma once
// A camera that follows the object tagged "actionBullet" (the finishing shot's bullet):
// followDistance behind it on the level plane, seen along the line from the camera (or
// along fixedLookDirection) and followHeight above it, jumping there or easing in by
// smoothSpeed, and always looking at it.

#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::engine {

class CameraFollow : public engine::Component {
public:
    static constexpr std::string_view kTargetTag = "actionBullet";

    engine::Ref<engine::GameObject> TargetObject;
    float followDistance = 5.0f;  // m
    float followHeight = 2.0f;    // m above the target
    bool smoothedFollow = false;
    float smoothSpeed = 5.0f;  // share of the remaining way per second
    bool useFixedLookDirection = false;
    engine::Vec3 fixedLookDirection{1.0f, 1.0f, 1.0f};  // world frame, any length

    void onEnable() override;
    void update() override;
};

}  // namespace outpost::engine
