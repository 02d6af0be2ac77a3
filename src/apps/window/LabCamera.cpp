/*
 * Runs a cameraBehaviour in a private world that holds two objects, the followed subject and the
 * eye. Window keys go into that world's input through hear, follow moves the subject and advances
 * the world by one frame, and view then reads the camera's result.
 */
#include "apps/window/LabCamera.hpp"

#include <optional>
#include <string_view>

#include "engine/media/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/cameraBehaviour.hpp"

namespace outpost::apps {

namespace {

// The arrows as the keypad keys that cameraBehaviour reads.
std::string_view keypadName(std::string_view key) {
    if (key == "LeftArrow") return "Keypad4";
    if (key == "RightArrow") return "Keypad6";
    if (key == "UpArrow") return "Keypad8";
    // Other names pass unchanged, so the real keypad keys work beside the arrows.
    if (key == "DownArrow") return "Keypad2";
    return key;
}

}  // namespace

LabCamera::LabCamera(float radius) {
    // The scope stays open until the constructor ends, so the orbit's target and radius are set
    // within it and before the first frame runs.
    engine::World::BuildScope scope(world_);
    engine::GameObject& subject = world_.createObject("followThis");
    engine::GameObject& eye = world_.createObject("labCamera");
    camera_ = engine::makeRef(eye.addComponent<engine::Camera>());
    auto& orbit = eye.addComponent<lab::navigation::cameraBehaviour>();
    orbit.followThis = subject.ref();
    orbit.radius = radius;
    orbit_ = engine::makeRef(orbit);
    subject_ = subject.ref();
}

void LabCamera::hear(const render::WindowEvent& event) {
    // A release is passed on even when a widget took it. Otherwise a key pressed before a widget
    // gained the keyboard would stay down and keep turning the camera.
    if (event.kind != render::WindowEvent::Kind::Key || (event.down && event.takenByWidgets)) return;
    world_.input().setKey(keypadName(event.name), event.down);
}

void LabCamera::follow(engine::Vec3 subject, float wallSeconds) {
    // The subject moves before the frame runs, so the orbit works from the new position.
    subject_->transform().setPosition(subject);
    world_.runFrame(wallSeconds);
}

// Falls back to a default View when none can be made from the camera.
render::View LabCamera::view() const { return render::View::of(*camera_).value_or(render::View{}); }

}  // namespace outpost::apps
