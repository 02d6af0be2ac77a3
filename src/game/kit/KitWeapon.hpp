#pragma once
// One weapon of the player's KitWeaponSet, a child of the set's object. It is shown while it
// is the current weapon and can be selected only while haveWeapon (carried) is set. Held
// fire shoots one hit-scan ray per fireInterval along the camera's forward axis through
// Physics::raycast: where it strikes, KitEffects moves its impact marker, and a KitBodyPart
// on the struck collider receives the hit (damage, direction, the shooter's position and
// transform, isPlayer true, isExplosion false). An empty magazine, or the reload latch,
// starts a reload. showAction is the finishing-shot hook the game calls after every NPC
// death: when the mission has no enemy left, the last shot did not strike an object tagged
// "barrel", no finishing shot is running yet, and bullet and bulletPos are set, it creates a
// copy of bullet at bulletPos. deliverShot is what a shot does where it strikes, for the
// weapon's own rays and for anyone who shoots on its behalf (a driver, a test); with a
// simpleBullet set it also sends a copy of it, the shot's tracer, from bulletPos (or the shot's
// origin) towards the impact marker.

#include <optional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/kit/KitWeaponSettings.hpp"

namespace outpost::engine {
class Collider;
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitWeaponSet;

class KitWeapon : public engine::Component {
public:
    static constexpr std::string_view kBarrelTag = "barrel";

    KitWeaponSettings settings;

    bool haveWeapon = false;
    bool showAimingCrosshair = true;
    // The last shot struck an object tagged "barrel".
    bool barrelHit = false;

    // The finishing-shot object and the point it starts from.
    engine::Template bullet;
    engine::Ref<engine::GameObject> bulletPos;
    // The tracer every shot that strikes something sends from bulletPos.
    engine::Template simpleBullet;
    // Played on the weapon's own audio source as it fires and as it starts a reload.
    std::optional<engine::AudioClip> shotSound;
    std::optional<engine::AudioClip> reloadSound;

    void start() override;
    void update() override;

    void showAction();
    // A shot of damage from origin along direction that struck collider at point, with the
    // struck surface facing normal: the impact marker moves there, barrelHit tells whether it
    // was a barrel, and a body part on the collider takes the hit from the player.
    void deliverShot(engine::Collider& struck, engine::Vec3 point, engine::Vec3 normal, engine::Vec3 origin,
                     engine::Vec3 direction, float damage);

    [[nodiscard]] int bulletsLeft() const { return bulletsLeft_; }
    [[nodiscard]] bool reloading() const { return reloadLeft_ > 0.0f; }

private:
    [[nodiscard]] KitWeaponSet* set() const;
    void startReload();
    void advanceReload(float seconds);
    void shoot(const KitWeaponSet& set);
    void sound(const std::optional<engine::AudioClip>& clip);
    void strike(const KitWeaponSet& set);

    // Looked up once and kept (KitLookup.hpp).
    mutable engine::Ref<KitWeaponSet> set_;
    int bulletsLeft_ = 0;
    float cooldown_ = 0.0f;
    float reloadLeft_ = 0.0f;
};

}  // namespace outpost::game::kit
