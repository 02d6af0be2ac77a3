/*
 * Builds two name-keyed tables that let a driver read, write and call parts of the running game by
 * "Class.member" text. The add functions pair each name with a member pointer and a locator
 * function, and the constructor runs them all without needing a World. When a binding is used, its
 * closure runs the locator on the World it is given, so components may come and go between
 * requests. Values cross through the toJson and fromJson overloads, chosen by the member's type. A
 * missing component yields nullopt on a read and a failure on a write or a call.
 */
#include "apps/driver/DriverBindings.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/media/CameraFollow.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/arsenal/SpinGift.hpp"
#include "game/arsenal/upForce.hpp"
#include "game/arsenal/weaponStore.hpp"
#include "game/combat/InputControl.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/combat/actionBulletScript.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/FiringPreview.hpp"
#include "game/shell/MenuLinks.hpp"
#include "game/shell/QuitDialog.hpp"
#include "game/shell/SettingsPanel.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/levelLoad.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/menuManager.hpp"
#include "game/shell/nextLevelData.hpp"
#include "game/shell/ropeOff.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::apps {

namespace {

using engine::World;
using game::combat::InputControl;
using game::combat::LocationDamage;
using game::shell::gamePlayManager;
using game::shell::levelLoad;
using game::shell::menuManager;
using game::shell::selectLevel;
using game::shell::SharedState;
using TextRef = engine::Ref<engine::Text>;

// Reads the class's static instance for the given world at the moment of the request. The bindings
// keep the address of this function rather than a component pointer, so a component replaced by a
// scene change is picked up by the next request.
template <class C>
C* liveInstance(World& world) {
    // A null result is the "not live" signal that the closures in addField and addCall test for
    // before they touch a member.
    return C::instance.in(world).get();
}

// The first live one, for the components the game reaches through no instance.
template <class C>
C* firstLive(World& world) {
    // When several components of the type are live, one binding reaches just the one this search
    // returns. The search runs again for each request; nothing is cached.
    return world.findObjectOfType<C>();
}

// Takes the address of a reference, so unlike the other locators this one never returns null, and
// the fields bound through it never report "no live".
SharedState* sharedState(World& world) { return &SharedState::of(world); }

// addField picks among these overloads by the member's exact type. A new member type needs both a
// toJson and a fromJson overload, visible above the templates. A double member, for instance,
// would not compile, because its conversions to int, float and bool rank equally.
Json toJson(int value) { return value; }
// Goes through jsonFloat instead of widening to double, which would show the float's rounding
// error in the output.
Json toJson(float value) { return jsonFloat(value); }
Json toJson(bool value) { return value; }
// A component with an unset label reads as JSON null, which is a value. That differs from the
// nullopt returned when the component itself is not live.
Json toJson(const TextRef& label) { return label ? Json(label->text) : Json(nullptr); }
Json toJson(const std::string& text) { return text; }

// Strict about the type: 1, 0 and "true" are refused, so a client has to send a JSON true or
// false.
engine::Result<> fromJson(const Json& value, bool& out) {
    if (!value.is_boolean()) return engine::fail("wants true or false");
    out = value.get<bool>();
    return {};
}

// The type test comes first because get on a value of another type would throw instead of giving
// the caller a Result.
engine::Result<> fromJson(const Json& value, std::string& text) {
    if (!value.is_string()) return engine::fail("wants a text");
    text = value.get<std::string>();
    return {};
}

// Changes the text of the label that the reference already points at; it never creates a label or
// swaps one for another. This is why addField hands the converter a copy of the current member and
// not an empty value.
engine::Result<> fromJson(const Json& value, TextRef& label) {
    if (!value.is_string()) return engine::fail("wants a text");
    // Checked before the write below, which goes through the reference.
    if (!label) return engine::fail("has no label in this scene");
    label->text = value.get<std::string>();
    return {};
}

// Shared by the field setters and both kinds of call, so each gives the same wording, such as "no
// live weaponStore (is its scene running?)". Field reads do not use it; they return nullopt.
engine::Failure notLive(const std::string& className) {
    return engine::fail("no live " + className + " (is its scene running?)");
}

// Binds the fields of gamePlayManager in several tables, since one table can only hold members of
// a single pointer type. The name and the member pointer in an entry are not tied together by the
// compiler, so a renamed member keeps its old driver name until the text is changed too.
void addMission(DriverBindings& b) {
    const std::string c = "gamePlayManager";
    auto* at = &liveInstance<gamePlayManager>;
    // The first entry spells out std::pair and so fixes the element type of the braced list; the
    // bare entries after it convert to that type. A member of another type placed in this list
    // fails to compile and belongs in a different table.
    for (auto [name, member] : {std::pair{"remainingEnemies", &gamePlayManager::remainingEnemies},
                                {"totalEnemies", &gamePlayManager::totalEnemies},
                                {"levelReward", &gamePlayManager::levelReward},
                                {"headReward", &gamePlayManager::headReward},
                                {"totalReward", &gamePlayManager::totalReward}}) {
        b.addField(c, at, name, member);
    }
    for (auto [name, member] : {std::pair{"minutes", &gamePlayManager::minutes},
                                {"seconds", &gamePlayManager::seconds},
                                {"hitpointTemp", &gamePlayManager::hitpointTemp}}) {
        b.addField(c, at, name, member);
    }
    for (auto [name, member] : {std::pair{"IstimerStop", &gamePlayManager::IstimerStop},
                                {"IsLevelFailed", &gamePlayManager::IsLevelFailed},
                                {"IsLevelComplete", &gamePlayManager::IsLevelComplete},
                                {"Ispause", &gamePlayManager::Ispause},
                                {"isClickedextraLives", &gamePlayManager::isClickedextraLives},
                                {"IsLightOn", &gamePlayManager::IsLightOn}}) {
        b.addField(c, at, name, member);
    }
    for (auto [name, member] : {std::pair{"totalEnemiesText", &gamePlayManager::totalEnemiesText},
                                {"remainingEnemiesText", &gamePlayManager::remainingEnemiesText},
                                {"headshotText", &gamePlayManager::headshotText},
                                {"timeTxt", &gamePlayManager::timeTxt},
                                {"failtext", &gamePlayManager::failtext},
                                {"timerText", &gamePlayManager::timerText},
                                {"totalcash", &gamePlayManager::totalcash}}) {
        b.addField(c, at, name, member);
    }
}

// Binds methods that run directly inside the driver's request. A successful result means only that
// the method was called and returned; what it changed has to be read back through the fields.
void addMissionCalls(DriverBindings& b) {
    const std::string c = "gamePlayManager";
    auto* at = &liveInstance<gamePlayManager>;
    using M = gamePlayManager;
    // The text is the lookup key and is matched letter by letter, so unusual spellings such as
    // "levelCOmpleteEndScreen" are part of what clients send.
    for (auto [name, method] : {std::pair{"NPCDeath", &M::NPCDeath},
                                {"HoskAIDie", &M::HoskAIDie},
                                {"watchVideo", &M::watchVideo},
                                {"extraLiveswatchVideo", &M::extraLiveswatchVideo},
                                {"rewardedVideo", &M::rewardedVideo},
                                {"dogBrak", &M::dogBrak},
                                {"wolfSound", &M::wolfSound},
                                {"windSound", &M::windSound},
                                {"warSound", &M::warSound},
                                {"levelCOmpleteEndScreen", &M::levelCOmpleteEndScreen},
                                {"continueEndscreen", &M::continueEndscreen},
                                {"levelCompleted", &M::levelCompleted},
                                {"levelFailedEndScreen", &M::levelFailedEndScreen},
                                {"FailedcontinueEndscreen", &M::FailedcontinueEndscreen},
                                {"levelFailed", &M::levelFailed},
                                {"timescale", &M::timescale},
                                {"pause_game", &M::pause_game},
                                {"resume_game", &M::resume_game},
                                {"Home", &M::Home},
                                {"PauseHome", &M::PauseHome},
                                {"NextLevel", &M::NextLevel},
                                {"Retry", &M::Retry},
                                {"RetryCompleted", &M::RetryCompleted},
                                {"closeRateusPanel", &M::closeRateusPanel},
                                {"rateusLink", &M::rateusLink},
                                {"rateus", &M::rateus},
                                {"soldierPos", &M::soldierPos}}) {
        b.addCall(c, at, name, method);
    }
    // ropeOff and nextLevelData are found through their own instances, so these bindings can
    // report "no live" while those of gamePlayManager work, and the other way round.
    b.addField("ropeOff", &liveInstance<game::shell::ropeOff>, "Isstart", &game::shell::ropeOff::Isstart);
    b.addCall("ropeOff", &liveInstance<game::shell::ropeOff>, "ourhands", &game::shell::ropeOff::ourhands);
    b.addCall("nextLevelData", &liveInstance<game::shell::nextLevelData>, "nextLevelDataFunc",
              &game::shell::nextLevelData::nextLevelDataFunc);
}

// Binds selectLevel and, at the end, two fields of levelLoad. Each class is located separately, so
// one can be reachable without the other.
void addLevelRecord(DriverBindings& b) {
    const std::string c = "selectLevel";
    auto* at = &liveInstance<selectLevel>;
    using S = selectLevel;
    for (auto [name, member] : {std::pair{"npctoSpawn", &S::npctoSpawn},
                                {"activeNpc", &S::activeNpc},
                                {"selectedLevel", &S::selectedLevel},
                                {"powerOfEnemies", &S::powerOfEnemies},
                                {"healthPickup", &S::healthPickup},
                                {"gunPickup", &S::gunPickup},
                                {"ammoPickup", &S::ammoPickup},
                                {"TimeofLevel", &S::TimeofLevel}}) {
        b.addField(c, at, name, member);
    }
    b.addField(c, at, "HuntPlayer", &S::HuntPlayer);
    for (auto [name, method] : {std::pair{"funSelectedLevel", &S::funSelectedLevel},
                                {"funNpctoSpawn", &S::funNpctoSpawn},
                                {"funActiveNpc", &S::funActiveNpc},
                                {"enemiesPowerFunc", &S::enemiesPowerFunc},
                                {"healthPickupfunc", &S::healthPickupfunc},
                                {"gunPickupfunc", &S::gunPickupfunc},
                                {"ammoPickupfunc", &S::ammoPickupfunc},
                                {"currentLevelfunc", &S::currentLevelfunc},
                                {"currentLevel1func", &S::currentLevel1func},
                                {"currentLevel2func", &S::currentLevel2func},
                                {"timerLevel", &S::timerLevel},
                                {"glow", &S::glow},
                                {"glow1", &S::glow1},
                                {"glow2", &S::glow2}}) {
        b.addCall(c, at, name, method);
    }
    b.addCall(c, at, "huntplayerfunc", &S::huntplayerfunc);
    b.addCall(c, at, "leveltostoreLoading", &S::leveltostoreLoading);
    // A separate member from selectLevel.powerOfEnemies, in spelling and in storage. Setting
    // either one through its binding writes that member alone.
    b.addField("levelLoad", &liveInstance<levelLoad>, "powerofenemies", &levelLoad::powerofenemies);
    b.addField("levelLoad", &liveInstance<levelLoad>, "totalTime", &levelLoad::totalTime);
}

// Publishes members of SharedState under the "menuManager" prefix. They are located through
// sharedState and not through the menu's instance, so "menuManager.currentlevel" can be read and
// set when no menuManager is live.
void addSharedState(DriverBindings& b) {
    const std::string c = "menuManager";
    for (auto [name, member] : {std::pair{"modeNo", &SharedState::modeNo},
                                {"currentlevel", &SharedState::currentlevel},
                                {"currentlevel1", &SharedState::currentlevel1},
                                {"currentlevel2", &SharedState::currentlevel2}}) {
        b.addField(c, &sharedState, name, member);
    }
    b.addField(c, &sharedState, "isAdforCash", &SharedState::isAdforCash);
    b.addField(c, &sharedState, "IstryGun", &SharedState::IstryGun);
}

// Adds the menu's own members under the prefix that addSharedState also uses. Here the component
// must be live, so "menuManager.autolevelMod" can fail where "menuManager.modeNo" succeeds. The
// two groups must not share a field name, because the later registration would replace the earlier
// one.
void addMenu(DriverBindings& b) {
    const std::string c = "menuManager";
    auto* at = &liveInstance<menuManager>;
    using M = menuManager;
    for (auto [name, method] : {std::pair{"menuPlay", &M::menuPlay},
                                {"mode1", &M::mode1},
                                {"mode2", &M::mode2},
                                {"mode3", &M::mode3},
                                {"levelsNext", &M::levelsNext},
                                {"levelsBack", &M::levelsBack},
                                {"resetLevels", &M::resetLevels},
                                {"backtoModes", &M::backtoModes},
                                {"backtoMenu", &M::backtoMenu},
                                {"backtoLevels", &M::backtoLevels},
                                {"startToLoading", &M::startToLoading},
                                {"levelToStore", &M::levelToStore},
                                {"hideGlow", &M::hideGlow},
                                {"hideGlow1", &M::hideGlow1},
                                {"hideGlow2", &M::hideGlow2},
                                {"activeLevelIs", &M::activeLevelIs},
                                {"activeLevelIs1", &M::activeLevelIs1},
                                {"activeLevelIs2", &M::activeLevelIs2},
                                {"modestolevels", &M::modestolevels},
                                {"backtomodesafterLoading", &M::backtomodesafterLoading},
                                {"loadScene", &M::loadScene},
                                {"hideLevels", &M::hideLevels},
                                {"hideLevels2", &M::hideLevels2}}) {
        b.addCall(c, at, name, method);
    }
    for (auto [name, member] : {std::pair{"a", &M::a}, {"b", &M::b}, {"c", &M::c}}) {
        b.addField(c, at, name, member);
    }
    for (auto [name, member] : {std::pair{"autolevelMod", &M::autolevelMod},
                                {"autolevelMod1", &M::autolevelMod1},
                                {"autolevelMod2", &M::autolevelMod2}}) {
        b.addField(c, at, name, member);
    }
}

// These components are found by a search of the world on each request, so each group works only
// while a component of its type can be found, independently of the menuManager instance.
void addMenuPanels(DriverBindings& b) {
    using game::shell::SettingsPanel;
    auto* settings = &firstLive<SettingsPanel>;
    for (auto [name, method] : {std::pair{"setting_panel", &SettingsPanel::setting_panel},
                                {"Close_setting_panel", &SettingsPanel::Close_setting_panel},
                                {"soundOnofff", &SettingsPanel::soundOnofff}}) {
        b.addCall("SettingsPanel", settings, name, method);
    }
    b.addField("SettingsPanel", settings, "isSoundOff", &SettingsPanel::isSoundOff);
    using game::shell::QuitDialog;
    for (auto [name, method] : {std::pair{"showQuitPanel", &QuitDialog::showQuitPanel},
                                {"quitYes", &QuitDialog::quitYes},
                                {"quitno", &QuitDialog::quitno}}) {
        b.addCall("QuitDialog", &firstLive<QuitDialog>, name, method);
    }
    using game::shell::CashVideoOffer;
    for (auto [name, method] : {std::pair{"addCashVideo", &CashVideoOffer::addCashVideo},
                                {"orraTestRewarded", &CashVideoOffer::orraTestRewarded},
                                {"closeRewardPanel", &CashVideoOffer::closeRewardPanel}}) {
        b.addCall("CashVideoOffer", &firstLive<CashVideoOffer>, name, method);
    }
    using game::shell::MenuLinks;
    for (auto [name, method] : {std::pair{"rateUs", &MenuLinks::rateUs},
                                {"moreGames", &MenuLinks::moreGames},
                                {"policyLink", &MenuLinks::policyLink}}) {
        b.addCall("MenuLinks", &firstLive<MenuLinks>, name, method);
    }
    b.addCall("FiringPreview", &firstLive<game::shell::FiringPreview>, "firePistol",
              &game::shell::FiringPreview::firePistol);
    b.addCall("loading", &firstLive<game::shell::loading>, "accept", &game::shell::loading::accept);
    b.addCall("loading", &firstLive<game::shell::loading>, "policy_func", &game::shell::loading::policy_func);
}

// The tables point at members of KitInput while the locator returns an InputControl. addField
// takes the two classes as separate template parameters, and applying a KitInput member pointer to
// an InputControl works because InputControl derives from KitInput.
void addInput(DriverBindings& b) {
    const std::string c = "InputControl";
    auto* at = &liveInstance<InputControl>;
    using K = game::kit::KitInput;
    // A set writes the flag once and does not hold it. Any later write by the game replaces it, so
    // a client that wants a flag kept must allow for that.
    for (auto [name, member] : {std::pair{"fireHold", &K::fireHold},
                                {"firePress", &K::firePress},
                                {"reloadPress", &K::reloadPress},
                                {"zoomHold", &K::zoomHold},
                                {"zoomPress", &K::zoomPress},
                                {"fireModePress", &K::fireModePress},
                                {"jumpHold", &K::jumpHold},
                                {"jumpPress", &K::jumpPress},
                                {"crouchHold", &K::crouchHold},
                                {"proneHold", &K::proneHold},
                                {"sprintHold", &K::sprintHold},
                                {"forwardHold", &K::forwardHold},
                                {"leftHold", &K::leftHold},
                                {"rightHold", &K::rightHold},
                                {"backHold", &K::backHold},
                                {"leanLeftHold", &K::leanLeftHold},
                                {"leanRightHold", &K::leanRightHold},
                                {"useHold", &K::useHold},
                                {"usePress", &K::usePress},
                                {"usePressUp", &K::usePressUp},
                                {"toggleCameraHold", &K::toggleCameraHold},
                                {"toggleCameraDown", &K::toggleCameraDown},
                                {"grenadeHold", &K::grenadeHold},
                                {"meleePress", &K::meleePress},
                                {"flashlightPress", &K::flashlightPress},
                                {"holsterPress", &K::holsterPress},
                                {"dropPress", &K::dropPress},
                                {"bulletTimePress", &K::bulletTimePress},
                                {"deadzonePress", &K::deadzonePress},
                                {"helpPress", &K::helpPress},
                                {"menuPress", &K::menuPress},
                                {"pausePress", &K::pausePress},
                                {"selectNextPress", &K::selectNextPress},
                                {"selectPrevPress", &K::selectPrevPress},
                                {"selectGrenPress", &K::selectGrenPress}}) {
        b.addField(c, at, name, member);
    }
    for (auto [name, member] : {std::pair{"moveXButton", &K::moveXButton},
                                {"moveYButton", &K::moveYButton},
                                {"moveX", &K::moveX},
                                {"moveY", &K::moveY},
                                {"lookX", &K::lookX},
                                {"lookY", &K::lookY}}) {
        b.addField(c, at, name, member);
    }
    // Declared through InputControl itself, but stored under the same prefix as the KitInput
    // members, so clients see one flat set of names.
    b.addField(c, at, "IsComplete", &InputControl::IsComplete);
}

// Each binding calls one method and nothing more. Calling "InputControl.fire" does not arrange a
// later stop_fire; a client that wants the second step has to request it itself.
void addInputCalls(DriverBindings& b) {
    const std::string c = "InputControl";
    auto* at = &liveInstance<InputControl>;
    using I = InputControl;
    for (auto [name, method] : {std::pair{"fire", &I::fire},
                                {"stop_fire", &I::stop_fire},
                                {"reload", &I::reload},
                                {"stop_reload", &I::stop_reload},
                                {"zoom", &I::zoom},
                                {"nextWeapon", &I::nextWeapon},
                                {"stop_nextWeapon", &I::stop_nextWeapon},
                                {"jump", &I::jump},
                                {"jump_stop", &I::jump_stop},
                                {"crounch", &I::crounch},
                                {"stop_crounch", &I::stop_crounch},
                                {"use", &I::use},
                                {"run", &I::run},
                                {"stop_run", &I::stop_run},
                                {"senstivityChange", &I::senstivityChange}}) {
        b.addCall(c, at, name, method);
    }
}

// Reaches the one LocationDamage that the class's instance refers to in this world. If several are
// live, the others cannot be read or set by these names.
void addHitLocation(DriverBindings& b) {
    const std::string c = "LocationDamage";
    auto* at = &liveInstance<LocationDamage>;
    using L = LocationDamage;
    for (auto [name, member] : {std::pair{"damageMultiplier", &L::damageMultiplier},
                                {"damageForce", &L::damageForce},
                                {"sloMoKillChance", &L::sloMoKillChance},
                                {"sloMoTime", &L::sloMoTime}}) {
        b.addField(c, at, name, member);
    }
    b.addField(c, at, "headShotState", &L::headShotState);
    b.addField(c, at, "headState", &L::headState);
    b.addCall(c, at, "headtextOff", &L::headtextOff);
    b.addCall(c, at, "headtempFunc", &L::headtempFunc);
}

// Has a headtempFunc of its own, and so does LocationDamage. The class prefix in the key keeps the
// two apart, which is why a key always carries both parts.
void addBulletCamera(DriverBindings& b) {
    using A = game::combat::actionBulletScript;
    const std::string c = "actionBulletScript";
    auto* at = &liveInstance<A>;
    b.addField(c, at, "speed", &A::speed);
    for (auto [name, member] :
         {std::pair{"isOnce1", &A::isOnce1}, {"isOnce", &A::isOnce}, {"isAction", &A::isAction}}) {
        b.addField(c, at, name, member);
    }
    b.addField(c, at, "shader1", &A::shader1);
    b.addField(c, at, "shader2", &A::shader2);
    // The call closure does not use the component pointer again after the method returns, and the
    // next request locates the component afresh.
    b.addCall(c, at, "destroyThis", &A::destroyThis);
    b.addCall(c, at, "headtempFunc", &A::headtempFunc);
}

// CameraFollow is an engine component found by type, so with more than one in the world these
// fields refer to whichever the search returns.
void addFollowCamera(DriverBindings& b) {
    using F = engine::CameraFollow;
    const std::string c = "CameraFollow";
    auto* at = &firstLive<F>;
    for (auto [name, member] : {std::pair{"followDistance", &F::followDistance},
                                {"followHeight", &F::followHeight},
                                {"smoothSpeed", &F::smoothSpeed}}) {
        b.addField(c, at, name, member);
    }
    b.addField(c, at, "smoothedFollow", &F::smoothedFollow);
    b.addField(c, at, "useFixedLookDirection", &F::useFixedLookDirection);
}

}  // namespace

