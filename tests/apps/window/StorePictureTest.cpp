// The menu's store in a picture: the weapon it sells stands as a model on the left of the
// screen, and another weapon stepped to is another model.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "apps/window/Screenshot.hpp"
#include "engine/media/Camera.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "game/arsenal/weaponStore.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/menuManager.hpp"
#include "render/OffscreenRenderer.hpp"
#include "render/View.hpp"
#include "support/TestWorld.hpp"

namespace outpost::testing {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class StorePicture : public ::testing::Test {
protected:
    // A skip or a failed assertion here also keeps the test body from running, so the test may use
    // the renderer and the store without asking again.
    void SetUp() override {
        auto renderer = render::OffscreenRenderer::create(kWidth, kHeight);
        if (!renderer) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
        renderer_ = std::move(*renderer);
        game::scenes::registerGameScenes(world_);
        world_.scenes().loadSceneNow(game::shell::kMenuSceneIndex);
        world_.frames(1);
        game::shell::menuManager& menu = *game::shell::menuManager::instance();
        menu.mode1();
        world_.frames(7 * 60);
        menu.levelToStore();
        world_.frames(1);
        // The store exists only after the menu has been led to it, and the test dereferences
        // instance() on the strength of this check.
        ASSERT_TRUE(game::arsenal::weaponStore::instance());
    }
    render::RenderedImage picture() { return apps::pictureOf(*renderer_, world_, {}); }
    // Pixels that differ between two pictures within the box of the left half's middle.
    static int changed(const render::RenderedImage& a, const render::RenderedImage& b) {
        // At 640 by 360 the box spans x 80 to 319 and y 90 to 269, which is 43200 pixels; changes
        // outside it are not counted.
        int count = 0;
        for (int y = kHeight / 4; y < 3 * kHeight / 4; ++y)
            for (int x = kWidth / 8; x < kWidth / 2; ++x)
                count += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return count;
    }

    // The world is declared before the renderer, so the renderer is destroyed first.
    TestWorld world_;
    std::unique_ptr<render::OffscreenRenderer> renderer_;
};

TEST_F(StorePicture, ShowsTheWeaponItSellsAsAModel) {
    game::arsenal::weaponStore& store = *game::arsenal::weaponStore::instance();
    ASSERT_NE(engine::Camera::main(world_), nullptr);
    const render::RenderedImage pistol = picture();
    // Hiding only the model leaves the rest of the scene as it was, so the differing pixels are
    // the ones the model covers.
    engine::setShown(store.assaultObj, false);
    const render::RenderedImage none = picture();
    EXPECT_GT(changed(pistol, none), 400) << "the model shows where the stage is";
    // The model must be shown again before the step, or the second comparison would set a weapon
    // against whatever the step left hidden.
    engine::setShown(store.assaultObj, true);
    store.next_Weapon();
    const render::RenderedImage rifle = picture();
    EXPECT_GT(changed(pistol, rifle), 100) << "another weapon, another model";
}

}  // namespace
}  // namespace outpost::testing
