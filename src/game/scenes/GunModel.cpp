/*
 * Turns a row of sizes and colours into a gun made of simple meshes. GunShape::of picks the row,
 * and buildGunModel works out where stock, barrel and sight go from the body's size, so a row
 * holds no positions. The part helper makes a piece as a child object with a shape and a material.
 * buildStoreModel takes the same path under a turned display object, with a scale that brings the
 * gun to a fixed length.
 */
#include "game/scenes/GunModel.hpp"

#include <array>
#include <string>

#include "engine/core/Quat.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/MeshShape.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"
#include "game/scenes/SceneParts.hpp"

namespace outpost::game::scenes {

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vec3;

constexpr engine::Color kGunMetal{0.16f, 0.17f, 0.19f, 1.0f};
constexpr engine::Color kTan{0.52f, 0.44f, 0.3f, 1.0f};
// The stocks of both shotguns, indices 5 and 10, stay wooden whatever the finish.
constexpr engine::Color kWood{0.42f, 0.26f, 0.14f, 1.0f};
// The store's display: where the gun stands in front of its camera, how it is turned (muzzle
// to the right, a little towards the viewer) and how much larger than a held gun it is.
// Every gun is shown at one length, whatever its size in the hand.
constexpr Vec3 kStoreStand{-0.85f, 0.12f, 2.2f};
constexpr float kStoreTurn = 62.0f;
constexpr float kStoreLength = 1.3f;

// Catalogue order: pistol, M4 rifle, carbine, SC rifle, minigun, shotgun, PDR, then the
// second tier on the first tier's frames in a tan finish.
const std::array<GunShape, arsenal::kWeaponCount> kShapes{{
    {{0.03f, 0.07f, 0.035f}, {0.035f, 0.045f, 0.13f}, 0.008f, 0.05f, {0.01f, 0.012f, 0.03f}, kGunMetal, kGunMetal},
    {{0.035f, 0.055f, 0.09f}, {0.04f, 0.06f, 0.18f}, 0.011f, 0.18f, {0.015f, 0.018f, 0.05f}, kGunMetal, kGunMetal},
    {{0.035f, 0.05f, 0.07f}, {0.04f, 0.06f, 0.15f}, 0.011f, 0.12f, {0.015f, 0.018f, 0.04f}, kGunMetal, kGunMetal},
    {{0.035f, 0.06f, 0.11f}, {0.04f, 0.055f, 0.2f}, 0.01f, 0.26f, {0.028f, 0.03f, 0.12f}, kGunMetal, kGunMetal},
    {{0.04f, 0.05f, 0.05f}, {0.075f, 0.075f, 0.2f}, 0.03f, 0.22f, {0.02f, 0.02f, 0.05f}, kGunMetal, kGunMetal},
    {{0.035f, 0.06f, 0.12f}, {0.045f, 0.055f, 0.14f}, 0.017f, 0.22f, {0.01f, 0.012f, 0.03f}, kGunMetal, kWood},
    {{0.04f, 0.065f, 0.06f}, {0.05f, 0.07f, 0.14f}, 0.012f, 0.07f, {0.018f, 0.02f, 0.05f}, kGunMetal, kGunMetal},
    {{0.035f, 0.05f, 0.07f}, {0.04f, 0.06f, 0.15f}, 0.011f, 0.12f, {0.015f, 0.018f, 0.04f}, kTan, kTan},
    {{0.035f, 0.06f, 0.11f}, {0.04f, 0.055f, 0.2f}, 0.01f, 0.26f, {0.028f, 0.03f, 0.12f}, kTan, kTan},
    {{0.04f, 0.05f, 0.05f}, {0.075f, 0.075f, 0.2f}, 0.03f, 0.22f, {0.02f, 0.02f, 0.05f}, kTan, kTan},
    {{0.035f, 0.06f, 0.12f}, {0.045f, 0.055f, 0.14f}, 0.017f, 0.22f, {0.01f, 0.012f, 0.03f}, kTan, kWood},
}};

void part(engine::World& world, const std::string& name, GameObject& parent, Collider::ShapeSize size, Vec3 at,
          engine::Color color) {
    GameObject& object = node(world, name, parent);
    object.transform().setLocalPosition(at);
    object.addComponent<engine::MeshShape>().size = size;
    object.addComponent<engine::MeshRenderer>().material.color = color;
}

Collider::ShapeSize boxOf(Vec3 size) { return {Collider::ShapeKind::Box, size, 1}; }

}  // namespace

GunShape GunShape::of(int index) {
    // The index is checked before the cast, since a negative one would turn into a huge array
    // index; -1 and 11 both give row 0.
    return kShapes[static_cast<std::size_t>(arsenal::isWeaponIndex(index) ? index : 0)];
}

void buildGunModel(engine::World& world, GameObject& parent, const GunShape& shape, Vec3 at, float scale) {
    // A piece is centred on its position, so half the sum of two lengths puts them end to end. For
    // the pistol the stock sits at z = -(0.13 + 0.035) / 2 = -0.0825 and the barrel at (0.13 +
    // 0.05) / 2 = 0.09.
    const Vec3 stockAt{0.0f, -0.1f * shape.body.y, -(shape.body.z + shape.stock.z) / 2.0f};
    const Vec3 barrelAt{0.0f, 0.2f * shape.body.y, (shape.body.z + shape.barrelLength) / 2.0f};
    const Vec3 sightAt{0.0f, (shape.body.y + shape.sight.y) / 2.0f, 0.0f};
    // Offsets are scaled along with the sizes, so the pieces still meet at any scale; at itself is
    // not scaled.
    part(world, "stock", parent, boxOf(shape.stock * scale), at + stockAt * scale, shape.stockColor);
    part(world, "body", parent, boxOf(shape.body * scale), at, shape.metal);
    part(world, "barrel", parent,
         {Collider::ShapeKind::Capsule, {shape.barrelRadius * scale, shape.barrelLength * scale, 0.0f}, 2},
         at + barrelAt * scale, shape.metal);
    part(world, "sight", parent, boxOf(shape.sight * scale), at + sightAt * scale, shape.metal);
}

void buildStoreModel(engine::World& world, GameObject& model, int index) {
    GameObject& display = node(world, "display", model);
    display.transform().setLocalPosition(kStoreStand);
    display.transform().setLocalRotation(engine::Quat::euler(0.0f, kStoreTurn, 0.0f));
    const GunShape shape = GunShape::of(index);
    // The sight is left out, as it stands on the body and adds no length. The pistol measures
    // 0.035 + 0.13 + 0.05 = 0.215 and is scaled by 1.3 / 0.215, about 6.05, while the M4 rifle's
    // 0.45 gives about 2.89.
    const float length = shape.stock.z + shape.body.z + shape.barrelLength;
    buildGunModel(world, display, shape, {}, kStoreLength / length);
}

}  // namespace outpost::game::scenes
