#pragma once
// A typewriter effect: a label's text appears one character at a time, on real time so that
// it also types over a frozen scene, and starts over whenever the label is emptied.

#include <string>

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

namespace outpost::platform {
class Text;
}  // namespace outpost::platform

namespace outpost::shell {

class typeWriter : public platform::Component {
public:
    std::string str;
    float speed = 0.5f;
    platform::Ref<platform::Text> myText;

    void start() override;
    void update() override;
    platform::Routine AnimateText(std::string strComplete);

private:
    // Stops the typing under way first: two routines typing into one label would interleave.
    void restart();

    // 0 while nothing types: routine ids start at 1.
    platform::RoutineId typing_ = 0;
};

}  // namespace outpost::shell
