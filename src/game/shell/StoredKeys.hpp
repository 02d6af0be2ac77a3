#pragma once
// Every key the game stores (its subsystems read and write them through these names only), and
// the defaults a first run starts from.

#include <string_view>

namespace outpost::engine {
class SettingsStore;
}  // namespace outpost::engine

namespace outpost::game::shell {

inline constexpr std::string_view kCashKey = "cash";
inline constexpr std::string_view kNextLevelKey = "nextLevel";
inline constexpr std::string_view kModeAnimKey = "modeAnim";
inline constexpr std::string_view kCutsceneKey = "cutscene";
inline constexpr std::string_view kHeadRewardKey = "headReward";
inline constexpr std::string_view kRateUsPanelNotShowKey = "rateUspanelNotShow";
inline constexpr std::string_view kSoundOnKey = "IsSoundOn";
// 1 once the player has accepted the privacy policy; the start-up scene asks until then.
inline constexpr std::string_view kPolicyIsKey = "PolicyIs";
// The look sensitivity of the player's camera, a float that the input's slider keeps.
inline constexpr std::string_view kSenstivityKey = "senstivity";
// Nonzero mutes the bullet camera's own sound; the game never writes it.
inline constexpr std::string_view kMusicKey = "music";

// "mode1levels", "mode2levels" or "mode3levels"; empty for any other mode.
std::string_view modeLevelsKey(int mode);

// a + b held at the int range's ends instead of wrapping round: cash past two billion stays the
// largest amount rather than turning negative.
int saturatingAdd(int a, int b);
// Adds amount to a stored whole number, saturating.
void addToStored(engine::SettingsStore& store, std::string_view key, int amount);

// What the menu writes on its first frame: unlock counters at 1, sound on, 100 cash, each only
// when its key is absent.
void applyFirstRunDefaults(engine::SettingsStore& store);

}  // namespace outpost::game::shell
