#pragma once
// The level advance after a won mission: the next level of the mode, a return to the mode
// screen after a mode's tenth level, or the first level of the next mode in the chain
// 1 -> 3 -> 2 -> 1 after its twentieth.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/WorldStatic.hpp"

namespace outpost::shell {

class nextLevelData : public platform::Component {
public:
    static inline const platform::WorldStatic<platform::Ref<nextLevelData>> instance;

    void start() override;
    void nextLevelDataFunc();
};

}  // namespace outpost::shell
