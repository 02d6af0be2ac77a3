/*
 * Drives a world's components from registration to their end, one frame at a time. Registering a
 * component enters it in the hook lists, wakes it at once or when the build closes, and queues its
 * start(); the frame then runs posted work, starts, fixed steps, updates, delayed work and late
 * updates. Destroy calls only mark their target, and the sweep after the late updates ends it. The
 * lists hold plain pointers, so ended components stay in memory until compactLists() has taken
 * them out of every list. A thread-local pointer tells which world's statics the running code
 * reads.
 */
#include "engine/scene/World.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Check.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/store/MemorySettingsStore.hpp"

namespace outpost::engine {

namespace {

// Per thread, so each thread's code reads the statics of the world it is stepping.
thread_local World* currentWorld = nullptr;

}  // namespace

// previous_ is read before the body overwrites currentWorld. Entering the same world twice is
// normal: wake() does so inside runFrame(), and its scope then restores that same world.
World::Current::Current(World& world) : entered_(&world), previous_(currentWorld) { currentWorld = &world; }

World::Current::~Current() {
    OUTPOST_CHECK(currentWorld == entered_, "world scopes must end in the reverse order of their start");
    currentWorld = previous_;
}

World* World::current() { return currentWorld; }

WorldStatics& currentStatics() {
    OUTPOST_CHECK(currentWorld, "a world static was read with no world entered on this thread");
    return currentWorld->statics();
}

WorldStatics& staticsOf(World& world) { return world.statics(); }

// Members are built in the order the class declares them, so the log and clock exist before the
// scheduler takes them. The scene manager and physics receive a world whose statics and object
// lists are not built yet, so their constructors must not reach for those.
World::World(WorldOptions options)
    : log_(options.echoLog),
      random_(options.seed),
      scheduler_(time_, log_),
      scenes_(*this),
      physics_(std::make_unique<Physics>(*this)),
      store_(std::make_unique<MemorySettingsStore>()),
      desktop_(std::move(options.desktopFolder), log_),
      developerMode_(options.developerMode) {}

World::~World() {
    // Every component gets its onDisable and onDestroy, and handles held outside the world
    // read as empty from now on.
    Current current(*this);
    for (GameObject* root : rootObjects()) {
        destroyNow(*root);
    }
    // Frees the ended objects while this world is still entered and its other members still exist.
    compactLists();
    scheduler_.clear();
}

World::BuildScope::BuildScope(World& world) : world_(world), current_(world) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ > 0) {
        return;
    }
    // Waking a component may add more; those join the same pass.
    for (std::size_t i = 0; i < world_.pendingWake_.size(); ++i) {
        // Walked by index, since a hook that instantiates a tree makes this list grow, and the
        // closing of that inner scope walks and clears it. The awoken_ test keeps the inner walk
        // from waking a component twice.
        Component* c = world_.pendingWake_[i];
        if (!c->awoken_ && c->gameObject().activeInHierarchy()) {
            world_.wake(*c);
        }
    }
    world_.pendingWake_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) {
        // Keeps the local pose rather than the world pose, so a new child starts out at its
        // parent's place.
        object.transform().setParent(&parent->transform(), false);
    }
    return object;
}

GameObject& World::instantiate(const Template& tpl, Vec3 position, Quat rotation, GameObject* parent) {
    BuildScope scope(*this);
    return tpl(*this, position, rotation, parent);
}

void World::destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        // The task holds a Ref, not a pointer, because the object may be gone before the delay
        // ends; it then does nothing. With no owning component, the task is not cancelled when the
        // component that asked for it ends.
        Ref<GameObject> target = object.ref();
        scheduler_.schedule(
            nullptr, {},
            [this, target] {
                if (GameObject* o = target.get()) {
                    destroy(*o);
                }
            },
            delay, -1.0f);
        return;
    }
    if (std::find(toDestroy_.begin(), toDestroy_.end(), &object) == toDestroy_.end()) {
        toDestroy_.push_back(&object);
    }
}

void World::destroy(Component& component) {
    if (std::find(componentsToDestroy_.begin(), componentsToDestroy_.end(), &component) == componentsToDestroy_.end()) {
        componentsToDestroy_.push_back(&component);
    }
}

bool World::destroying(const GameObject& object) const {
    // Only the object named in a destroy() call is queued, so a descendant is recognised through
    // its ancestors. A delayed destroy counts only once its delay has run out.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (std::find(toDestroy_.begin(), toDestroy_.end(), &t->gameObject()) != toDestroy_.end()) return true;
    }
    return false;
}

