#pragma once
// Kit components look up their neighbours (the player above a weapon set, the set above a
// weapon) many times a frame. Objects keep the parent they were created under, so the one
// found stays the right one until it is destroyed; the handle then reads as empty and the
// next call looks again.

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::game::kit {

// The T on from's object or its nearest ancestor that has one, as getComponentInParent finds
// it, kept in found.
template <class T>
T* keptInParent(const engine::Component& from, engine::Ref<T>& found) {
    if (T* kept = found.get()) return kept;
    T* looked = from.gameObject().getComponentInParent<T>();
    if (looked) found = engine::makeRef(*looked);
    return looked;
}

}  // namespace outpost::game::kit
