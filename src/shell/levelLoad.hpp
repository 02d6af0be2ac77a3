#pragma once
// The play scene's set-up from the level record, once per load: the mode's environment,
// the player's start, and the enemy spawner's limits, hit points and hunting.

#include <array>
#include <vector>

#include "platform/core/Quat.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/WorldStatic.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::shell {

class selectLevel;

class levelLoad : public platform::Component {
public:
    using Object = platform::Ref<platform::GameObject>;

    struct StartPoint {
        platform::Vec3 position;
        platform::Quat rotation;
    };

    static inline const platform::WorldStatic<platform::Ref<levelLoad>> instance;

    Object SpawnpointsManager1;
    Object SpawnpointsManager3;
    int powerofenemies = 0;
    std::vector<StartPoint> playerPosM1;
    std::vector<StartPoint> playerPosM3;
    std::array<StartPoint, 20> playerPosM2{};
    std::array<Object, 20> M2levels;
    std::array<Object, 3> modes;
    Object playerMain;
    Object Mod1;
    Object Mod3;
    float totalTime = 0.0f;

    void onEnable() override;

private:
    void openMap(const selectLevel& record, const std::vector<StartPoint>& starts, int mode, const Object& extras,
                 const Object& spawnerObject);
    void placePlayer(const StartPoint& start);
};

}  // namespace outpost::shell
