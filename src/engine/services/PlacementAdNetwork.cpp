#include "engine/services/PlacementAdNetwork.hpp"

namespace outpost::engine {

std::string_view showResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            return "Finished";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Failed:
            return "Failed";
    }
    return "Failed";
}

}  // namespace outpost::engine
