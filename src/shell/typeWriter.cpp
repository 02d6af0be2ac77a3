/*
 * Retypes str into a label through a routine, which restart() replaces with a new one.
 */
#include "shell/typeWriter.hpp"

#include "platform/scene/SceneObjects.hpp"

namespace outpost::shell {

void typeWriter::start() { restart(); }

void typeWriter::update() {
    if (myText && myText->text.empty()) restart();
}

platform::Routine typeWriter::AnimateText(std::string strComplete) {
    // strComplete is a separate copy, so clearing str does not lose the text being typed.
    str.clear();
    for (char next : strComplete) {
        str += next;
        setText(myText, str);
        co_await platform::waitRealSeconds(speed);
    }
}

void typeWriter::restart() {
    stopRoutine(typing_);
    typing_ = startRoutine(AnimateText(str));
}

}  // namespace outpost::shell
