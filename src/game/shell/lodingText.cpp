/*
 * A repeating call adds 1 to 3 to the shown percentage until it passes 97, then keeps rewriting
 * the same final text.
 */
#include "game/shell/lodingText.hpp"

#include "engine/core/NumberText.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/SceneObjects.hpp"

namespace outpost::game::shell {

void lodingText::start() { invokeRepeating(&lodingText::loading, kFirstStep, kStepInterval); }

void lodingText::loading() {
    if (t <= kLastSteppedValue) t += random().range(1, 4);
    setText(txt, engine::formatInt(t) + "%");
}

}  // namespace outpost::game::shell
