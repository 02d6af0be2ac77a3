// The command line's reader of gains files: any file is read as 24 genes, with 24 spreads or
// steps or none, every one a finite number, or refused with a reason.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "apps/commands/LabGainsFile.hpp"

namespace {

bool finite24(const std::vector<float>& values) {
    if (values.size() != 24) return false;
    for (const float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const outpost::engine::Result<outpost::apps::LabGainsFile> gains = outpost::apps::LabGainsFile::parse(text);
    if (gains) {
        if (!finite24(gains->genes) || (gains->second && !finite24(*gains->second)) || gains->shape.empty()) {
            std::abort();
        }
    } else if (gains.error().empty()) {
        std::abort();
    }
    return 0;
}
