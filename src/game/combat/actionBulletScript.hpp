#pragma once
// The finishing shot replayed as a slow-motion bullet flight, on the bullet object the kit's
// weapon creates at its muzzle after the mission's last kill. While it flies the HUD and the
// player's cameras are off and time almost stands still (0.005) as the bullet speeds up
// frame by frame towards the kit's impact marker; on arrival the blood bursts, time runs at
// half speed, the NPC's death sound and, for a head shot, the head-shot sound and the x-ray
// look play, and 1.7 s of scaled time later destroyThis brings the cameras and HUD back and
// removes the bullet.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace outpost::engine

namespace outpost::game::combat {

class actionBulletScript : public engine::Component {
public:
    static constexpr std::string_view kTag = "actionBullet";
    static constexpr std::string_view kMainCanvasTag = "canvas";
    static constexpr std::string_view kUiCanvasTag = "canvas1";
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    static constexpr std::string_view kWeaponCameraTag = "WeaponCam";
    static constexpr std::string_view kFlightState = "actionCam";
    static constexpr std::string_view kArrivalState = "actionCam2";
    static constexpr float kFlightTimeScale = 0.005f;  // scaled seconds per real second
    static constexpr float kArrivalTimeScale = 0.5f;   // scaled seconds per real second
    static constexpr float kArrivalDistance = 0.05f;   // m
    static constexpr float kEndSeconds = 1.7f;         // s (scaled)
    // The ramp: one m/s a frame up to 10, then twenty a frame while below 7000.
    static constexpr float kSlowRampEnd = 10.0f;
    static constexpr float kTopSpeed = 7000.0f;

    static inline const engine::WorldStatic<engine::Ref<actionBulletScript>> instance;

    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<engine::GameObject> actionCam;
    engine::Ref<engine::AudioSource> mySource;
    std::optional<engine::AudioClip> headShot;
    float speed = 0.0f;  // m per scaled second
    bool isOnce1 = false;
    bool isOnce = false;
    bool isAction = false;
    engine::Ref<engine::ParticleSystem> partSys;
    // Shader names, empty when the world has no such shader.
    std::string shader1;
    std::string shader2;

    void awake() override;
    void update() override;

    void destroyThis();
    void headtempFunc();

    // Whether destroyThis has been scheduled, which happens once, on the first arrived frame.
    [[nodiscard]] bool ending() const { return ending_; }

private:
    void arrive();
    void burst();
    void showXray();
    void playDeathSound();
    void playState(std::string_view state);
    void endWithoutImpact();
    void restoreTimeScale();
    [[nodiscard]] bool fatalHeadShot() const;
    [[nodiscard]] engine::GameObject* impact() const;
    [[nodiscard]] engine::GameObject* imapctBlood() const;

    bool ending_ = false;
};

}  // namespace outpost::game::combat
