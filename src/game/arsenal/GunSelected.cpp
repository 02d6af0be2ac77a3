#include "game/arsenal/GunSelected.hpp"

#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"

namespace outpost::game::arsenal {

void GunSelected::awake() {
    if (!weapons) {
        reportMissing("weapons");
        return;
    }
    for (int index = kFirstPricedWeapon; index <= kLastWeapon; ++index) {
        if (ownsWeapon(world().store(), index)) carry(index);
    }
    equip();
    lendTrialWeapon();
}

void GunSelected::carry(int index) {
    if (kit::KitWeapon* gun = Guns[static_cast<std::size_t>(index - kFirstPricedWeapon)].get()) {
        gun->haveWeapon = true;
    }
}

// An unowned weapon stays with the scene's starting weapon.
void GunSelected::equip() {
    const int equipped = equippedWeapon(world().store());
    if (ownsWeapon(world().store(), equipped)) weapons->firstWeapon = kitSlotOf(equipped);
}

// The lent weapon is not stored as bought, so the next mission starts without it. A mission
// started while the trial's video still plays has earned nothing yet: the flag only routes
// that video's reward, and the weapon stored is an earlier trial's.
void GunSelected::lendTrialWeapon() {
    shell::SharedState& state = shell::SharedState::of(world());
    if (!state.IstryGun || shell::GameServices::of(world()).videoShowing()) return;
    log(kTrialLine);
    state.IstryGun = false;
    const int trial = world().store().getInt(kTryGunKey);
    if (!isPricedWeapon(trial)) return;
    carry(trial);
    weapons->firstWeapon = kitSlotOf(trial);
}

}  // namespace outpost::game::arsenal