// Marks the root, because clearScene() looks at the flag on roots alone and ends or spares a whole
// tree.
void World::keepAcrossScenes(GameObject& object) { object.transform().root().gameObject().persistent_ = true; }

GameObject* World::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && o->name == name) {
            return o.get();
        }
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && o->tag == tag) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && o->tag == tag) {
            found.push_back(o.get());
        }
    }
    return found;
}

std::vector<GameObject*> World::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->transform().parent()) {
            roots.push_back(o.get());
        }
    }
    return roots;
}

void World::setStore(std::unique_ptr<SettingsStore> store) { store_ = std::move(store); }

void World::post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void World::runFor(double seconds, float frameSeconds) {
    // Rounds to the nearest whole frame: at 1/60 s a frame, 0.01 s is 0.6 frames and runs one,
    // while 0.005 s is 0.3 and runs none.
    const long frames = std::lround(seconds / frameSeconds);
    for (long i = 0; i < frames; ++i) {
        runFrame(frameSeconds);
    }
}

void World::runFrame(float realSeconds) {
    Current current(*this);
    // A negative time counts as zero, and a long stall is cut to the maximum, which also bounds
    // how many fixed steps the frame has to catch up on at a given time scale.
    time_.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, Time::kMaxFrameSeconds);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.unscaledTime += time_.unscaledDeltaTime;
    clock_.advance(time_.unscaledDeltaTime);
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    runPosted();
    input_.beginFrame();
    runStarts();
    runFixedSteps();
    // A second pass, so that components added during the fixed steps have started before the
    // updates, which skip those that have not.
    runStarts();
    runHook<&Component::update>(updateList_);
    scheduler_.run();
    runHook<&Component::lateUpdate>(lateList_);
    sweepDestroyed();
    scenes_.endOfFrame();
}

void World::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // Swapped out so that the work runs without the lock: it may call post() itself, which
        // would otherwise lock the same mutex again. What it posts waits for the next frame.
        work.swap(posted_);
    }
    for (auto& w : work) {
        w();
    }
}

void World::runStarts() {
    if (pendingStart_.empty()) {
        return;
    }
    // Walked by creation order, not by index: a start() may queue components created before
    // the one running (they start on the next pass) or after it (they start on this one), as
    // if every component that never started were walked in creation order.
    for (auto it = pendingStart_.begin(); it != pendingStart_.end();) {
        Component* c = *it;
        if (c->enabled_ && c->owner_->activeInHierarchy_) {
            c->started_ = true;
            c->start();
        }
        // Searched anew because start() may insert into the vector and invalidate the iterator.
        // With 3 and 7 waiting, if 3 queues 2 and 5 the list becomes 2, 3, 5, 7; the first entry
        // after 3 is 5, then 7, and 2 stays for the next pass.
        it = pendingAfter(c->creationOrder_);
    }
    // Those that were switched off again before their turn queue anew when switched back on.
    std::erase_if(pendingStart_, [](Component* c) {
        const bool done = c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_;
        c->startQueued_ = !done;
        return done;
    });
}

void World::runFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // Time too short for a step is carried over: with a step of 0.02 and 0.05 gathered, two steps
    // run and about 0.01 remains. At a time scale of zero nothing is added.
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    const double frameTime = time_.time;
    time_.inFixedStep = true;
    // During the steps, code reading the ordinary time and delta sees the fixed ones; the frame's
    // own values are put back after the loop.
    time_.deltaTime = time_.fixedDeltaTime;
    while (fixedAccumulator_ >= step) {
        time_.fixedTime += step;
        time_.time = time_.fixedTime;
        runHook<&Component::fixedUpdate>(fixedList_);
        physics_->step(time_.fixedDeltaTime);
        fixedAccumulator_ -= step;
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
    time_.time = frameTime;
}

template <auto Hook>
void World::runHook(std::vector<Component*>& list) {
    // Components added during the walk are appended and first run on a later pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) {
            (c->*Hook)();
        }
    }
}

void World::registerComponent(Component& component) {
    component.creationOrder_ = componentsCreated_++;
    all_.push_back(&component);
    if (component.hooks_.fixedUpdate) {
        fixedList_.push_back(&component);
    }
    if (component.hooks_.update) {
        updateList_.push_back(&component);
    }
    if (component.hooks_.lateUpdate) {
        lateList_.push_back(&component);
    }
    // Queued before waking, so a component that awake() switches off may already be on the start
    // list; runStarts() passes over it and drops it.
    queueStart(component);
    if (buildDepth_ > 0) {
        pendingWake_.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        wake(component);
    }  // else it wakes when its object is first activated
}

