#pragma once
// The look of the catalogue's weapons: four boxes and a capsule a gun is made of (stock or grip,
// body, barrel and sight, in that order), by catalogue index, built along an object's +z axis
// with the muzzle ahead. The store shows them large and turned side on in front of its camera;
// the play scene's weapons hold them small in the view.

#include "engine/core/Vec3.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

struct GunShape {
    // Box sizes, and the barrel's radius and length, in units of a gun held in the view.
    engine::Vec3 stock;
    engine::Vec3 body;
    float barrelRadius;
    float barrelLength;
    engine::Vec3 sight;
    engine::Color metal;
    engine::Color stockColor;

    // The shape of catalogue index 0..10; the pistol's for any other.
    static GunShape of(int index);
};

// The four parts as children of parent ("stock", "body", "barrel", "sight"), the body centred
// at at in parent's space, every size times scale.
void buildGunModel(engine::World& world, engine::GameObject& parent, const GunShape& shape, engine::Vec3 at,
                   float scale);

// The store's display of catalogue index under model: the gun side on, in front of the
// store's camera on the left of the screen.
void buildStoreModel(engine::World& world, engine::GameObject& model, int index);

}  // namespace outpost::game::scenes
