// The quit dialog: its animated opening, the way back and the quit request.

#include <gtest/gtest.h>

#include "engine/media/Animator.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/services/HeadlessAppQuitter.hpp"
#include "game/shell/QuitDialog.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using engine::isShown;
using testing::TestWorld;

// One sixty-fourth is a power of two, so adding up frame times brings no rounding error into the
// checks on when the animator stops.
constexpr float kFrame = 1.0f / 64.0f;
// The parts have indices 0 to 13, so the two that opening hides, 12 and 13, are the last ones.
constexpr int kContentParts = 14;

class Quit : public ::testing::Test {
protected:
    Quit() {
        dialog = &world.createObject("menu").addComponent<QuitDialog>();
        dialog->menuscreen = world.createObject("menuscreen").ref();
        engine::GameObject& panel = world.createObject("quitPanle");
        // The panel starts inactive and the animator disabled, so finding either one on in a test
        // is the work of showQuitPanel.
        panel.setActive(false);
        dialog->quitPanle = panel.ref();
        engine::GameObject& animated = world.createObject("rateUspanel", &panel);
        animator = &animated.addComponent<engine::Animator>();
        animator->setEnabled(false);
        engine::GameObject& content = world.createObject("content", &animated);
        for (int i = 0; i < kContentParts; ++i)
            world.createObject("part", &content);
        dialog->rateUspanel = animated.ref();
        world.frames(1, kFrame);
    }

    // Relies on content being the first child of rateUspanel; index must be below the number of
    // parts still there.
    [[nodiscard]] bool partShown(int index) {
        return dialog->rateUspanel->transform().child(0).child(index).gameObject().activeSelf();
    }

    TestWorld world;
    QuitDialog* dialog = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(Quit, OpeningShowsTheDialogAnimatesItForAWhileAndHidesTwoOfItsParts) {
    dialog->showQuitPanel();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_FALSE(isShown(dialog->menuscreen));
    EXPECT_TRUE(animator->enabled());
    for (int i = 0; i < kContentParts; ++i)
        EXPECT_EQ(partShown(i), i != 12 && i != 13) << "part " << i;

    // Checks 0.1 s before the limit, then two frames (about 0.03 s) past it, which leaves room for
    // the limit falling between frames.
    world.runFor(QuitDialog::kAnimatorSeconds - 0.1, kFrame);
    EXPECT_TRUE(animator->enabled());
    world.runFor(0.1 + 2 * kFrame, kFrame);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(Quit, NoClosesTheDialogAndShowsTheMainScreenWithoutQuitting) {
    dialog->showQuitPanel();
    dialog->quitno();
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_TRUE(isShown(dialog->menuscreen));
    EXPECT_FALSE(world.quitter().requested());
}

TEST_F(Quit, YesAsksTheApplicationToEnd) {
    dialog->showQuitPanel();
    // Opening alone must not request the end; the request has to come from quitYes.
    EXPECT_FALSE(world.quitter().requested());
    dialog->quitYes();
    EXPECT_TRUE(world.quitter().requested());
    EXPECT_TRUE(world.logged(engine::HeadlessAppQuitter::kQuitLine));
}

TEST_F(Quit, AContentWithFewerPartsIsLeftAsItIs) {
    engine::Transform& content = dialog->rateUspanel->transform().child(0);
    // Destroys parts 11, 12 and 13, leaving 0 to 10, so neither of the parts to hide exists. The
    // rising index needs destroyed children to keep their places until the frame below has run.
    for (int i = 11; i < kContentParts; ++i)
        world.destroy(content.child(i).gameObject());
    world.frames(1, kFrame);
    dialog->showQuitPanel();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(partShown(10));
}

}  // namespace
}  // namespace outpost::game::shell
