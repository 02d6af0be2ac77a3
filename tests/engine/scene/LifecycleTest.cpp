/*
 * Pins down when a world calls component hooks, by having a component append "id.hook" strings to
 * a journal that tests compare with the exact sequence they expect. Tests build objects in a
 * TestWorld, step it with runFrame or frames, and clear the journal where an earlier phase would
 * blur the comparison. The frame length decides whether a fixed step takes place: 0.02 gives one,
 * 0 gives none. The last tests turn to references, lookups and the separation of one world from
 * the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

using testing::TestWorld;

// Records every hook it receives, in order, into a shared journal.
class Recorder : public Component {
public:
    // The journal is held by reference, so it must outlive the component. The id keeps entries of
    // several recorders apart: id "a" yields "a.start".
    explicit Recorder(std::vector<std::string>& journal, std::string id = "r")
        : journal_(journal), id_(std::move(id)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* hook) { journal_.push_back(id_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string id_;
};

TEST(Lifecycle, CreationEnableFirstFrameDisableDestroyInOrder) {
    std::vector<std::string> journal;  // outlives the world, which records onDestroy as it goes
    TestWorld world;
    GameObject& object = world.createObject("o");
    object.addComponent<Recorder>(journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable"}));

    journal.clear();
    world.runFrame(0.02f);  // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"r.start", "r.fixedUpdate", "r.update", "r.lateUpdate"}));

    journal.clear();
    object.setActive(false);
    // This frame leaves no entry, so an inactive object gets no updates. Showing it again repeats
    // onEnable but not awake.
    world.runFrame(0.02f);
    object.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.onDisable", "r.onEnable"}));

    journal.clear();
    world.destroy(object);
    // Destruction waits for the end of the frame, so the object still gets update and lateUpdate.
    // With a length of zero there is no fixed step, hence no fixedUpdate in the list.
    world.runFrame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.update", "r.lateUpdate", "r.onDisable", "r.onDestroy"}));
}

TEST(Lifecycle, TemplateTreeIsCompleteBeforeAnyAwake) {
    std::vector<std::string> journal;  // outlives the world, which records onDestroy as it goes
    TestWorld world;
    Template tpl = [&](World& w, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& root = w.createObject("root", parent);
        root.transform().setPositionAndRotation(position, rotation);
        root.addComponent<Recorder>(journal, "root");
        GameObject& child = w.createObject("child", &root);
        child.addComponent<Recorder>(journal, "child");
        // Both recorders are attached by now, yet no hook has run. An awake called from
        // addComponent would have seen the root without its child.
        EXPECT_TRUE(journal.empty());
        return root;
    };
    GameObject& made = world.instantiate(tpl, {1, 2, 3});
    // Hooks go object by object, parent first: the root gets both awake and onEnable before the
    // child gets its awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.awake", "root.onEnable", "child.awake", "child.onEnable"}));
    EXPECT_EQ(made.transform().find("child")->gameObject().name, "child");
    // The child was never moved itself, so it reads the position given to the root.
    EXPECT_EQ(made.transform().child(0).position(), (Vec3{1, 2, 3}));
}

TEST(Lifecycle, ShowingAnObjectWhileBuildingWakesItOnceWhenTheBuildEnds) {
    std::vector<std::string> journal;
    TestWorld world;
    {
        // The inner block matters: the scope's destructor at the closing brace ends the build and
        // releases the hooks held back until then.
        World::BuildScope scope(world);
        GameObject& panel = world.createObject("panel");
        panel.setActive(false);
        panel.addComponent<Recorder>(journal);
        panel.setActive(true);
        panel.setActive(false);
        // Only the state at the end of the build counts, so hiding the panel in between leaves no
        // onDisable behind.
        panel.setActive(true);
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable"}));
}

TEST(Lifecycle, ComponentEnabledLaterStartsOnTheFrameItFirstRuns) {
    std::vector<std::string> journal;  // outlives the world, which records onDestroy as it goes
    TestWorld world;
    auto& late = world.createObject("o").addComponent<Recorder>(journal);
    // Disabled before its first frame, the component has had awake and onEnable but is still owed
    // its start. Clearing the journal below drops those early entries, so the list holds only what
    // enabling brings about.
    late.setEnabled(false);
    world.frames(3);
    journal.clear();
    late.setEnabled(true);
    world.runFrame(0.02f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"r.onEnable", "r.start", "r.fixedUpdate", "r.update", "r.lateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> journal;  // outlives the world, which records onDestroy as it goes
    TestWorld world;
    GameObject& parent = world.createObject("parent");
    parent.setActive(false);
    // The child is active itself; its inactive parent alone holds back awake, which would
    // otherwise run as soon as the component is added.
    world.createObject("child", &parent).addComponent<Recorder>(journal);
    world.frames(2);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    world.runFrame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"}));
}

// Keeps fixedUpdate entries as well as start entries, in journal order. Tests of start order can
// then ignore awake, enable and update entries, and can still see on which side of the fixed step
// a start fell.
std::vector<std::string> starts(const std::vector<std::string>& journal) {
    std::vector<std::string> found;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(found),
                 [](const std::string& entry) { return entry.ends_with(".start") || entry.ends_with(".fixedUpdate"); });
    return found;
}

TEST(Lifecycle, ShownObjectsStartInCreationOrderNotTheOrderTheyAreShownIn) {
    std::vector<std::string> journal;  // outlives the world, which records onDestroy as it goes
    TestWorld world;
    std::vector<GameObject*> objects;
    for (const char* id : {"a", "b", "c"}) {
        objects.push_back(&world.createObject(id));
        // Hidden before the component is added, so that no hook runs until the object is shown.
        objects.back()->setActive(false);
        objects.back()->addComponent<Recorder>(journal, id);
    }
    objects[1]->setActive(true);  // shown and hidden again before its first frame
    objects[1]->setActive(false);
    world.runFrame(0.0f);
    EXPECT_TRUE(starts(journal).empty());
    // Shown in the order c, a, b, while the expected starts are a, b, c.
    for (int shown : {2, 0, 1}) {
        objects[static_cast<std::size_t>(shown)]->setActive(true);
    }
    // The second frame would reveal a start that ran twice, and the zero length keeps fixedUpdate
    // out of the filtered list.
    world.frames(2, 0.0f);
    EXPECT_EQ(starts(journal), (std::vector<std::string>{"a.start", "b.start", "c.start"}));
}

// Shows objects from its start().
class Shower : public Recorder {
public:
    using Recorder::Recorder;
    void start() override {
        // Recorded before anything is shown, so this entry comes ahead of whatever the newly shown
        // objects add.
        Recorder::start();
        for (const Ref<GameObject>& object : shows) {
            object->setActive(true);
        }
    }
    // Filled in by the test after the component is added, which must happen before the first frame
    // calls start.
    std::vector<Ref<GameObject>> shows;
};

TEST(Lifecycle, ObjectsShownByAStartStartInTheSameFrameThoseCreatedLaterBeforeTheFixedStep) {
    std::vector<std::string> journal;  // outlives the world, which records onDestroy as it goes
    TestWorld world;
    GameObject& early = world.createObject("early");
    early.setActive(false);
    early.addComponent<Recorder>(journal, "early");
    auto& shower = world.createObject("shower").addComponent<Shower>(journal, "shower");
    GameObject& late = world.createObject("late");
    late.setActive(false);
    late.addComponent<Recorder>(journal, "late");
    shower.shows = {early.ref(), late.ref()};
    world.runFrame(0.02f);  // exactly one fixed step
    // "late" was created after "shower", so its turn is still to come when it is shown: it starts
    // before the fixed step and takes part in it. "early" comes before "shower" in creation order,
    // so its turn has passed; it starts later in the same frame, without a fixedUpdate.
    EXPECT_EQ(starts(journal), (std::vector<std::string>{"shower.start", "late.start", "shower.fixedUpdate",
                                                         "late.fixedUpdate", "early.start"}));
}

// Gives a reference something to point at without adding any behaviour.
class Probe : public Component {};

TEST(Lifecycle, DestroyedObjectRefEmptiesAtEndOfFrameAndDestroyRunsOnce) {
    std::vector<std::string> journal;  // outlives the world, which records onDestroy as it goes
    TestWorld world;
    GameObject& object = world.createObject("o");
    GameObject& child = world.createObject("c", &object);
    child.addComponent<Recorder>(journal);
    Ref<GameObject> ref = object.ref();
    Ref<Recorder> childRef = makeRef(*child.getComponent<Recorder>());

    world.destroy(object);
    // A second request in the same frame must not lead to a second onDestroy, which the count
    // below checks.
    world.destroy(object);
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    world.runFrame(0.0f);
    EXPECT_FALSE(ref);
    // Only the parent was destroyed by name; its child and the child's component go with it.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.onDestroy"), 1);
    EXPECT_EQ(world.find("o"), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Lifecycle, FindByNameTagAndPathSkipsInactive) {
    TestWorld world;
    GameObject& a = world.createObject("a");
    a.tag = "Player";
    GameObject& b = world.createObject("b", &a);
    world.createObject("c", &b);
    EXPECT_EQ(world.find("b"), &b);
    EXPECT_EQ(world.findWithTag("Player"), &a);
    EXPECT_EQ(a.transform().find("b/c")->gameObject().name, "c");
    EXPECT_EQ(a.transform().find("b/x"), nullptr);
    b.setActive(false);
    // "c" is active itself but sits under the hidden "b", and that is enough for the world's
    // search to skip it.
    EXPECT_EQ(world.find("c"), nullptr);
    EXPECT_NE(a.transform().find("b/c"), nullptr);  // paths reach inactive children
}

TEST(Lifecycle, WorldsCreatedOneAfterTheOtherShareNoState) {
    // Static storage makes the handle outlive the first world, so it can show that a reference
    // empties when its world goes.
    static Ref<Probe> instance;  // a handle kept outside the world
    float firstDraw = 0.0f;
    std::vector<std::string> journal;
    {
        TestWorld first({.seed = 7});
        instance = makeRef(first.createObject("p").addComponent<Probe>());
        first.createObject("r").addComponent<Recorder>(journal);
        first.time().timeScale = 0.0f;
        // The first draw from seed 7, kept to compare with the first draw of the second world.
        // Equal values show that the generator's state belongs to the world.
        firstDraw = first.random().value();
        first.frames(5);
    }
    EXPECT_FALSE(instance);
    EXPECT_EQ(journal.back(), "r.onDestroy");  // a world going away ends its components properly
    TestWorld second({.seed = 7});
    EXPECT_EQ(second.time().timeScale, 1.0f);
    EXPECT_EQ(second.time().frameCount, 0);
    EXPECT_EQ(second.objectCount(), 0u);
    EXPECT_EQ(second.random().value(), firstDraw);
}

}  // namespace
}  // namespace outpost::engine
