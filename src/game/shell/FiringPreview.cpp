/*
 * Walks the display models and, for each one shown, plays the animator state and the sound that
 * share its index. Animator and sound are optional and independent, so a model lacking one still
 * plays the other.
 */
#include "game/shell/FiringPreview.hpp"

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/scene/SceneObjects.hpp"

namespace outpost::game::shell {

void FiringPreview::firePistol() {
    for (int model = 0; model < kPreviewedModels; ++model) {
        if (engine::isShown(assaults[static_cast<std::size_t>(model)])) fire(model);
    }
}

const FiringPreview::Object& FiringPreview::animatorOf(int model) const {
    // The order must match assaults, kStates and fireSounds: index 2 is the ak47Animator with
    // "akmenu". The returned reference is to the member, so it outlives this local array.
    const std::array<const Object*, kPreviewedModels> animators = {&pistolAnimator, &M4Animator, &ak47Animator,
                                                                   &shotgunAnimator};
    return *animators[static_cast<std::size_t>(model)];
}

void FiringPreview::fire(int model) {
    const auto index = static_cast<std::size_t>(model);
    if (const Object& holder = animatorOf(model)) {
        if (auto* animator = holder->getComponent<engine::Animator>()) animator->play(kStates[index]);
    }
    const engine::Ref<engine::AudioSource> source = require<engine::AudioSource>();
    if (source && fireSounds[index]) source->playOneShot(*fireSounds[index], 1.0f);
}

}  // namespace outpost::game::shell
