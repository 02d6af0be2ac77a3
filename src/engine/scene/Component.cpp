/*
 * Runs the enable and disable hooks of a component and forwards its timing, routine, random and
 * log calls to the owner's world. Those calls go through owner_, so the component must be attached
 * to an object first; setEnabled() also works before that and then just stores the flag.
 */
#include "engine/scene/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace outpost::engine {

namespace {

// The class name as the code spells it, without its namespaces.
std::string className(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter. On failure the pointer
    // is null and the mangled name is used instead. "outpost::engine::Rigidbody" ends up as
    // "Rigidbody".
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    std::string name = status == 0 ? full.get() : type.name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before it is attached, registration queues it.
    if (enabled && owner_) {
        owner_->world().queueStart(*this);
    }
    // Testing awoken_ first keeps a null owner_ from being read. On an inactive object the flag
    // changes but this call runs no hook.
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

void Component::reportMissing(const std::type_info& type) { reportMissing(className(type)); }

void Component::reportMissing(std::string_view part) {
    if (missingReported_) return;
    // One flag covers all parts, so after the first report a different missing part is not logged
    // either.
    missingReported_ = true;
    logError(className(typeid(*this)) + " on \"" + owner_->name + "\" has no " + std::string(part) +
             "; it does nothing without it");
}

void Component::log(std::string_view text) const { world().log().info(text); }

void Component::logWarning(std::string_view text) const { world().log().warning(text); }

void Component::logError(std::string_view text) const { world().log().error(text); }

}  // namespace outpost::engine
