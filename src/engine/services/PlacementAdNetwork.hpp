#pragma once
// The second rewarded-video network: shows a named placement on demand and reports how the
// viewing ended, on the world's thread.

#include <functional>
#include <string_view>

namespace outpost::engine {

enum class ShowResult { Finished, Skipped, Failed };

// "Finished", "Skipped" or "Failed".
std::string_view showResultName(ShowResult result);

class PlacementAdNetwork {
public:
    virtual ~PlacementAdNetwork() = default;

    virtual void initialize(std::string_view gameId, bool testMode) = 0;
    // onResult is called once, on a later frame; Failed when there was nothing to show.
    virtual void show(std::string_view placementId, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace outpost::engine
