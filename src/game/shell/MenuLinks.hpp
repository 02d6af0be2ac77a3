#pragma once
// The menu's outgoing links: the game's store page, the maker's developer page and the
// privacy policy. Where they point is configuration.

#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/loading.hpp"

namespace outpost::game::shell {

class MenuLinks : public engine::Component {
public:
    static constexpr std::string_view kDefaultDeveloperLink = "https://play.google.com/store/apps/developer?id=outpost";

    std::string storeLink{gamePlayManager::kDefaultStoreLink};
    std::string developerLink{kDefaultDeveloperLink};
    // The same page as the start-up scene's consent link.
    std::string policyPage{loading::kDefaultPolicyLink};

    void rateUs();
    void moreGames();
    void policyLink();
};

}  // namespace outpost::game::shell
