/*
 * Stores a touch as the handle's local position and derives both axis values from it on each read.
 * Writer and reader both clamp, so a handle that other code moved past the rim still reads at most
 * length 1.
 */
#include "game/kit/OnScreenStick.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/World.hpp"

namespace outpost::game::kit {

namespace {
// A snapped axis counts as pushed from half its travel on.
constexpr float kSnapThreshold = 0.5f;

float snapped(float value, bool snap) {
    if (!snap) return value;
    // Exactly half counts as pushed: 0.5 gives 1, -0.49 gives 0.
    if (engine::Mathf::abs(value) < kSnapThreshold) return 0.0f;
    return engine::Mathf::sign(value);
}
}  // namespace

void OnScreenStick::awake() {
    if (transform().childCount() == 0) world().createObject("handle", &gameObject());
}

void OnScreenStick::drag(float dx, float dy) {
    const engine::Vec3 offset = engine::Vec3::clampMagnitude({dx, dy, 0.0f}, radius);
    if (engine::Transform* knob = handle()) knob->setLocalPosition(offset);
}

void OnScreenStick::eventOff() { drag(0.0f, 0.0f); }

float OnScreenStick::horizontal() const { return snapped(offset().x, snapHorizontal); }

float OnScreenStick::vertical() const { return snapped(offset().y, snapVertical); }

engine::Transform* OnScreenStick::handle() const {
    return transform().childCount() > 0 ? &transform().child(0) : nullptr;
}

engine::Vec3 OnScreenStick::offset() const {
    const engine::Transform* knob = handle();
    // A zero or negative radius reads as centred, which also keeps the division below from
    // dividing by zero.
    if (!knob || radius <= 0.0f) return {};
    return engine::Vec3::clampMagnitude(knob->localPosition() / radius, 1.0f);
}

}  // namespace outpost::game::kit
