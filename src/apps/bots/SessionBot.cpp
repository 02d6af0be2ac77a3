#include "apps/bots/SessionBot.hpp"

#include <algorithm>
#include <array>

#include "engine/media/Animator.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "game/arsenal/SpinGift.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"
#include "game/arsenal/weaponStore.hpp"
#include "game/scenes/LevelButtons.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/QuitDialog.hpp"
#include "game/shell/SettingsPanel.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/menuManager.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::apps {

namespace {

using engine::isShown;
using game::shell::gamePlayManager;
using game::shell::menuManager;

// How the mission's last kill ended it, when the bullet camera replayed it.
std::string finishingShot(const Bot& bot) {
    if (!bot.bulletCameraRan()) return {};
    return bot.bulletCameraHeadShot() ? " | ended by the bullet camera, head shot" : " | ended by the bullet camera";
}

std::string menuScreen(const menuManager& menu) {
    if (menu.quitDialog && menu.quitDialog->isOpen()) return "quit dialog";
    if (menu.settingsPanel && isShown(menu.settingsPanel->settingPanel)) return "settings";
    if (isShown(menu.loading)) return "loading";
    if (isShown(menu.store)) return "store";
    for (std::size_t page = 0; page < menu.modes.size(); ++page) {
        if (isShown(menu.modes[page])) return "mode " + std::to_string(page + 1) + " levels";
    }
    if (isShown(menu.modescreen)) return "mode screen";
    if (isShown(menu.menuscreen)) return "main screen";
    return "none";
}

std::string missionScreen(const gamePlayManager& mission) {
    if (isShown(mission.levelComplete)) return "mission complete";
    if (isShown(mission.levelFail)) return "mission failed";
    return "mission";
}

}  // namespace

SessionBot::SessionBot(engine::World& world, int missions, Transcript transcript)
    : world_(world), missions_(missions), transcript_(std::move(transcript)) {}

void SessionBot::act() {
    noteScreen();
    switch (world_.scenes().activeScene().index) {
        case game::shell::kStartupSceneIndex:
            actInStartup();
            break;
        case game::shell::kMenuSceneIndex:
            actInMenu();
            break;
        case game::shell::kPlaySceneIndex:
            actInMission();
            break;
        default:
            break;
    }
}

std::string SessionBot::screenOf(engine::World& world) {
    switch (world.scenes().activeScene().index) {
        case game::shell::kStartupSceneIndex: {
            const auto* gate = world.findObjectOfType<game::shell::loading>();
            return gate && isShown(gate->policy) ? "consent" : "splash";
        }
        case game::shell::kMenuSceneIndex: {
            const menuManager* menu = menuManager::instance().get();
            return menu ? menuScreen(*menu) : "none";
        }
        case game::shell::kPlaySceneIndex: {
            const gamePlayManager* mission = gamePlayManager::instance().get();
            return mission ? missionScreen(*mission) : "none";
        }
        default:
            return "none";
    }
}

// One line whenever the screen changes: the scene, the screen, the level of the record, the
// cash and the unlock counter of the mode played.
void SessionBot::noteScreen() {
    const std::string shown = screenOf(world_);
    const std::string& scene = world_.scenes().activeScene().name;
    // Between a scene load and its first frame nothing is up yet.
    if (shown == "none" || (shown == screen_ && scene == scene_)) return;
    screen_ = shown;
    scene_ = scene;
    const std::string now = scene + " / " + shown;
    const auto* record = game::shell::selectLevel::instance().get();
    const int level = record ? record->selectedLevel : 0;
    const int mode = std::max(game::shell::modeOfLevel(level), 1);
    transcript_(now + " | level " + std::to_string(level) + " | cash " + std::to_string(stored(game::shell::kCashKey)) +
                " | " + std::string(game::shell::modeLevelsKey(mode)) + " " +
                std::to_string(stored(game::shell::modeLevelsKey(mode))));
}

void SessionBot::actInStartup() { (void)tap("accept"); }

