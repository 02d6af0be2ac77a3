#pragma once
// Scene helpers for the physics tests: boxes and spheres on objects, a component that counts
// contact callbacks, and running whole physics steps.

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace outpost::engine::testing {

constexpr float kStep = 0.02f;

// One frame of exactly one fixed step per call.
inline void steps(World& world, int n) {
    for (int i = 0; i < n; ++i)
        world.runFrame(kStep);
}

inline GameObject& staticBox(World& world, const std::string& name, Vec3 position, Vec3 size = Vec3::one()) {
    GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    object.addComponent<BoxCollider>().size = size;
    return object;
}

inline Rigidbody& dynamicBox(World& world, const std::string& name, Vec3 position, Vec3 size = Vec3::one()) {
    GameObject& object = staticBox(world, name, position, size);
    return object.addComponent<Rigidbody>();
}

struct ContactRecorder : Component {
    int triggers = 0;
    int collisions = 0;
    Collider* lastTrigger = nullptr;
    std::vector<Collision> log;

    void onTriggerEnter(Collider& other) override {
        ++triggers;
        lastTrigger = &other;
    }
    void onCollisionEnter(const Collision& collision) override {
        ++collisions;
        log.push_back(collision);
    }
};

}  // namespace outpost::engine::testing
