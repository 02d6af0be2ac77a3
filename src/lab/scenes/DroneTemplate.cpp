#include "lab/scenes/DroneTemplate.hpp"

#include <string>

#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/Accelerometer.hpp"
#include "lab/flight/Barometer.hpp"
#include "lab/flight/GPS.hpp"
#include "lab/flight/Gyro.hpp"
#include "lab/flight/Magnetometer.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/lineDrawer.hpp"
#include "lab/flight/rotor.hpp"

namespace outpost::lab::scenes {

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::World;
using flight::rotor;

// Turns a rotor's forward axis (+z) onto the body's up (+y).
const Quat kRotorFacingUp = Quat::euler(-90.0f, 0.0f, 0.0f);

rotor& addRotor(World& world, GameObject& body, const char* name, Vec3 offset, bool counterclockwise) {
    GameObject& object = world.createObject(name, &body);
    object.transform().setLocalPosition(offset);
    object.transform().setLocalRotation(kRotorFacingUp);
    auto& r = object.addComponent<rotor>();
    r.counterclockwise = counterclockwise;
    object.addComponent<engine::MeshRenderer>();
    return r;
}

void addFrameMesh(World& world, GameObject& body, Vec3 size) {
    GameObject& frame = world.createObject("Body", &body);
    frame.transform().setLocalScale(size);
    frame.addComponent<engine::MeshRenderer>();
}

// Fixed-step hooks run in creation order: the sensors measure first, then the controller
// sets the rotor powers, then the rotors push. The drawer starts before the controller,
// which takes its tickets on its first frame.
GameObject& buildDrone(World& world, const DroneConfig& config, Vec3 position, Quat rotation, GameObject* parent) {
    GameObject& body = world.createObject("drone", parent);
    body.tag = "Player";
    body.transform().setPositionAndRotation(position, rotation);
    auto& rb = body.addComponent<engine::Rigidbody>();
    rb.setMass(config.mass);
    rb.setDrag(config.drag);
    rb.setAngularDrag(config.angularDrag);
    body.addComponent<engine::BoxCollider>().size = config.bodySize;
    auto& gyro = body.addComponent<flight::Gyro>();
    auto& acc = body.addComponent<flight::Accelerometer>();
    auto& bar = body.addComponent<flight::Barometer>();
    auto& mag = body.addComponent<flight::Magnetometer>();
    auto& gps = body.addComponent<flight::GPS>();
    body.addComponent<engine::LineRenderer>();
    body.addComponent<flight::lineDrawer>();
    auto& controller = body.addComponent<flight::droneMovementController>();

    const float s = config.rotorSpacing;
    rotor& v1 = addRotor(world, body, "helixV1", {0.0f, 0.0f, s}, false);
    rotor& v2 = addRotor(world, body, "helixV2", {0.0f, 0.0f, -s}, false);
    addFrameMesh(world, body, config.bodySize);
    rotor& o1 = addRotor(world, body, "helixO1", {-s, 0.0f, 0.0f}, true);
    rotor& o2 = addRotor(world, body, "helixO2", {s, 0.0f, 0.0f}, true);

    GameObject& target = world.createObject("target", parent);
    target.transform().setPosition(position);

    controller.gyro = engine::makeRef(gyro);
    controller.acc = engine::makeRef(acc);
    controller.bar = engine::makeRef(bar);
    controller.gps = engine::makeRef(gps);
    controller.mag = engine::makeRef(mag);
    controller.helixV1 = engine::makeRef(v1);
    controller.helixV2 = engine::makeRef(v2);
    controller.helixO1 = engine::makeRef(o1);
    controller.helixO2 = engine::makeRef(o2);
    controller.target = target.ref();
    return body;
}

}  // namespace

engine::Template droneTemplate(const DroneConfig& config) {
    return [config](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        return buildDrone(world, config, position, rotation, parent);
    };
}

}  // namespace outpost::lab::scenes