void SessionBot::actInMenu() {
    menuManager* menu = menuManager::instance().get();
    if (!menu) return;
    const std::string on = menuScreen(*menu);
    const bool done = played_ >= missions_;
    if (on == "main screen") {
        if (!done && watchCashVideo(*menu, "addCashVideo")) return;
        (void)tap(done ? "showQuitPanel" : "menuPlay");
    } else if (on == "quit dialog") {
        (void)tap(done ? "quitYes" : "quitno");
    } else if (on == "mode screen") {
        (void)tap(done ? "backtoMenu" : "mode" + std::to_string(modeToOpen()));
    } else if (on.starts_with("mode ")) {
        pickLevel(on[5] - '0');
    } else if (on == "store") {
        if (!watchCashVideo(*menu, "adcashBtn")) actInStore();
    }
}

// Once per menu visit, a ready cash video is watched to its end before the bot plays on; the
// reward panel that follows is closed again.
bool SessionBot::watchCashVideo(menuManager& menu, std::string_view offerButton) {
    const auto* offer = menu.gameObject().getComponent<game::shell::CashVideoOffer>();
    if (!offer) return false;
    if (isShown(offer->rewardPanel)) {
        watching_ = false;
        transcript_("cash video | cash " + std::to_string(cashBeforeVideo_) + " -> " +
                    std::to_string(stored(game::shell::kCashKey)));
        (void)tap("closeRewardPanel");
        return true;
    }
    if (watching_) {
        // A video that ended without its reward has cleared the routing.
        if (game::shell::SharedState::of(world_).isAdforCash) return true;
        watching_ = false;
        transcript_("cash video | not watched to the end");
        return false;
    }
    if (videoSeenIn_.get() == &menu || !game::shell::GameServices::of(world_).videoReady()) return false;
    videoSeenIn_ = engine::makeRef(menu);
    cashBeforeVideo_ = stored(game::shell::kCashKey);
    watching_ = tap(offerButton);
    return watching_;
}

int SessionBot::unplayedLevelOf(int mode) const {
    const menuManager* menu = menuManager::instance().get();
    if (!menu) return 0;
    const int level = game::shell::firstLevelOfMode(mode) + menu->unlockedLevels(mode) - 1;
    return playedLevels_.contains(level) ? 0 : level;
}

int SessionBot::modeToOpen() {
    auto playable = [this](int mode) { return unplayedLevelOf(mode) != 0; };
    // Every level within reach has been played: a new round begins.
    if (!playable(1) && !playable(2) && !playable(3)) playedLevels_.clear();
    for (int mode = 1; mode <= game::shell::kModeCount; ++mode) {
        const engine::GameObject* entry = world_.find("mode" + std::to_string(mode));
        const auto* attention = entry ? entry->getComponent<engine::Animator>() : nullptr;
        if (attention && attention->enabled() && playable(mode)) return mode;
    }
    int mode = std::max(lastMode_, 1);
    while (!playable(mode))
        mode = game::shell::nextModeInChain(mode);
    return mode;
}

// Pages to the group that holds the mode's furthest unlocked level, then picks it; a paging
// button greyed out by its animation is simply tried again on a later frame.
void SessionBot::pickLevel(int mode) {
    menuManager* menu = menuManager::instance().get();
    const int index = menu->unlockedLevels(mode) - 1;
    const int group = index / menuManager::kLevelsPerGroup;
    const int page = mode == 1 ? menu->a : mode == 2 ? menu->b : menu->c;
    if (page < group) {
        (void)tap("levelsNext");
    } else if (page > group) {
        (void)tap("levelsBack");
    } else {
        (void)tap(game::scenes::levelButtonName(mode, index));
    }
}

// The cheapest weapon not yet owned that the cash pays for is stepped to and bought, which
// equips it; then the mission starts with the equipped weapon.
void SessionBot::actInStore() {
    game::arsenal::weaponStore* store = game::arsenal::weaponStore::instance().get();
    const int wanted = cheapestAffordableWeapon();
    if (!store || wanted < 0) {
        (void)tap("startBtn");
        return;
    }
    if (store->shownIndex() != wanted) {
        (void)tap("nextBtn");
        return;
    }
    const int cash = stored(game::shell::kCashKey);
    if (!tap("buyBtn")) return;
    transcript_("bought " + std::string(game::arsenal::weaponRow(wanted).key) + " | cash " + std::to_string(cash) +
                " -> " + std::to_string(stored(game::shell::kCashKey)));
}

