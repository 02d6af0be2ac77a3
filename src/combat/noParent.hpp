#pragma once
// Detaches its object on the first frame: it becomes a root object where it stands.

#include "platform/scene/Component.hpp"

namespace outpost::combat {

class noParent : public platform::Component {
public:
    void start() override;
};

}  // namespace outpost::combat
