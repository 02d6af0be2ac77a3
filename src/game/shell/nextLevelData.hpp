#pragma once
// The level advance after a won mission: the next level of the mode, a return to the mode
// screen after a mode's tenth level, or the first level of the next mode in the chain
// 1 -> 3 -> 2 -> 1 after its twentieth.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::game::shell {

class nextLevelData : public engine::Component {
public:
    static inline const engine::WorldStatic<engine::Ref<nextLevelData>> instance;

    void start() override;
    void nextLevelDataFunc();
};

}  // namespace outpost::game::shell