int SessionBot::cheapestAffordableWeapon() const {
    const int cash = stored(game::shell::kCashKey);
    for (int index = game::arsenal::kFirstPricedWeapon; index <= game::arsenal::kLastWeapon; ++index) {
        if (!game::arsenal::ownsWeapon(world_.store(), index) && game::arsenal::weaponRow(index).price <= cash)
            return index;
    }
    return -1;
}

void SessionBot::actInMission() {
    gamePlayManager* mission = gamePlayManager::instance().get();
    if (!mission) return;
    if (mission_.get() != mission) {
        mission_ = engine::makeRef(*mission);
        missionRecorded_ = false;
        missionBot_.emplace(world_);
        cashBefore_ = stored(game::shell::kCashKey);
        unlockedBefore_ = stored(game::shell::modeLevelsKey(std::max(game::shell::SharedState::of(world_).modeNo, 1)));
    }
    const bool won = isShown(mission->levelComplete);
    if (!won && !isShown(mission->levelFail)) {
        claimGift();
        missionBot_->act();
        return;
    }
    if (!missionRecorded_) recordMission(*mission);
    followEndScreen(*mission);
}

// The daily gift is taken whenever its button is live, which it is only while the gift is due.
void SessionBot::claimGift() {
    const game::arsenal::SpinGift* gift = game::arsenal::SpinGift::_instance().get();
    if (!gift || !gift->GiftBtn || !gift->GiftBtn->interactable || !tap("airDropBtn")) return;
    transcript_("gift | a crate drops; the next gift at " +
                world_.store().getString(game::arsenal::SpinGift::kTargetTimeKey));
}

void SessionBot::recordMission(const gamePlayManager& mission) {
    missionRecorded_ = true;
    ++played_;
    const auto* record = game::shell::selectLevel::instance().get();
    const int level = record ? record->selectedLevel : 0;
    const int mode = std::max(game::shell::modeOfLevel(level), 1);
    playedLevels_.insert(level);
    lastMode_ = mode;
    const std::string_view counter = game::shell::modeLevelsKey(mode);
    const int kills = mission.totalEnemies - mission.remainingEnemies;
    transcript_("mission " + std::to_string(played_) + " | mode " + std::to_string(mode) + " | level " +
                std::to_string(level) + " | " + (isShown(mission.levelComplete) ? "won" : "lost") + " | kills " +
                std::to_string(kills) + "/" + std::to_string(mission.totalEnemies) + " | head shots " +
                std::to_string(missionBot_->headShots()) + " | cash " + std::to_string(cashBefore_) + " -> " +
                std::to_string(stored(game::shell::kCashKey)) + " | " + std::string(counter) + " " +
                std::to_string(unlockedBefore_) + " -> " + std::to_string(stored(counter)) +
                finishingShot(*missionBot_));
}

// The rating panel covers the end screen when it comes up. Then on along the chain while it
// leads to a level not yet played; home after the last mission, after a loss, when the chain
// leads back to a played level, or with cash for a weapon not yet owned, whose way to the next
// level leads through the store. A mode's tenth level goes on too: the game itself returns to
// the mode screen.
void SessionBot::followEndScreen(const gamePlayManager& mission) {
    if (isShown(mission.rateusPanel) && tap("closeRateusPanel")) return;
    const auto* record = game::shell::selectLevel::instance().get();
    const int next = game::shell::chainedLevelAfter(record ? record->selectedLevel : 0);
    const bool onward = isShown(mission.levelComplete) && played_ < missions_ && !playedLevels_.contains(next) &&
                        (next == 0 || cheapestAffordableWeapon() < 0);
    (void)tap(onward ? "NextLevel" : "Home");
}

bool SessionBot::tap(std::string_view name) {
    engine::GameObject* object = world_.find(name);
    auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    return button && button->click();
}

int SessionBot::stored(std::string_view key) const { return world_.store().getInt(key); }

}  // namespace outpost::apps
