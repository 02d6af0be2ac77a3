#pragma once
// Base of every behaviour attached to a scene object. The world calls the lifecycle hooks
// (override them as public members); delayed calls and staged routines belong to the
// component that started them and end with it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Scheduler.hpp"

namespace outpost::engine {

class Collider;
struct Collision;
class GameObject;
class Log;
class Random;
class Transform;
class World;
struct Time;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

    [[nodiscard]] bool enabled() const { return enabled_; }
    // Switching a component off calls onDisable, back on calls onEnable (while its object is active).
    void setEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const { return *transform_; }
    [[nodiscard]] World& world() const;
    [[nodiscard]] Time& time() const { return *time_; }
    [[nodiscard]] Random& random() const;
    [[nodiscard]] const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

    template <class T>
    [[nodiscard]] T* getComponent() const;
    // The component of type T on this object, for one this component cannot work without.
    // When there is none the reference is empty and the lack is logged, so a miswired scene
    // shows in the log instead of crashing; the caller then does nothing.
    template <class T>
    [[nodiscard]] Ref<T> require();
    // Logs, once per component, that a part it needs is missing: a component type, or a
    // reference the scene should have wired, by its field name.
    void reportMissing(const std::type_info& type);
    void reportMissing(std::string_view part);

    // Calls method after delay seconds of scaled time (and then every interval seconds).
    template <class T>
    void invoke(void (T::*method)(), float delay) {
        scheduleCall(method, delay, -1.0f);
    }
    template <class T>
    void invokeRepeating(void (T::*method)(), float delay, float interval) {
        scheduleCall(method, delay, interval);
    }
    template <class T>
    void cancelInvoke(void (T::*method)()) {
        scheduler().cancel(this, InvokeKey::of(method));
    }
    void cancelInvoke();
    template <class T>
    [[nodiscard]] bool isInvoking(void (T::*method)()) const {
        return scheduler().isPending(this, InvokeKey::of(method));
    }

    // Runs the routine at once up to its first wait; it then resumes from the frame loop.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    void log(std::string_view text) const;
    void logWarning(std::string_view text) const;
    void logError(std::string_view text) const;

    // Which per-step hooks a class overrides, so the frame loop only calls those.
    struct Hooks {
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
    };
    template <class T>
    static constexpr Hooks hooksOf() {
        return {!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>,
                !std::is_same_v<decltype(&T::update), void (Component::*)()>,
                !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>};
    }

private:
    friend class GameObject;
    friend class World;

    template <class T>
    void scheduleCall(void (T::*method)(), float delay, float interval) {
        T* self = static_cast<T*>(this);
        scheduler().schedule(
            this, InvokeKey::of(method), [self, method] { (self->*method)(); }, delay, interval);
    }
    [[nodiscard]] Scheduler& scheduler() const;

    GameObject* owner_ = nullptr;
    // The owner's transform and the world's clocks, kept at hand: components ask for them
    // many times a step.
    Transform* transform_ = nullptr;
    Time* time_ = nullptr;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    Hooks hooks_;
    // Which was created first, for starting in creation order.
    std::uint64_t creationOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool missingReported_ = false;
};

// A checked handle to a component or an object, e.g. `instance() = makeRef(*this);`.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> makeRef(T& component) { return {&component, component.lifeToken()}; }

template <class T>
Ref<T> Component::require() {
    if (T* found = getComponent<T>()) return makeRef(*found);
    reportMissing(typeid(T));
    return {};
}

}  // namespace outpost::engine
