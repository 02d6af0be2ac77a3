#pragma once
// The first rewarded-video network: one rewarded video at a time, loaded ahead of showing.
// Its events are raised on the world's thread, even when the network works on others.

#include <functional>
#include <string>
#include <string_view>

namespace outpost::engine {

// Targeting sent with a load. The game asks for no targeting, so there is nothing to set.
struct AdRequest {};

// Listeners for the video's life; an empty one is skipped. The explicit empty initialisers
// let a designated initialiser name only the listeners it needs without a warning.
struct RewardedAdEvents {
    std::function<void()> loaded{};
    std::function<void(const std::string& message)> failedToLoad{};
    std::function<void()> opened{};
    std::function<void()> started{};
    // The viewer has earned the reward; raised before closed.
    std::function<void(double amount, const std::string& type)> rewarded{};
    std::function<void()> closed{};
    // The viewer followed the video's link out of the game.
    std::function<void()> leftApplication{};
};

class RewardedAdNetwork {
public:
    virtual ~RewardedAdNetwork() = default;

    virtual void initialize(std::string_view appId) = 0;
    virtual void setEvents(RewardedAdEvents events) = 0;
    // Answers with loaded or failedToLoad. A load while another is on its way is ignored.
    virtual void load(const AdRequest& request, std::string_view unitId) = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    // Shows the loaded video, which is used up; without one it does nothing.
    virtual void show() = 0;
};

}  // namespace outpost::engine
