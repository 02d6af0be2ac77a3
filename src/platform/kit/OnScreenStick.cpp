/*
 * Keeps no stick value of its own: drag writes the handle's local position, and the two axis reads
 * derive theirs from it on each call.
 */
#include "platform/kit/OnScreenStick.hpp"

#include "platform/core/Mathf.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

namespace {
// A snapped axis counts as pushed from half its travel on.
constexpr float kSnapThreshold = 0.5f;

float snapped(float value, bool snap) {
    if (!snap) return value;
    if (Mathf::abs(value) < kSnapThreshold) return 0.0f;
    // With snapping on, 0.5 gives 1 and -0.7 gives -1, while 0.49 has already become 0.
    return Mathf::sign(value);
}
}  // namespace

void OnScreenStick::awake() {
    if (transform().childCount() == 0) world().createObject("handle", &gameObject());
}

void OnScreenStick::drag(float dx, float dy) {
    const Vec3 offset = Vec3::clampMagnitude({dx, dy, 0.0f}, radius);
    if (Transform* knob = handle()) knob->setLocalPosition(offset);
}

void OnScreenStick::eventOff() { drag(0.0f, 0.0f); }

float OnScreenStick::horizontal() const { return snapped(offset().x, snapHorizontal); }

float OnScreenStick::vertical() const { return snapped(offset().y, snapVertical); }

Transform* OnScreenStick::handle() const { return transform().childCount() > 0 ? &transform().child(0) : nullptr; }

Vec3 OnScreenStick::offset() const {
    const Transform* knob = handle();
    // A radius of zero or less reads as centred, which also keeps zero out of the division.
    if (!knob || radius <= 0.0f) return {};
    // At radius 60 a handle at x = 30 reads 0.5. The clamp covers a handle set beyond the rim
    // without drag.
    return Vec3::clampMagnitude(knob->localPosition() / radius, 1.0f);
}

}  // namespace outpost::platform
