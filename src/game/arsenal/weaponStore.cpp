#include "game/arsenal/weaponStore.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"

namespace outpost::game::arsenal {

using engine::isShown;
using engine::setShown;

namespace {

void closeOn(const engine::Ref<engine::Image>& bar, float target, float step) {
    if (bar) bar->setFillAmount(engine::Mathf::lerp(bar->fillAmount(), target, step));
}

}  // namespace

void weaponStore::start() { instance() = engine::makeRef(*this); }

void weaponStore::onEnable() {
    time().timeScale = 1.0f;
    setShown(assaultObj, true);
    const int equipped = equippedWeapon(world().store());
    showModel(equipped);
    engine::setText(weaponNameText, weaponName[static_cast<std::size_t>(equipped)]);
    applyLayout(Layout::Owned, equipped);
    setTargets(kOpeningStats);
}

void weaponStore::onDisable() {
    if (mainCanvas) mainCanvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
}

void weaponStore::update() {
    engine::setText(cashTxt, std::to_string(world().store().getInt(shell::kCashKey)));
    const float step = time().deltaTime * kBarSpeed;
    closeOn(accuracyImg, accuracy, step);
    closeOn(fireRateImg, fireRate, step);
    closeOn(zoomingImg, zooming, step);
    closeOn(damageImg, damage, step);
}

void weaponStore::next_Weapon() {
    const int shown = shownIndex();
    if (shown >= 0) showWeapon(shown == kLastWeapon ? 0 : shown + 1);
}

void weaponStore::prev_Weapon() {
    const int shown = shownIndex();
    if (shown >= 0) showWeapon(shown == 0 ? kLastWeapon : shown - 1);
}

void weaponStore::purchaseWeapon() {
    if (!isShown(assaultObj)) return;
    const int index = firstShownFrom(kFirstPricedWeapon);
    engine::SettingsStore& store = world().store();
    // An owned weapon has no buy button; reached any other way it costs nothing again.
    if (index < 0 || ownsWeapon(store, index)) return;
    const WeaponRow& row = weaponRow(index);
    if (store.getInt(shell::kCashKey) < row.price) return;
    store.setInt(row.key, kOwnedValue);
    shell::addToStored(store, shell::kCashKey, -row.price);
    applyLayout(Layout::Owned, index);
    store.setInt(kCurrentGunKey, index);
}

void weaponStore::tryGunWatchVideo() {
    trialChoice_ = firstShownFrom(kFirstPricedWeapon);
    if (world().developerMode()) {
        tryGunOnVideo();
        return;
    }
    shell::GameServices& services = shell::GameServices::of(world());
    if (!services.videoReady()) return;
    services.logEvent(shell::CashVideoOffer::kOpenedEvent);
    shell::SharedState& state = shell::SharedState::of(world());
    state.isAdforCash = false;
    state.IstryGun = true;
    services.showVideo();
}

// The trial lends the weapon its video was asked for, or the one shown when no video is on
// its way (a development build's trial). The lend is decided here and nowhere later: with no weapon to lend the flag
// is cleared, so no later start lends one stored by an earlier trial; with the store left while
// the video played, the weapon is owed to the next start rather than lost. The trial is offered
// only for a weapon on sale, whose layout hides the start button: a tap on it would be
// refused, so its listeners run directly and the mission starts as from a tap.
void weaponStore::tryGunOnVideo() {
    shell::SharedState& state = shell::SharedState::of(world());
    const bool open = isShown(assaultObj);
    // A choice whose video was skipped has had its routing cleared, and promises nothing.
    const int chosen = state.IstryGun ? trialChoice_ : -1;
    const int index = chosen >= 0 ? chosen : (open ? firstShownFrom(kFirstPricedWeapon) : -1);
    trialChoice_ = -1;
    state.isAdforCash = false;
    state.IstryGun = index >= 0;
    if (index >= 0) world().store().setInt(kTryGunKey, index);
    if (!open || !startBtn) return;
    if (const auto* start = startBtn->getComponent<engine::Button>()) start->onClick.invoke();
}

void weaponStore::hideAssaults() {
    for (const Object& model : assaults)
        setShown(model, false);
}

int weaponStore::firstShownFrom(int first) const {
    for (int i = first; i < kWeaponCount; ++i) {
        if (isShown(assaults[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

void weaponStore::showWeapon(int index) {
    setTargets(weaponRow(index));
    showModel(index);
    if (ownsWeapon(world().store(), index)) {
        applyLayout(Layout::Owned, index);
        world().store().setInt(kCurrentGunKey, index);
    } else {
        applyLayout(Layout::ForSale, index);
    }
    engine::setText(weaponNameText, weaponName[static_cast<std::size_t>(index)]);
}

void weaponStore::showModel(int index) {
    hideAssaults();
    setShown(assaults[static_cast<std::size_t>(index)], true);
}

void weaponStore::applyLayout(Layout layout, int index) {
    layout_ = layout;
    const bool owned = layout == Layout::Owned;
    setShown(startBtn, owned);
    setShown(adcashBtn, owned);
    setShown(buyBtn, !owned);
    setShown(priceImg, !owned);
    setShown(tryGun, !owned);
    if (!owned) engine::setText(priceTxt, priceLabel(index));
}

void weaponStore::setTargets(const WeaponRow& stats) {
    accuracy = stats.accuracy;
    fireRate = stats.fireRate;
    zooming = stats.zooming;
    damage = stats.damage;
}

}  // namespace outpost::game::arsenal
