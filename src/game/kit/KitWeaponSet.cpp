/*
 * Moves currentWeapon between carried slots and makes the weapon objects' active flags match it.
 * Number keys and next or previous steps all end in selectWeapon, which refuses a slot that
 * carried() rejects and calls showCurrent only on a change. Range checks live in weapon(), so
 * callers may pass it any slot number and treat null as empty. The crosshair is refreshed on each
 * update, even while ready() is false.
 */
#include "game/kit/KitWeaponSet.hpp"

#include <array>

#include "engine/scene/World.hpp"
#include "game/kit/KitEffects.hpp"
#include "game/kit/KitInput.hpp"
#include "game/kit/KitLookup.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeapon.hpp"

namespace outpost::game::kit {

namespace {
// The number latches in slot order: keys 1..9 select slots 1..9 and key 0 slot 10.
constexpr std::array kSlotLatches{&KitInput::selectWeap1Press, &KitInput::selectWeap2Press, &KitInput::selectWeap3Press,
                                  &KitInput::selectWeap4Press, &KitInput::selectWeap5Press, &KitInput::selectWeap6Press,
                                  &KitInput::selectWeap7Press, &KitInput::selectWeap8Press, &KitInput::selectWeap9Press,
                                  &KitInput::selectWeap0Press};
}  // namespace

void KitWeaponSet::start() {
    currentWeapon = firstWeapon;
    for (int slot = 1; !carried(currentWeapon) && slot < static_cast<int>(weaponOrder.size()); ++slot) {
        currentWeapon = slot;
    }
    // The loop can run out on a slot that is not carried: with four slots and none carried it
    // stops at 3, and this falls back to 0.
    if (!carried(currentWeapon)) currentWeapon = 0;
    showCurrent();
}

void KitWeaponSet::update() {
    if (ready()) readSelection(*input());
    showCrosshair();
}

KitWeapon* KitWeaponSet::current() const { return weapon(currentWeapon); }

KitWeapon* KitWeaponSet::weapon(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(weaponOrder.size())) return nullptr;
    return weaponOrder[static_cast<std::size_t>(slot)].get();
}

bool KitWeaponSet::selectWeapon(int slot) {
    if (!carried(slot)) return false;
    if (slot != currentWeapon) {
        currentWeapon = slot;
        showCurrent();
    }
    return true;
}

KitPlayer* KitWeaponSet::player() const { return keptInParent(*this, player_); }

KitInput* KitWeaponSet::input() const { return keptInParent(*this, input_); }

KitEffects* KitWeaponSet::effects() const { return world().findObjectOfType<KitEffects>(); }

bool KitWeaponSet::ready() const {
    const KitPlayer* owner = player();
    return owner && !owner->dead() && !owner->restarting && input() && time().timeScale > 0.0f;
}

engine::Vec3 KitWeaponSet::aimOrigin() const { return transform().position(); }

engine::Vec3 KitWeaponSet::aimDirection() const { return transform().forward(); }

void KitWeaponSet::readSelection(const KitInput& input) {
    // Holding a button moves one step only. The held flags are written while ready() is true, so a
    // button first pressed during a pause and still held afterwards counts as a new press.
    if (input.selectNextPress && !nextWasHeld_) stepSelection(1);
    if (input.selectPrevPress && !prevWasHeld_) stepSelection(-1);
    nextWasHeld_ = input.selectNextPress;
    prevWasHeld_ = input.selectPrevPress;
    for (std::size_t i = 0; i < kSlotLatches.size(); ++i) {
        // Repeated latches are harmless, as selecting the current slot changes nothing; if several
        // are set, the last carried one wins.
        if (input.*kSlotLatches[i]) selectWeapon(static_cast<int>(i) + 1);
    }
}

void KitWeaponSet::stepSelection(int direction) {
    const int count = static_cast<int>(weaponOrder.size());
    // Tries each slot but the current one once; an empty list never reaches the remainder by
    // count.
    for (int i = 1; i < count; ++i) {
        // C++ remainders keep the sign, hence the added count: from slot 0 of 4, a step of -1
        // gives -1, then 3.
        const int slot = ((currentWeapon + direction * i) % count + count) % count;
        if (selectWeapon(slot)) return;
    }
}

void KitWeaponSet::showCurrent() {
    for (int slot = 0; slot < static_cast<int>(weaponOrder.size()); ++slot) {
        if (KitWeapon* w = weapon(slot)) w->gameObject().setActive(slot == currentWeapon);
    }
}

void KitWeaponSet::showCrosshair() {
    if (!crosshair) return;
    const KitWeapon* held = current();
    crosshair->setActive(held && held->showAimingCrosshair);
}

bool KitWeaponSet::carried(int slot) const {
    const KitWeapon* w = weapon(slot);
    return w && w->haveWeapon;
}

}  // namespace outpost::game::kit
