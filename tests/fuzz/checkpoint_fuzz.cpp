// A tuning run's checkpoint read back into a world and each search's manager: any lines under a
// checksum that holds are read whole into a state a run stops in, or refused with a reason, and
// reading never goes past what they hold.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/World.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "lab/tuning/CheckpointReader.hpp"
#include "lab/tuning/CheckpointWriter.hpp"
#include "lab/tuning/GAmanager.hpp"
#include "lab/tuning/twiddleManager.hpp"

namespace {

using outpost::lab::tuning::CheckpointReader;
using outpost::lab::tuning::CheckpointWriter;

// The lines as a checkpoint whose header and checksum hold, so that the reading is reached.
std::string sealed(std::string lines) {
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    std::string text =
        std::string(CheckpointWriter::kFormat) + " " + std::to_string(CheckpointWriter::kVersion) + "\n" + lines;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(CheckpointWriter::checksum(text)));
    return text + "end " + hex + "\n";
}

template <class Manager>
void resumeInto(const CheckpointReader& checkpoint, Manager& (*build)(outpost::engine::World&)) {
    outpost::engine::World world;
    Manager& manager = build(world);
    CheckpointReader in = checkpoint;
    in.world(world);
    const outpost::engine::Result<> resumed = manager.resume(in);
    if (!resumed && resumed.error().empty()) std::abort();
    if (resumed) {
        const outpost::engine::Result<> finished = in.finish();
        if (!finished && finished.error().empty()) std::abort();
    }
}

outpost::lab::tuning::GAmanager& genetic(outpost::engine::World& world) {
    return outpost::lab::scenes::buildGeneticScene(world, {});
}

outpost::lab::tuning::twiddleManager& twiddle(outpost::engine::World& world) {
    return outpost::lab::scenes::buildTwiddleScene(world, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const outpost::engine::Result<CheckpointReader> parsed =
        CheckpointReader::parse(sealed(std::string(reinterpret_cast<const char*>(data), size)));
    if (!parsed) return 0;
    resumeInto(*parsed, genetic);
    resumeInto(*parsed, twiddle);
    return 0;
}
