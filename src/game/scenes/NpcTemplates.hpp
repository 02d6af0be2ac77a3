#pragma once
// The NPC enemies of the play scene and what they drop. An NPC is a root with the kit's AI,
// damage receiver and voice; under it the model (its rig, then its body mesh), its x-ray
// overlay, one child per body part (a "Flesh" collider on a kinematic body with the
// hit-location component; the head carries the head-shot clip and the highest multiplier)
// and a health bar.

#include <string>
#include <vector>

#include "engine/core/Vec3.hpp"
#include "engine/scene/Template.hpp"

namespace outpost::game::scenes {

struct BodyPartDef {
    std::string name;
    engine::Vec3 position;  // m, in the NPC's frame
    float radius;           // m
    // Full length along the part's axis, m; 0 makes a sphere.
    float length;
    // 0 = x, 1 = y (upright), 2 = z (along the body).
    int axis;
    float damageMultiplier;  // on the player's damage
    bool head;
};

struct NpcDef {
    std::string name;
    float hitPoints = 100.0f;     // hit points
    float walkSpeed = 1.5f;       // m/s
    float runSpeed = 3.5f;        // m/s
    float attackRange = 2.5f;     // m
    float attackDamage = 6.0f;    // hit points
    float attackInterval = 1.5f;  // s (scaled)
    std::string dieSound;
    std::vector<BodyPartDef> parts;

    static NpcDef soldier();
    static NpcDef commando();
    static NpcDef wolf();
    static NpcDef dog();
};

engine::Template makeNpcTemplate(const NpcDef& def);

// The NPC coming down under a parachute onto the point it is created at: a root "paratrooper"
// high above it that sinks (ParachuteDrop) with its parachute "parasout" (a canopy and the
// hanging figure) as child 0 and the NPC, hidden, as child 1; on landing the parachute goes,
// the NPC is shown and leaves the rig behind as a root object of its own.
engine::Template makeParatrooperTemplate(const NpcDef& def);

// What a killed NPC may leave, each "Usable" for the aim ray's pick-up button: a health pack
// (the combat layer's), one of three guns (the store's carbine, shotgun and SC rifle: kit slots
// 3, 6 and 4, weapons the player does not carry from the start), or the kit's small health
// pack that stands in when the drawn kind has run out.
engine::Template makeHealthDrop();
std::vector<engine::Template> makeGunDrops();
engine::Template makeFallbackDrop();

}  // namespace outpost::game::scenes