// Refuses a number written with a fraction, even 3.0, because the JSON library holds it as
// floating point. out is written only after every check has passed, so a refused value leaves the
// caller's variable as it was.
engine::Result<> fromJson(const Json& value, int& out) {
    if (!value.is_number_integer()) return engine::fail("wants a whole number");
    // The limits are widened to 64 bits so that the comparison happens before any narrowing. For
    // example, 2147483648 is one above the highest int and is refused, where a direct conversion
    // to int could turn it into -2147483648.
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    // Past the signed 64-bit range a number is held unsigned; read signed, 2^64 - 1 would be -1.
    const bool outside = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(kHighest)
                             : value.get<std::int64_t>() < kLowest || value.get<std::int64_t>() > kHighest;
    if (outside) return engine::fail("wants a 32-bit whole number");
    out = value.get<int>();
    return {};
}

// Accepts whole numbers as well, so 3 becomes 3.0f. A value between two floats is rounded by the
// cast, so a later read may differ slightly from what was sent.
engine::Result<> fromJson(const Json& value, float& out) {
    if (!value.is_number()) return engine::fail("wants a number");
    const auto number = value.get<double>();
    // Must come before the cast, because converting a double beyond the float range is undefined
    // behaviour. For example, 1e39 is finite as a double but above the largest float, about
    // 3.4e38, so it is refused.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        return engine::fail("wants a finite 32-bit number");
    }
    out = static_cast<float>(number);
    return {};
}

