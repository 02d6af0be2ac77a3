#pragma once
// The rigid-body world of one World, over Bullet. The frame loop steps it once per fixed step,
// after the components' fixedUpdate: transforms moved by code are pushed in, Bullet advances
// one step, drag is applied, poses and velocities are pulled back into the transforms, and
// the step's new contacts are reported to the components of both sides.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec3.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace outpost::engine {

class Collider;
class Rigidbody;
class World;

class Physics {
public:
    // Layers are indices 0..kLayerCount-1; a layer mask holds bit n for layer n.
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;
    static constexpr int kTransparentFxLayer = 1;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kWaterLayer = 4;
    static constexpr int kUiLayer = 5;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    // Layers below this one are kept for built-in names.
    static constexpr int kFirstUserLayer = 8;
    // An unbounded ray is cast this far (m), since Bullet needs an end point.
    static constexpr float kUnboundedRayLength = 10000.0f;

    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    Vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s^2, world frame
    // Ray casts report trigger colliders too unless this is switched off.
    bool queriesHitTriggers = true;

    void step(float seconds);

    // The nearest collider on a layer in layerMask along the ray, within maxDistance; a
    // collider the ray starts inside is not reported. Poses are those of the last step, and
    // colliders added since then are included.
    [[nodiscard]] std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                                    int layerMask = kDefaultRaycastLayers) const;
    // Every such collider, nearest first.
    [[nodiscard]] std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction,
                                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                                     int layerMask = kDefaultRaycastLayers) const;

    // The colliders in contact with this one after the last step, triggers among them, in no
    // particular order: a pair counts from when it overlaps while Bullet keeps a contact point.
    [[nodiscard]] std::vector<const Collider*> touching(const Collider& collider) const;

    // While ignored, the bodies (or static objects) the two colliders belong to pass through
    // each other and report no contact. The setting lasts until either collider is destroyed.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

    // -1 for a name that is not a layer.
    [[nodiscard]] int nameToLayer(std::string_view name) const;
    // Empty for a layer without a name.
    [[nodiscard]] std::string_view layerToName(int layer) const;
    // Names the first free layer (or returns the layer that already has the name); -1 when
    // all layers are named.
    int addLayer(std::string name);

private:
    friend class Collider;
    friend class Rigidbody;
    struct BodyRecord;
    struct ColliderRecord;
    struct Impl;

    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void forgetCollider(Collider& collider);
    // Brings Bullet's objects up to date with the components enabled since the last step.
    // Inline, since bodies ask before every force applied off their centre.
    void refreshStructure() const {
        if (structureDirty_) rebuildStructure();
    }
    void rebuildStructure() const;

    std::unique_ptr<Impl> impl_;
    std::array<std::string, kLayerCount> layerNames_;
    // Components enabled or disabled since Bullet's objects were last brought up to date.
    mutable bool structureDirty_ = false;
};

}  // namespace outpost::engine
