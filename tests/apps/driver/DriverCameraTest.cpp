// The bullet camera as a driver's client sees it: a last head shot through "hit" starts it,
// "camera" and "get" follow its flight and arrival, and the mission is won after it.

#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/driver/Driver.hpp"
#include "game/scenes/PlayScene.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/ropeOff.hpp"
#include "support/TestWorld.hpp"

namespace {

using Json = nlohmann::json;

// Plays a level through the driver's JSON commands and follows the bullet camera from the last
// head shot to the victory. SetUp starts the level and steps frames until the rope hand-over has
// begun, so the test body starts with play under way. From there the test sends requests through
// ask() and reads the replies, and game time moves on through its "frames" requests.
class DriverCamera : public ::testing::Test {
protected:
    void SetUp() override {
        outpost::game::scenes::registerPlayScene(world);
        ASSERT_TRUE(outpost::game::shell::startLevel(world, 1));
        // Waits for at most 720 requests. The assertion after the loop tells a hand-over from a
        // wait that ran out.
        for (int i = 0; i < 60 * 12 && !handedOver(); ++i)
            ask(R"({"cmd":"frames"})");
        ASSERT_TRUE(handedOver());
    }
    [[nodiscard]] static bool handedOver() {
        const auto* handOver = outpost::game::shell::ropeOff::instance().get();
        return handOver && handOver->Isstart;
    }
    Json ask(const std::string& line) { return driver.answer(line); }
    // The id of a live enemy that has had its first frame, waiting for one to come.
    int liveEnemy() {
        for (int i = 0; i < 60 * 60; ++i) {
            const Json list = ask(R"({"cmd":"enemies"})");
            for (const Json& enemy : list["enemies"]) {
                if (enemy["alive"].get<bool>()) {
                    ask(R"({"cmd":"frames"})");
                    return enemy["id"].get<int>();
                }
            }
            ask(R"({"cmd":"frames"})");
        }
        // No enemy came within 3600 rounds.
        return 0;
    }
    Json headShot(int id) {
        // The text stops after "enemy": so that the id and closing brace can be added; id 3 ends
        // it with "enemy":3}.
        return ask(R"({"cmd":"hit","part":"head","damage":1000,"distance":5,"enemy":)" + std::to_string(id) + "}");
    }
    float speed() { return ask(R"({"cmd":"get","field":"actionBulletScript.speed"})")["value"].get<float>(); }

    // Members are built in this order, and the driver takes the world and both streams, so it must
    // stay last. The fixed seed keeps runs repeatable.
    outpost::testing::TestWorld world{outpost::engine::WorldOptions{.seed = 5}};
    std::istringstream in;
    std::ostringstream out;
    outpost::apps::Driver driver{world, nullptr, in, out};
};

TEST_F(DriverCamera, ALastHeadShotRunsTheWholeReplayAndThenTheVictory) {
    const int cash = ask(R"({"cmd":"state"})")["cash"].get<int>();
    const Json first = headShot(liveEnemy());
    ASSERT_EQ(first["alive"], false) << first.dump();
    // The first kill leaves another enemy to come, so no replay may start yet.
    EXPECT_TRUE(ask(R"({"cmd":"camera"})")["actionBullet"].is_null());
    const Json last = headShot(liveEnemy());
    ASSERT_EQ(last["alive"], false) << last.dump();

    Json camera = ask(R"({"cmd":"camera"})");
    ASSERT_FALSE(camera["actionBullet"].is_null());
    EXPECT_EQ(camera["enabled"], Json::array({"actionCam"}));
    for (const char* canvas : {"canvasUi", "canvasMap"}) {
        EXPECT_FALSE(ask(std::string(R"({"cmd":"shown","object":")") + canvas + "\"}")["shown"].get<bool>());
    }
    // Asking for eleven frames and then one pins the jump in speed to the twelfth: 11 before it,
    // 31 after.
    EXPECT_FLOAT_EQ(ask(R"({"cmd":"frames","n":11})")["timeScale"].get<float>(), 0.005f);
    EXPECT_FLOAT_EQ(speed(), 11.0f);
    ask(R"({"cmd":"frames"})");
    EXPECT_FLOAT_EQ(speed(), 31.0f);

    for (int i = 0; i < 60 * 60 && !camera["actionBullet"]["arrived"].get<bool>(); ++i) {
        ask(R"({"cmd":"frames"})");
        camera = ask(R"({"cmd":"camera"})");
        // The slow scale is checked only while the bullet is in flight, as on arrival it changes
        // to 0.5.
        if (!camera["actionBullet"]["arrived"].get<bool>()) {
            EXPECT_FLOAT_EQ(camera["timeScale"].get<float>(), 0.005f);
        }
    }
    ASSERT_TRUE(camera["actionBullet"]["arrived"].get<bool>());
    EXPECT_FLOAT_EQ(camera["timeScale"].get<float>(), 0.5f);
    const Json rig = ask(R"({"cmd":"animator","object":"actionCam"})");
    EXPECT_EQ(rig["current"], "actionCam2");
    const double arrivedAt = camera["time"].get<double>();

    // The camera is read after every frame, so the end is timed at the first reply without a
    // bullet, as the arrival was.
    for (int i = 0; i < 60 * 60 && !camera["actionBullet"].is_null(); ++i) {
        ask(R"({"cmd":"frames"})");
        camera = ask(R"({"cmd":"camera"})");
    }
    EXPECT_NEAR(camera["time"].get<double>() - arrivedAt, 1.7, 0.01);
    EXPECT_EQ(camera["enabled"], Json::array({"Main Camera", "weaponCam"}));
    EXPECT_TRUE(ask(R"({"cmd":"shown","object":"canvasUi"})")["shown"].get<bool>());

    ask(R"({"cmd":"frames","n":720})");
    const Json state = ask(R"({"cmd":"state"})");
    EXPECT_TRUE(state["IsLevelComplete"].get<bool>());
    EXPECT_TRUE(ask(R"({"cmd":"shown","object":"levelComplete"})")["shown"].get<bool>());
    // Cash is compared with the amount read before the first shot, so the two kills and the
    // victory together must add exactly 700.
    EXPECT_EQ(state["cash"].get<int>(), cash + 500 + 200);
}

}  // namespace