// Returns null for infinities and NaN, which JSON numbers cannot express. Other values go from
// float to decimal text and then to double.
Json jsonFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    const std::string text = engine::settingText(value);
    double wide = 0.0;
    // Parsing the text as a double gives the double nearest to the short decimal. For 0.1f the
    // text "0.1" becomes 0.1, while a direct widening would give 0.10000000149011612. from_chars
    // also ignores the locale, so the decimal point is always a dot.
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

// C is the class the locator returns and M the class that declares the member; they differ for
// inherited members. The template bodies live in this source file, so code elsewhere that needs an
// instantiation not made here would fail to link.
template <class C, class M, class T>
void DriverBindings::addField(const std::string& className, C* (*locate)(World&), const std::string& name,
                              T M::*member) {
    // Assignment replaces an entry with the same key without any notice. The closures capture by
    // value because the names are references to strings that are gone once the add function has
    // returned.
    fields_[className + "." + name] = {
        [locate, member](World& world) -> std::optional<Json> {
            C* live = locate(world);
            if (!live) return std::nullopt;
            return toJson(live->*member);
        },
        [locate, member, className, name](World& world, const Json& value) -> engine::Result<> {
            C* live = locate(world);
            if (!live) return notLive(className);
            // Works on a copy that starts from the current value. If the conversion fails, the
            // member keeps what it had; for a label, the copy supplies the existing reference
            // whose text is to be changed.
            T changed = live->*member;
            if (const engine::Result<> read = fromJson(value, changed); !read)
                return engine::fail(className + "." + name + " " + read.error());
            // Reached only after a successful conversion. For a label this puts back the same
            // reference, since its text was already changed through the copy.
            live->*member = changed;
            return {};
        }};
}