void World::queueStart(Component& component) {
    if (component.started_ || component.startQueued_ || !component.enabled_ || !component.owner_->activeInHierarchy_) {
        return;
    }
    component.startQueued_ = true;
    pendingStart_.insert(pendingAfter(component.creationOrder_), &component);
}

std::vector<Component*>::iterator World::pendingAfter(std::uint64_t order) {
    return std::upper_bound(pendingStart_.begin(), pendingStart_.end(), order,
                            [](std::uint64_t o, const Component* c) { return o < c->creationOrder_; });
}

void World::wake(Component& component) {
    Current current(*this);
    if (!component.awoken_) {
        // Set before the call, so that anything awake() triggers finds the component already
        // awoken and does not call it again. The enabled and active tests come afterwards because
        // awake() may change both.
        component.awoken_ = true;
        component.awake();
    }
    if (component.enabled_ && component.owner_->activeInHierarchy_) {
        component.onEnable();
    }
}

void World::activate(Component& component) {
    Current current(*this);
    queueStart(component);
    if (!component.awoken_) {
        // Inside a build the tree is not complete yet; the closing scope wakes it.
        if (buildDepth_ > 0) {
            pendingWake_.push_back(&component);
        } else {
            wake(component);
        }
    } else if (component.enabled_) {
        component.onEnable();
    }
}

void World::deactivate(Component& component) {
    Current current(*this);
    // onDisable() runs only if enabled_ is still set at the call. A component that never awoke
    // gets none, as it had no onEnable() either.
    if (component.awoken_ && component.enabled_) {
        component.onDisable();
    }
    scheduler_.stopAll(&component);
}

void World::collectTree(GameObject& object, std::vector<GameObject*>& out) const {
    // Parents come before their children, so destroyNow() ends them in that order. The tree is
    // gathered in full beforehand, so hooks that re-parent objects cannot upset the walk.
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        collectTree(child->gameObject(), out);
    }
}

void World::sweepDestroyed() {
    // Destroy calls made by onDestroy land in the same sweep.
    while (!toDestroy_.empty() || !componentsToDestroy_.empty()) {
        std::vector<Component*> components;
        components.swap(componentsToDestroy_);
        for (Component* c : components) {
            endComponent(*c);
        }
        std::vector<GameObject*> objects;
        objects.swap(toDestroy_);
        for (GameObject* o : objects) {
            // An object and its ancestor may both be queued; ending the ancestor ends both, and
            // the later entry is skipped. The test can still read the object because memory is
            // freed only after this loop.
            if (o->token_->alive) {
                destroyNow(*o);
            }
        }
        compactLists();
    }
}

void World::destroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    collectTree(object, tree);
    for (GameObject* o : tree) {
        o->destroyed_ = true;
        // By index: an onDestroy may add components to the object being ended.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            endComponent(*o->components_[i]);
        }
        o->token_->alive = false;
    }
    // Detaches the top object so that a surviving parent does not keep a pointer to it once it is
    // freed; its descendants go with it.
    object.transform().setParent(nullptr, false);
    listsDirty_ = true;
}

void World::endComponent(Component& component) {
    if (component.destroyed_) {
        return;
    }
    // Set before the hooks, so a nested attempt to end the same component returns at once.
    component.destroyed_ = true;
    if (component.awoken_) {
        if (component.isActiveAndEnabled()) {
            component.onDisable();
        }
        component.onDestroy();
    }
    component.token_->alive = false;
    // Comes after the hooks, so work that onDisable() or onDestroy() schedules for this component
    // is dropped too.
    scheduler_.cancelAll(&component);
    scheduler_.stopAll(&component);
    listsDirty_ = true;
}

void World::compactLists() {
    if (!listsDirty_) {
        return;
    }
    listsDirty_ = false;
    auto gone = [](const Component* c) { return c->destroyed_; };
    // The plain pointer lists go first, since the test reads each component and must run before
    // the owning lists below free it.
    for (auto* list : {&all_, &fixedList_, &updateList_, &lateList_, &pendingStart_, &pendingWake_}) {
        std::erase_if(*list, gone);
    }
    for (auto& o : objects_) {
        std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
    }
    std::erase_if(objects_, [](const auto& o) { return !o->token_->alive; });
}

void World::clearScene() {
    for (GameObject* root : rootObjects()) {
        if (!root->persistent_ && root->token_->alive) {
            destroyNow(*root);
        }
    }
    toDestroy_.clear();
    compactLists();
}

}  // namespace outpost::engine
