/*
 * Reveals str in a label through one routine, restarted whenever update finds the label empty.
 */
#include "game/shell/typeWriter.hpp"

#include "engine/scene/SceneObjects.hpp"

namespace outpost::game::shell {

void typeWriter::start() { restart(); }

void typeWriter::update() {
    if (myText && myText->text.empty()) restart();
}

engine::Routine typeWriter::AnimateText(std::string strComplete) {
    // strComplete is a by-value copy, so clearing str here leaves the text to type intact.
    str.clear();
    for (char next : strComplete) {
        str += next;
        setText(myText, str);
        co_await engine::waitRealSeconds(speed);
    }
}

void typeWriter::restart() {
    stopRoutine(typing_);
    typing_ = startRoutine(AnimateText(str));
}

}  // namespace outpost::game::shell
