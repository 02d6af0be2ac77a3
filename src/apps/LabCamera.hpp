#pragma once
// The laboratory window's orbit camera: the keypad's cameraBehaviour in a world of its own that
// follows the drone's position on the window's clock. The keys that steer it never reach the
// flight's world and it turns while the flight is paused; the arrow keys steer it as keypad 4, 6,
// 8 and 2 do.

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/render/View.hpp"
#include "platform/render/WindowEvent.hpp"
#include "platform/scene/World.hpp"

namespace outpost::navigation {
class cameraBehaviour;
}  // namespace outpost::navigation

namespace outpost::platform {
class Camera;
class GameObject;
}  // namespace outpost::platform

namespace outpost::apps {

class LabCamera {
public:
    // cameraBehaviour's own start, for a drone in the open.
    static constexpr float kFlightRadius = 10.0f;
    // Far enough back, and so high enough, to look over a maze's walls into its corridors.
    static constexpr float kMazeRadius = 24.0f;

    explicit LabCamera(float radius);
    LabCamera(const LabCamera&) = delete;
    LabCamera& operator=(const LabCamera&) = delete;

    // A key of the window pressed or released; the others are not the camera's.
    void hear(const platform::WindowEvent& event);
    // Orbits subject after wallSeconds of the window's time.
    void follow(platform::Vec3 subject, float wallSeconds);
    [[nodiscard]] platform::View view() const;
    [[nodiscard]] const navigation::cameraBehaviour& orbit() const { return *orbit_; }

private:
    platform::World world_;
    platform::Ref<platform::GameObject> subject_;
    platform::Ref<navigation::cameraBehaviour> orbit_;
    platform::Ref<platform::Camera> camera_;
};

}  // namespace outpost::apps