// Chosen when the method takes no parameter. The args value is ignored here, so extra arguments
// sent to such a call do not make it fail.
template <class C, class M>
void DriverBindings::addCall(const std::string& className, C* (*locate)(World&), const std::string& name,
                             void (M::*method)()) {
    calls_[className + "." + name] = {[locate, method, className](World& world, const Json&) -> engine::Result<> {
        C* live = locate(world);
        if (!live) return notLive(className);
        (live->*method)();
        return {};
    }};
}

// Chosen when the method takes one parameter, whose type A selects the fromJson overload. A has to
// be a plain value type that can be created empty and then filled.
template <class C, class M, class A>
void DriverBindings::addCall(const std::string& className, C* (*locate)(World&), const std::string& name,
                             void (M::*method)(A)) {
    calls_[className + "." + name] = {
        [locate, method, className, name](World& world, const Json& args) -> engine::Result<> {
            C* live = locate(world);
            if (!live) return notLive(className);
            // Runs after the live check, so a request with bad arguments to an absent component
            // reports the component. The argument must be wrapped in an array: [2] is accepted in
            // shape, while 2, [] and [1, 2] are refused.
            if (!args.is_array() || args.size() != 1)
                return engine::fail(className + "." + name + " takes one argument in \"args\"");
            A value{};
            // The method is not called when the conversion fails, so a refused argument has no
            // effect on the game.
            if (const engine::Result<> read = fromJson(args[0], value); !read)
                return engine::fail(className + "." + name + " " + read.error());
            (live->*method)(value);
            return {};
        }};
}

