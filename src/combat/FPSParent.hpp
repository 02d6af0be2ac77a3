#pragma once
// The persistent player root: the first one survives scene loads, and one that arrives with
// a later scene removes itself.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/WorldStatic.hpp"

namespace outpost::combat {

class FPSParent : public platform::Component {
public:
    static inline const platform::WorldStatic<platform::Ref<FPSParent>> _Instance;

    void awake() override;
};

}  // namespace outpost::combat
