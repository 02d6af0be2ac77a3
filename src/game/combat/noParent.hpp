#pragma once
// Detaches its object on the first frame: it becomes a root object where it stands.

#include "engine/scene/Component.hpp"

namespace outpost::game::combat {

class noParent : public engine::Component {
public:
    void start() override;
};

}  // namespace outpost::game::combat
