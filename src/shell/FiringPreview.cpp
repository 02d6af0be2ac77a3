/*
 * Goes through the first four store models and plays the preview of those that are shown. The
 * model number ties the display objects, animators, states and sounds together, so all four must
 * keep the same order.
 */
#include "shell/FiringPreview.hpp"

#include "platform/media/Animator.hpp"
#include "platform/media/AudioSource.hpp"
#include "platform/scene/SceneObjects.hpp"

namespace outpost::shell {

void FiringPreview::firePistol() {
    for (int model = 0; model < kPreviewedModels; ++model) {
        if (platform::isShown(assaults[static_cast<std::size_t>(model)])) fire(model);
    }
}

const FiringPreview::Object& FiringPreview::animatorOf(int model) const {
    // The array holds pointers to the members, so the returned reference stays valid after the
    // array is gone.
    const std::array<const Object*, kPreviewedModels> animators = {&pistolAnimator, &M4Animator, &ak47Animator,
                                                                   &shotgunAnimator};
    return *animators[static_cast<std::size_t>(model)];
}

void FiringPreview::fire(int model) {
    const auto index = static_cast<std::size_t>(model);
    // Animation and sound are independent: a missing animator does not silence the shot.
    if (const Object& holder = animatorOf(model)) {
        if (auto* animator = holder->getComponent<platform::Animator>()) animator->play(kStates[index]);
    }
    const platform::Ref<platform::AudioSource> source = require<platform::AudioSource>();
    if (source && fireSounds[index]) source->playOneShot(*fireSounds[index], 1.0f);
}

}  // namespace outpost::shell
