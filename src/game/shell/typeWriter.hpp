#pragma once
// A typewriter effect: a label's text appears one character at a time, on real time so that
// it also types over a frozen scene, and starts over whenever the label is emptied.

#include <string>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/time/Routine.hpp"

namespace outpost::engine {
class Text;
}  // namespace outpost::engine

namespace outpost::game::shell {

class typeWriter : public engine::Component {
public:
    std::string str;
    float speed = 0.5f;  // real seconds a character
    engine::Ref<engine::Text> myText;

    void start() override;
    void update() override;
    engine::Routine AnimateText(std::string strComplete);

private:
    // Stops the typing under way first: two routines typing into one label would interleave.
    void restart();

    // 0 while nothing types: routine ids start at 1.
    engine::RoutineId typing_ = 0;
};

}  // namespace outpost::game::shell
