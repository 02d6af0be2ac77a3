#pragma once
// The laboratory window's orbit camera: the keypad's cameraBehaviour in a world of its own that
// follows the drone's position on the window's clock. The keys that steer it never reach the
// flight's world and it turns while the flight is paused; the arrow keys steer it as keypad 4, 6,
// 8 and 2 do.

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/World.hpp"
#include "render/View.hpp"
#include "render/WindowEvent.hpp"

namespace outpost::lab::navigation {
class cameraBehaviour;
}  // namespace outpost::lab::navigation

namespace outpost::engine {
class Camera;
class GameObject;
}  // namespace outpost::engine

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
    void hear(const render::WindowEvent& event);
    // Orbits subject after wallSeconds of the window's time.
    void follow(engine::Vec3 subject, float wallSeconds);
    [[nodiscard]] render::View view() const;
    [[nodiscard]] const lab::navigation::cameraBehaviour& orbit() const { return *orbit_; }

private:
    engine::World world_;
    engine::Ref<engine::GameObject> subject_;
    engine::Ref<lab::navigation::cameraBehaviour> orbit_;
    engine::Ref<engine::Camera> camera_;
};

}  // namespace outpost::apps
