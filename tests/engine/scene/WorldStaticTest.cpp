#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

using testing::TestWorld;

const WorldStatic<int> counter{5};

// Counts in its world's counter whenever the engine calls it.
class Counting : public Component {
public:
    void awake() override { ++counter(); }
    void onEnable() override { ++counter(); }
    void onDisable() override { ++counter(); }
    void update() override { ++counter(); }
};

TEST(WorldStatic, EachWorldStartsFromTheFirstValueAndKeepsItsOwn) {
    TestWorld first;
    counter() = 9;
    TestWorld second;
    EXPECT_EQ(counter(), 5);
    counter() = 1;
    EXPECT_EQ(counter.in(first), 9);
    EXPECT_EQ(counter.in(second), 1);
}

TEST(WorldStatic, HooksReadTheirOwnWorldWhicheverWorldIsCurrent) {
    World quiet;
    World busy;
    GameObject& object = busy.createObject("o");
    {
        // A quiet world is current while every kind of engine call reaches busy's component.
        const World::Current current(quiet);
        object.addComponent<Counting>();  // awake, onEnable
        object.setActive(false);          // onDisable
        object.setActive(true);           // onEnable
        busy.runFrame(1.0f / 60.0f);      // update
        EXPECT_EQ(World::current(), &quiet);
    }
    EXPECT_EQ(counter.in(busy), 5 + 5);
    EXPECT_EQ(counter.in(quiet), 5);
    EXPECT_EQ(World::current(), nullptr);
}

TEST(WorldStaticDeathTest, ReadingWithNoWorldEnteredStopsTheProgram) { EXPECT_DEATH(counter(), "check failed: a world static was read with no world entered"); }

}  // namespace
}  // namespace outpost::engine
