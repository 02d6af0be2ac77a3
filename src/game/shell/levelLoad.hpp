#pragma once
// The play scene's set-up from the level record, once per load: the mode's environment,
// the player's start, and the enemy spawner's limits, hit points and hunting.

#include <array>
#include <vector>

#include "engine/core/Quat.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class selectLevel;

class levelLoad : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    struct StartPoint {
        engine::Vec3 position;  // m (world)
        engine::Quat rotation;  // world space
    };

    static inline const engine::WorldStatic<engine::Ref<levelLoad>> instance;

    Object SpawnpointsManager1;
    Object SpawnpointsManager3;
    int powerofenemies = 0;  // each enemy's hit points
    std::vector<StartPoint> playerPosM1;
    std::vector<StartPoint> playerPosM3;
    std::array<StartPoint, 20> playerPosM2{};
    std::array<Object, 20> M2levels;
    std::array<Object, 3> modes;
    Object playerMain;
    Object Mod1;
    Object Mod3;
    float totalTime = 0.0f;  // s (scaled) left in the mission

    void onEnable() override;

private:
    void openMap(const selectLevel& record, const std::vector<StartPoint>& starts, int mode, const Object& extras,
                 const Object& spawnerObject);
    void placePlayer(const StartPoint& start);
};

}  // namespace outpost::game::shell