// Binds the store's methods and fields, then two readings whose values come from its accessors and
// not from a member pointer.
void addStore(DriverBindings& b) {
    using game::arsenal::weaponStore;
    const std::string c = "weaponStore";
    auto* at = &liveInstance<weaponStore>;
    for (auto [name, method] : {std::pair{"next_Weapon", &weaponStore::next_Weapon},
                                {"prev_Weapon", &weaponStore::prev_Weapon},
                                {"purchaseWeapon", &weaponStore::purchaseWeapon},
                                {"tryGunWatchVideo", &weaponStore::tryGunWatchVideo},
                                {"tryGunOnVideo", &weaponStore::tryGunOnVideo},
                                {"hideAssaults", &weaponStore::hideAssaults}}) {
        b.addCall(c, at, name, method);
    }
    for (auto [name, member] : {std::pair{"accuracy", &weaponStore::accuracy},
                                {"fireRate", &weaponStore::fireRate},
                                {"zooming", &weaponStore::zooming},
                                {"damage", &weaponStore::damage}}) {
        b.addField(c, at, name, member);
    }
    // addReading takes the whole key, prefix included, while addField joins the two parts itself.
    // The locator is captured by value because the closure outlives this function.
    b.addReading("weaponStore.shownIndex", [at](World& world) -> std::optional<Json> {
        const weaponStore* store = at(world);
        return store ? std::optional<Json>(store->shownIndex()) : std::nullopt;
    });
    b.addReading("weaponStore.layout", [at](World& world) -> std::optional<Json> {
        const weaponStore* store = at(world);
        if (!store) return std::nullopt;
        // Only Layout::Owned reads as "Owned"; any other value of the enum would read as
        // "ForSale", so a new layout needs a case here.
        return store->layout() == weaponStore::Layout::Owned ? "Owned" : "ForSale";
    });
}

