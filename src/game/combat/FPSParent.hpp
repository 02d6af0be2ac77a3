#pragma once
// The persistent player root: the first one survives scene loads, and one that arrives with
// a later scene removes itself.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::game::combat {

class FPSParent : public engine::Component {
public:
    static inline const engine::WorldStatic<engine::Ref<FPSParent>> _Instance;

    void awake() override;
};

}  // namespace outpost::game::combat
