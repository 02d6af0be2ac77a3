/*
 * Keeps a keypad-steered orbit camera in a private world of two objects, a subject and an eye. Key
 * events become input there, follow moves the subject and steps the world, and view then reads the
 * camera.
 */
#include "apps/LabCamera.hpp"

#include <optional>
#include <string_view>

#include "navigation/cameraBehaviour.hpp"
#include "platform/media/Camera.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::apps {

namespace {

// The arrows as the keypad keys that cameraBehaviour reads.
std::string_view keypadName(std::string_view key) {
    if (key == "LeftArrow") return "Keypad4";
    if (key == "RightArrow") return "Keypad6";
    if (key == "UpArrow") return "Keypad8";
    if (key == "DownArrow") return "Keypad2";
    return key;
}

}  // namespace

LabCamera::LabCamera(float radius) {
    platform::World::BuildScope scope(world_);
    platform::GameObject& subject = world_.createObject("followThis");
    platform::GameObject& eye = world_.createObject("labCamera");
    camera_ = platform::makeRef(eye.addComponent<platform::Camera>());
    auto& orbit = eye.addComponent<navigation::cameraBehaviour>();
    orbit.followThis = subject.ref();
    orbit.radius = radius;
    orbit_ = platform::makeRef(orbit);
    subject_ = subject.ref();
}

void LabCamera::hear(const platform::WindowEvent& event) {
    // A press taken by a widget is dropped but its release still passes, so a key cannot stay held
    // after a widget takes over.
    if (event.kind != platform::WindowEvent::Kind::Key || (event.down && event.takenByWidgets)) return;
    world_.input().setKey(keypadName(event.name), event.down);
}

void LabCamera::follow(platform::Vec3 subject, float wallSeconds) {
    // The subject moves before the frame runs, so the orbit works from this call's position.
    subject_->transform().setPosition(subject);
    world_.runFrame(wallSeconds);
}

platform::View LabCamera::view() const { return platform::View::of(*camera_).value_or(platform::View{}); }

}  // namespace outpost::apps
