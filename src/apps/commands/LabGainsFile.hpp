#pragma once
// A gains file named on the command line, in any of the shapes the laboratory writes one: a
// twiddle snapshot or a run's best genes (the genes, then their steps or spreads, under Attr1 ...
// Attr24), the genes alone under the same header, or a genetic snapshot (its fitness and the 24
// genes under fitness, Attr2 ... Attr25). The laboratory's own readers keep their narrower rule.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.hpp"

namespace outpost::apps {

struct LabGainsFile {
    std::vector<float> genes;                  // a gain vector
    std::optional<std::vector<float>> second;  // the spreads or steps below the genes, when the file has them
    std::string_view shape;                    // what the file is: "a genetic snapshot (its fitness and 24 genes)"

    // The file's gains; a failure says what is wrong with it, the file's name aside.
    static engine::Result<LabGainsFile> read(const std::filesystem::path& file);
    static engine::Result<LabGainsFile> parse(std::string_view text);
};

}  // namespace outpost::apps
