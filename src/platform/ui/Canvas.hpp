#pragma once
// The root of a group of widgets; canvases with a higher sorting order are drawn on top.

#include "platform/scene/Component.hpp"

namespace outpost::platform {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace outpost::platform
