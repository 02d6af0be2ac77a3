// The menu's firing preview: the shown store weapon among the first four fires once, the
// others stay still.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "game/shell/FiringPreview.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using testing::TestWorld;

// The order is that of the assaults, fireSounds and kStates arrays, so one index picks the model,
// its clip and its animator state.
constexpr const char* kClips[] = {"pistolShot", "m4Shot", "akShot", "shotgunShot"};

// Wires four hidden models, four animators and one audio source to the preview. The plain TEST_F
// below can share the fixture because neither the constructor nor the helper reads the parameter.
class Preview : public ::testing::TestWithParam<int> {
protected:
    Preview() {
        engine::GameObject& menu = world.createObject("menu");
        source = &menu.addComponent<engine::AudioSource>();
        // Keeps the source from playing by itself, so the recorded plays come from the preview.
        source->playOnAwake = false;
        preview = &menu.addComponent<FiringPreview>();
        // The animators are separate named fields, so their addresses are gathered here to let the
        // loop fill them by index.
        FiringPreview::Object* animators[] = {&preview->pistolAnimator, &preview->M4Animator, &preview->ak47Animator,
                                              &preview->shotgunAnimator};
        for (int i = 0; i < FiringPreview::kPreviewedModels; ++i) {
            const auto index = static_cast<std::size_t>(i);
            engine::GameObject& model = world.createObject("assaults[" + std::to_string(i) + "]");
            // All models start hidden; a test shows the one it wants to fire.
            model.setActive(false);
            preview->assaults[index] = model.ref();
            engine::GameObject& animated = world.createObject("animator");
            // Each model gets an animator object of its own. They share a name, which does no harm
            // because they are wired by reference.
            animated.addComponent<engine::Animator>();
            *animators[i] = animated.ref();
            preview->fireSounds[index] = engine::AudioClip{kClips[i], 0.2f};
        }
        world.frames(1);
    }

    // Joins the states of all four animators into one list, so a single expected entry also proves
    // that the other three stayed still.
    [[nodiscard]] std::vector<std::string> playedStates() {
        std::vector<std::string> states;
        for (const FiringPreview::Object* animator :
             {&preview->pistolAnimator, &preview->M4Animator, &preview->ak47Animator, &preview->shotgunAnimator}) {
            for (const std::string& state : (*animator)->getComponent<engine::Animator>()->playedStates()) {
                states.push_back(state);
            }
        }
        return states;
    }

    TestWorld world;
    engine::AudioSource* source = nullptr;
    FiringPreview* preview = nullptr;
};

TEST_P(Preview, TheShownModelPlaysItsStateAndSoundOnceAtFullVolume) {
    const auto shown = static_cast<std::size_t>(GetParam());
    preview->assaults[shown]->setActive(true);
    preview->firePistol();
    EXPECT_EQ(playedStates(), std::vector<std::string>{std::string(FiringPreview::kStates[shown])});
    // An ASSERT, because the next lines read the first play and would go out of range on an empty
    // list.
    ASSERT_EQ(source->plays().size(), 1u);
    EXPECT_EQ(source->plays()[0].clip, kClips[shown]);
    EXPECT_FLOAT_EQ(source->plays()[0].volumeScale, 1.0f);
}

// The upper end of Range is excluded, so the indices run from 0 to 3.
INSTANTIATE_TEST_SUITE_P(Models, Preview, ::testing::Range(0, FiringPreview::kPreviewedModels));

// A later store weapon on display leaves the first four hidden.
TEST_F(Preview, NothingFiresWhileALaterWeaponIsShown) {
    // No model has been switched on, which leaves the preview nothing to fire.
    preview->firePistol();
    EXPECT_TRUE(playedStates().empty());
    EXPECT_TRUE(source->plays().empty());
}

}  // namespace
}  // namespace outpost::game::shell
