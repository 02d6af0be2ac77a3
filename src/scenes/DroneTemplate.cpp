/*
 * Builds a drone from a configuration whenever the returned template is called. The body comes
 * first with its physics, sensors and controller, then the rotors and the frame mesh as its
 * children, then a separate target marker. Once all of them exist, the controller gets references
 * to the sensors, rotors and marker. The order of creation is also the order of running, so moving
 * a component changes which values a step works with.
 */
#include "scenes/DroneTemplate.hpp"

#include <string>

#include "flight/Accelerometer.hpp"
#include "flight/Barometer.hpp"
#include "flight/GPS.hpp"
#include "flight/Gyro.hpp"
#include "flight/Magnetometer.hpp"
#include "flight/droneMovementController.hpp"
#include "flight/lineDrawer.hpp"
#include "flight/rotor.hpp"
#include "platform/media/LineRenderer.hpp"
#include "platform/media/MeshRenderer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

namespace outpost::scenes {

namespace {

using flight::rotor;
using platform::GameObject;
using platform::Quat;
using platform::Vec3;
using platform::World;

// Turns a rotor's forward axis (+z) onto the body's up (+y).
const Quat kRotorFacingUp = Quat::euler(-90.0f, 0.0f, 0.0f);

// The offset is in the body's own axes, so the rotor moves and tilts with the drone.
rotor& addRotor(World& world, GameObject& body, const char* name, Vec3 offset, bool counterclockwise) {
    GameObject& object = world.createObject(name, &body);
    object.transform().setLocalPosition(offset);
    object.transform().setLocalRotation(kRotorFacingUp);
    auto& r = object.addComponent<rotor>();
    r.counterclockwise = counterclockwise;
    object.addComponent<platform::MeshRenderer>();
    return r;
}

void addFrameMesh(World& world, GameObject& body, Vec3 size) {
    GameObject& frame = world.createObject("Body", &body);
    // Scaling this child and not the body keeps the size from stretching the rotors' offsets.
    frame.transform().setLocalScale(size);
    frame.addComponent<platform::MeshRenderer>();
}

// Fixed-step hooks run in creation order: the sensors measure first, then the controller
// sets the rotor powers, then the rotors push. The drawer starts before the controller,
// which takes its tickets on its first frame.
GameObject& buildDrone(World& world, const DroneConfig& config, Vec3 position, Quat rotation, GameObject* parent) {
    GameObject& body = world.createObject("drone", parent);
    body.tag = "Player";
    body.transform().setPositionAndRotation(position, rotation);
    auto& rb = body.addComponent<platform::Rigidbody>();
    rb.setMass(config.mass);
    rb.setDrag(config.drag);
    rb.setAngularDrag(config.angularDrag);
    body.addComponent<platform::BoxCollider>().size = config.bodySize;
    auto& gyro = body.addComponent<flight::Gyro>();
    auto& acc = body.addComponent<flight::Accelerometer>();
    auto& bar = body.addComponent<flight::Barometer>();
    auto& mag = body.addComponent<flight::Magnetometer>();
    auto& gps = body.addComponent<flight::GPS>();
    body.addComponent<platform::LineRenderer>();
    body.addComponent<flight::lineDrawer>();
    auto& controller = body.addComponent<flight::droneMovementController>();

    const float s = config.rotorSpacing;
    // The pair on the z arm gets one spin flag and the pair on the x arm the other. A spacing of
    // 0.2 puts helixV2 at (0, 0, -0.2) and helixO1 at (-0.2, 0, 0).
    rotor& v1 = addRotor(world, body, "helixV1", {0.0f, 0.0f, s}, false);
    rotor& v2 = addRotor(world, body, "helixV2", {0.0f, 0.0f, -s}, false);
    addFrameMesh(world, body, config.bodySize);
    rotor& o1 = addRotor(world, body, "helixO1", {-s, 0.0f, 0.0f}, true);
    rotor& o2 = addRotor(world, body, "helixO2", {s, 0.0f, 0.0f}, true);

    // Placed under the drone's parent and not under the body, so that the marker does not travel
    // along when the drone moves.
    GameObject& target = world.createObject("target", parent);
    target.transform().setPosition(position);

    // The controller had to be added before the rotors to run ahead of them, so its references can
    // only be filled in here.
    controller.gyro = platform::makeRef(gyro);
    controller.acc = platform::makeRef(acc);
    controller.bar = platform::makeRef(bar);
    controller.gps = platform::makeRef(gps);
    controller.mag = platform::makeRef(mag);
    controller.helixV1 = platform::makeRef(v1);
    controller.helixV2 = platform::makeRef(v2);
    controller.helixO1 = platform::makeRef(o1);
    controller.helixO2 = platform::makeRef(o2);
    controller.target = target.ref();
    return body;
}

}  // namespace

platform::Template droneTemplate(const DroneConfig& config) {
    // Captures a copy of the configuration, so the template may outlive the object the caller
    // passed in.
    return [config](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        return buildDrone(world, config, position, rotation, parent);
    };
}

}  // namespace outpost::scenes
