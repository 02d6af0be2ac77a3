#pragma once
// A tuning run's checkpoint file, as the command line keeps it: <run folder>/<search>.checkpoint,
// replaced whole at every boundary between generations or experiments, and once before the first
// frame. Its head says which command, with which of its options, wrote it for which run, and at
// which boundary (0: before the first frame); the world and the manager follow from boundary 1 on.
// --resume reads the checkpoints of every run of a folder back, or refuses them all.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/commands/TuningOptions.hpp"
#include "engine/core/Result.hpp"
#include "lab/tuning/CheckpointReader.hpp"
#include "lab/tuning/CheckpointWriter.hpp"

namespace outpost::apps {

class TuningCheckpoint {
public:
    // Where a run goes on from: its checkpoint, read past its head, and the boundary it was taken at.
    struct Resumption {
        lab::tuning::CheckpointReader in;
        std::size_t boundary = 0;  // generations or experiments ended; 0: the run had not begun
        std::filesystem::path file;
    };

    [[nodiscard]] static std::filesystem::path fileOf(const std::filesystem::path& runFolder,
                                                      const TuningCommand& tuning);
    // The head of run's checkpoint at that boundary.
    static void writeHead(lab::tuning::CheckpointWriter& out, const TuningCommand& tuning, const TuningOptions& options,
                          int run, std::size_t boundary);
    // Replaces the file whole, so that a process killed at any instant leaves the last one.
    static engine::Result<> write(const std::filesystem::path& file, const lab::tuning::CheckpointWriter& out);

    // Whether a run of these options can go on from this checkpoint: all of it reads into a
    // world and a manager of the search, and nothing is left over. Tried on a copy.
    using Readable = std::function<engine::Result<>(const TuningOptions& options, const Resumption& resumed)>;

    // For --resume: the runs' checkpoints in options.resume, one per run, with the options they
    // were written with taken into options, each readable whole before any run goes on. kExitOk,
    // or the status to exit with once it has said on standard error why it refuses them:
    // kExitFailed for a checkpoint that is damaged, of another version of the program or missing
    // among the runs', kExitRefused for a folder with none or a command line whose options differ
    // from theirs.
    static int resume(const TuningCommand& tuning, TuningOptions& options, const Readable& readable,
                      std::vector<std::optional<Resumption>>& runs);

    // The options a run is made of, with their values as the command line writes them.
    using Option = std::pair<std::string, std::string>;
    [[nodiscard]] static std::vector<Option> runOptions(const TuningCommand& tuning, const TuningOptions& options);
};

}  // namespace outpost::apps
