#pragma once
// The menu's firing preview: each of the first four store weapons that is on display plays
// its firing animation and sound once. The later weapons have no preview.

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class FiringPreview : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static constexpr int kPreviewedModels = 4;  // display models
    static constexpr std::array<std::string_view, kPreviewedModels> kStates = {"pistolanimformenu", "m4menu", "akmenu",
                                                                               "shotgunanim"};

    // The store's display models 0 to 3 (its assaults), wired by the scene.
    std::array<Object, kPreviewedModels> assaults;
    Object pistolAnimator;
    Object M4Animator;
    Object ak47Animator;
    Object shotgunAnimator;
    std::array<std::optional<engine::AudioClip>, kPreviewedModels> fireSounds;

    // Plays on the audio source of this component's object.
    void firePistol();

private:
    [[nodiscard]] const Object& animatorOf(int model) const;
    void fire(int model);
};

}  // namespace outpost::game::shell
