#pragma once
// The on-screen movement stick. Its handle is its first child (created at creation when the
// scene gives none): a touch drags the handle up to radius pixels from the centre, and
// horizontal() and vertical() read the handle's offset as -1..+1 on each axis, snapped to
// -1, 0 or +1 on the axes whose snap flag is set (from half the travel on, a push counts as
// full). The values follow the handle, so whatever puts the handle back in the centre
// releases the stick; eventOff does just that.

#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::game::kit {

class OnScreenStick : public engine::Component {
public:
    float radius = 60.0f;  // pixels
    bool snapHorizontal = false;
    bool snapVertical = false;

    void awake() override;

    // A touch at dx, dy pixels from the stick's centre (right and up positive); beyond
    // radius the handle stops at the rim, keeping the direction.
    void drag(float dx, float dy);
    void eventOff();

    [[nodiscard]] float horizontal() const;
    [[nodiscard]] float vertical() const;

private:
    [[nodiscard]] engine::Transform* handle() const;
    // The handle's offset in units of radius.
    [[nodiscard]] engine::Vec3 offset() const;
};

}  // namespace outpost::game::kit
