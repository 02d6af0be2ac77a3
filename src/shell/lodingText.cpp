/*
 * Steps a percentage label on a repeating timer, adding 1 to 3 per tick until it passes 97, then
 * rewriting the same text.
 */
#include "shell/lodingText.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/SceneObjects.hpp"

namespace outpost::shell {

void lodingText::start() { invokeRepeating(&lodingText::loading, kFirstStep, kStepInterval); }

void lodingText::loading() {
    if (t <= kLastSteppedValue) t += random().range(1, 4);
    setText(txt, platform::formatInt(t) + "%");
}

}  // namespace outpost::shell
