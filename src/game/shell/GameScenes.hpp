#pragma once
// The game's three scenes, by build index and the name the menu loads the play scene by.

#include <string_view>

namespace outpost::game::shell {

inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kMenuSceneIndex = 1;
inline constexpr int kPlaySceneIndex = 2;
inline constexpr std::string_view kPlaySceneName = "envirnment1";

}  // namespace outpost::game::shell
