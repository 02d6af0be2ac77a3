/*
 * Runs a component's enable and disable callbacks when its flag changes, and forwards calls to its
 * world's random source, scheduler and log, reached through the owner. Routines are started under
 * the component's own pointer, which is also what the calls that cancel them all pass.
 */
#include "platform/scene/Component.hpp"

#include "platform/scene/World.hpp"

namespace outpost::platform {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the check below, so a change made before awakening or under an inactive owner
    // is kept without a callback.
    enabled_ = enabled;
    if (!awoken_ || !owner_->activeInHierarchy()) {
        return;
    }
    World::Current current(world());
    if (enabled) {
        onEnable();
    } else {
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

World& Component::world() const { return owner_->world(); }

Random& Component::random() const { return world().random(); }

Scheduler& Component::scheduler() const { return world().scheduler(); }

void Component::cancelInvoke() { scheduler().cancelAll(this); }

RoutineId Component::startRoutine(Routine routine) { return scheduler().start(this, std::move(routine)); }

void Component::stopRoutine(RoutineId id) { scheduler().stop(id); }

void Component::stopAllRoutines() { scheduler().stopAll(this); }

void Component::log(std::string_view text) const { world().log().info(text); }

void Component::logWarning(std::string_view text) const { world().log().warning(text); }

void Component::logError(std::string_view text) const { world().log().error(text); }

}  // namespace outpost::platform