// Binds two slot fields and a computed list. Setting currentWeapon here assigns the member
// directly and runs no weapon-switching method.
void addWeapons(DriverBindings& b) {
    using game::kit::KitWeaponSet;
    const std::string c = "KitWeaponSet";
    auto* at = &firstLive<KitWeaponSet>;
    b.addField(c, at, "currentWeapon", &KitWeaponSet::currentWeapon);
    b.addField(c, at, "firstWeapon", &KitWeaponSet::firstWeapon);
    // The slots whose weapon the player carries.
    b.addReading("KitWeaponSet.carried", [at](World& world) -> std::optional<Json> {
        const KitWeaponSet* weapons = at(world);
        if (!weapons) return std::nullopt;
        Json slots = Json::array();
        // The list holds slot positions, not weapons. With three slots where the first and last
        // are carried it is [0, 2]. Empty slots are skipped, and a set with nothing carried gives
        // [], which differs from the nullopt of a missing set.
        for (int slot = 0; slot < static_cast<int>(weapons->weaponOrder.size()); ++slot) {
            const game::kit::KitWeapon* weapon = weapons->weapon(slot);
            if (weapon && weapon->haveWeapon) slots.push_back(slot);
        }
        return slots;
    });
}

// The timed gift, and the airdrop's crate while one is in the level: how it moves and whether
// it has landed.
void addGift(DriverBindings& b) {
    using game::arsenal::SpinGift;
    const std::string c = "SpinGift";
    // The instance is named _instance here, so liveInstance does not fit. The unary plus turns the
    // lambda into a plain function pointer, which addCall and addField need in order to deduce the
    // component class.
    auto* gift = +[](World& world) { return SpinGift::_instance.in(world).get(); };
    for (auto [name, method] : {std::pair{"OnBtnRewardClick", &SpinGift::OnBtnRewardClick},
                                {"callForAirDrop", &SpinGift::callForAirDrop},
                                {"CheckAndShowRemainingTime", &SpinGift::CheckAndShowRemainingTime}}) {
        b.addCall(c, gift, name, method);
    }
    b.addField(c, gift, "isDisplayCountdown", &SpinGift::isDisplayCountdown);
    b.addField(c, gift, "testing", &SpinGift::testing);
    b.addField(c, gift, "timerIntervalText", &SpinGift::timerIntervalText);
    using game::arsenal::upForce;
    auto* at = &firstLive<upForce>;
    b.addReading("upForce.velocity", [at](World& world) -> std::optional<Json> {
        const upForce* crate = at(world);
        // Either step can come up empty: no crate in the level, or a crate without a Rigidbody.
        // Both leave body null and read as nullopt, so a client cannot tell them apart.
        const auto* body = crate ? crate->gameObject().getComponent<engine::Rigidbody>() : nullptr;
        if (!body) return std::nullopt;
        const engine::Vec3 v = body->velocity();
        // The order is x, y, z. Each part goes through jsonFloat on its own, so one that is not
        // finite becomes null while the array keeps its three entries.
        return Json::array({jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)});
    });
    b.addReading("upForce.isKinematic", [at](World& world) -> std::optional<Json> {
        const upForce* crate = at(world);
        const auto* body = crate ? crate->gameObject().getComponent<engine::Rigidbody>() : nullptr;
        return body ? std::optional<Json>(body->isKinematic()) : std::nullopt;
    });
}

// Stores the reading in the same table as the fields, so field() finds both in the same way. The
// setter always fails, with a message such as "upForce.velocity is worked out, not set", and does
// not check whether the component is live.
void DriverBindings::addReading(const std::string& name, std::function<std::optional<Json>(World&)> get) {
    fields_[name] = {std::move(get), [name](World&, const Json&) -> engine::Result<> {
                         return engine::fail(name + " is worked out, not set");
                     }};
}

// The groups register distinct keys, so their order does not matter. A new group has to keep that
// up, because a repeated key in the same table would make the result depend on which group ran
// last.
DriverBindings::DriverBindings() {
    addMission(*this);
    addMissionCalls(*this);
    addLevelRecord(*this);
    addSharedState(*this);
    addMenu(*this);
    addMenuPanels(*this);
    addInput(*this);
    addInputCalls(*this);
    addHitLocation(*this);
    addStore(*this);
    addWeapons(*this);
    addGift(*this);
    addBulletCamera(*this);
    addFollowCamera(*this);
}

// Needs an exact, case-sensitive match and returns null for an unknown name, which says nothing
// about whether the component is live. The pointer leads into the map, so it stays valid only as
// long as this object does. The map's std::less<> lets the view be compared without building a
// string.
const FieldBinding* DriverBindings::field(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

// Searches a table separate from the fields, so a field name gives null here and a method name
// gives null from field(). The pointer has the same lifetime as one from field().
const CallBinding* DriverBindings::call(std::string_view name) const {
    auto it = calls_.find(name);
    return it == calls_.end() ? nullptr : &it->second;
}

}  // namespace outpost::apps
