/*
 * Writes a tuning run's checkpoint and, on resume, decides whether a whole folder of runs can go
 * on. Options travel as pairs of flag and value: runOptions makes them, writeHead stores them,
 * readCheckpoint reads them back and takeOptions turns them into TuningOptions again. The head's
 * fields are written and read under the same names in the same order, so writeHead and
 * readCheckpoint must change together. resume settles the options from the first run's head before
 * it reads the other runs, because the recorded options say how many there are.
 */
#include "apps/commands/TuningCheckpoint.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "apps/cli/ExitCode.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/store/AtomicFile.hpp"

namespace outpost::apps {

namespace {

namespace fs = std::filesystem;
using lab::tuning::CheckpointReader;
using lab::tuning::CheckpointWriter;
using Option = TuningCheckpoint::Option;

// The head of a checkpoint as read back.
struct Head {
    std::string command;
    // In the order runOptions gives; resume compares whole vectors, so order counts as well as
    // values.
    std::vector<Option> options;
    // Counted from 0, as in the folder names run-0, run-1.
    int run = 0;
    std::size_t boundary = 0;
};

// An option as the command line would say it.
std::string said(const Option& option) {
    const auto& [flag, value] = option;
    // Autosave is a flag without a value on the command line: "yes" is said as "--autosave", "no"
    // as "no --autosave".
    if (flag == "--autosave") return value == "yes" ? flag : "no " + flag;
    // An empty value stands for an option left out: "--seed" with "7" gives "--seed 7", with "" it
    // gives "no --seed".
    return value.empty() ? "no " + flag : flag + " " + value;
}

std::string saidAll(const std::vector<Option>& options) {
    std::string text;
    for (const Option& o : options)
        text += (text.empty() ? "" : ", ") + said(o);
    return text;
}

// On success the reader handed back stands just past the head, ready for the rest of the
// checkpoint. On failure head may be partly filled and must not be used.
engine::Result<TuningCheckpoint::Resumption> readCheckpoint(const fs::path& file, const TuningCommand& tuning,
                                                            Head& head) {
    // Cleared so that the message below does not report an error left by some earlier call.
    errno = 0;
    std::ifstream stream(file, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (!stream.is_open() || stream.bad())
        return engine::fail(std::string("it cannot be read: ") + std::strerror(errno));
    engine::Result<CheckpointReader> in = CheckpointReader::parse(std::move(text));
    if (!in) return engine::fail(in.error());
    (*in)("command", head.command);
    in->each("options", head.options, [&](Option& o) { (*in)("option", o.first, o.second); });
    (*in)("run", head.run);
    (*in)("boundary", head.boundary);
    // The reads above are not checked one by one; the status is asked once for all of them, and
    // before any field of head is relied on.
    if (const engine::Result<> read = in->status(); !read) return engine::fail("it is damaged: " + read.error());
    // The file's name comes from the subcommand alone, so a checkpoint of another search that was
    // renamed or copied here is caught only by its head.
    if (head.command != tuning.name) {
        return engine::fail("it is a checkpoint of " + head.command + ", not of " + std::string(tuning.name));
    }
    return TuningCheckpoint::Resumption{std::move(*in), head.boundary, file};
}

// The recorded options set in options; false when one is not an option of a run, or its value is
// not one the command line takes.
bool takeOptions(const TuningCommand& tuning, const std::vector<Option>& recorded, TuningOptions& options) {
    // Each flag that runOptions writes needs a branch here, or a checkpoint just written would be
    // refused on resume. A refusal can leave options partly changed.
    for (const auto& [flag, value] : recorded) {
        if (flag == tuning.limitOption) {
            // Empty is how runOptions writes "no limit", so it reads as 0 again, while "12" reads
            // as 12.
            const std::optional<int> limit = value.empty() ? 0 : engine::parseInt(value);
            if (!limit) return false;
            options.limit = *limit;
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The whole text must be the number: "12x" stops at the x and is refused, 4294967296
            // is out of range, and an empty text is no seed.
            if (ec != std::errc{} || end != value.data() + value.size()) return false;
            options.seed = seed;
        } else if (flag == "--folder") {
            options.folder = value;
        } else if (flag == "--autosave") {
            options.autosave = value == "yes";
        } else if (flag == "--from") {
            options.from = value;
        } else if (flag == "--runs") {
            const std::optional<int> runs = engine::parseInt(value);
            // With fewer than one run, resume's loop would read nothing and still report success.
            if (!runs || *runs < 1) return false;
            options.runs = *runs;
        } else {
            return false;
        }
    }
    return true;
}

// The options the command line names whose values differ from those recorded: theirs, then its.
std::pair<std::vector<Option>, std::vector<Option>> differences(const TuningCommand& tuning,
                                                                const TuningOptions& options,
                                                                const std::vector<Option>& recorded) {
    // Both sides are compared as runOptions writes them, so equal settings have equal texts.
    const std::vector<Option> asked = TuningCheckpoint::runOptions(tuning, options);
    std::pair<std::vector<Option>, std::vector<Option>> differ;
    for (const Option& theirs : recorded) {
        // Options the command line did not name hold defaults and are no disagreement: a recorded
        // "--runs 4" does not clash with an unnamed default of 1.
        if (std::find(options.given.begin(), options.given.end(), theirs.first) == options.given.end()) continue;
        const auto mine =
            std::find_if(asked.begin(), asked.end(), [&](const Option& o) { return o.first == theirs.first; });
        // Both lists grow together, so entry i of one answers entry i of the other: recorded seed
        // 7 against a given seed 9 yields "--seed 7" and "--seed 9".
        if (mine != asked.end() && mine->second != theirs.second) {
            differ.first.push_back(theirs);
            differ.second.push_back(*mine);
        }
    }
    return differ;
}

}  // namespace

// The subcommand "genetic" gives genetic.checkpoint, so different searches in one folder do not
// overwrite each other's file.
fs::path TuningCheckpoint::fileOf(const fs::path& runFolder, const TuningCommand& tuning) {
    return runFolder / (std::string(tuning.subcommand) + ".checkpoint");
}

// Always the same six flags in the same order, with options left out written as empty texts, so
// that two runs' lists can be compared with a plain ==.
std::vector<Option> TuningCheckpoint::runOptions(const TuningCommand& tuning, const TuningOptions& options) {
    return {{std::string(tuning.limitOption), options.limit > 0 ? std::to_string(options.limit) : ""},
            {"--seed", options.seed ? std::to_string(*options.seed) : ""},
            {"--folder", options.folder},
            {"--autosave", options.autosave ? "yes" : "no"},
            {"--from", options.from},
            {"--runs", std::to_string(options.runs)}};
}

void TuningCheckpoint::writeHead(CheckpointWriter& out, const TuningCommand& tuning, const TuningOptions& options,
                                 int run, std::size_t boundary) {
    std::vector<Option> recorded = runOptions(tuning, options);
    out("command", std::string(tuning.name));
    out.each("options", recorded, [&](const Option& o) { out("option", o.first, o.second); });
    out("run", run);
    out("boundary", boundary);
}

engine::Result<> TuningCheckpoint::write(const fs::path& file, const CheckpointWriter& out) {
    std::error_code ec;
    // A folder that already exists is no error here, so this can run before every write.
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        return engine::fail("cannot write " + file.string() + ": could not create the folder " +
                            file.parent_path().string() + " (" + ec.message() + ")");
    }
    if (engine::Result<> replaced = engine::AtomicFile::replace(file, out.text()); !replaced) {
        return engine::fail("cannot write " + file.string() + ": " + replaced.error());
    }
    return {};
}

// Both options and runs are filled along the way, so after any status but kExitOk their contents
// are not to be used.
int TuningCheckpoint::resume(const TuningCommand& tuning, TuningOptions& options, const Readable& readable,
                             std::vector<std::optional<Resumption>>& runs) {
    const auto refuse = [&](int status, const std::string& why) {
        std::cerr << tuning.name << ": " << why << "\n";
        return status;
    };
    const fs::path folder = options.resume;
    // The count itself cannot tell whether it was asked for, as it is 1 by default.
    const bool runsGiven = std::find(options.given.begin(), options.given.end(), "--runs") != options.given.end();
    const fs::path single = fileOf(folder, tuning);
    // A given --runs 4 looks in run-0 and a given --runs 1 in the folder itself. Without --runs
    // the folder's own file is preferred, and run-0 is tried when there is none.
    const fs::path first = (runsGiven && options.runs > 1) || (!runsGiven && !fs::exists(single))
                               ? fileOf(folder / "run-0", tuning)
                               : single;
    if (!fs::exists(first)) {
        const std::string either = runsGiven ? "" : single.filename().string() + " nor ";
        return refuse(kExitRefused, "no run of " + std::string(tuning.name) + " to resume in " + folder.string() +
                                        ": it holds no " + either + first.lexically_relative(folder).string());
    }
    Head head;
    engine::Result<Resumption> firstRun = readCheckpoint(first, tuning, head);
    if (!firstRun) return refuse(kExitFailed, "cannot resume from " + first.string() + ": " + firstRun.error());
    // This has to come before takeOptions, which overwrites the command line's values with the
    // recorded ones.
    if (const auto [theirs, mine] = differences(tuning, options, head.options); !theirs.empty()) {
        return refuse(kExitRefused, "cannot resume from " + first.string() + ": its run was started with " +
                                        saidAll(theirs) + ", and the command line gives " + saidAll(mine) +
                                        "; leave them out to go on as it was started");
    }
    if (!takeOptions(tuning, head.options, options)) {
        return refuse(kExitFailed, "cannot resume from " + first.string() + ": it is damaged: its options (" +
                                       saidAll(head.options) + ") are not those of a run of " +
                                       std::string(tuning.name));
    }
    runs.clear();
    // The count is now the recorded one: 4 reads run-0 to run-3, and a missing file among them
    // fails as unreadable.
    for (int run = 0; run < options.runs; ++run) {
        const fs::path file = fileOf(runFolder(folder, options.runs, run), tuning);
        Head its;
        // The first checkpoint is already read; it is moved out here, so firstRun is spent after
        // this round.
        engine::Result<Resumption> resumed = run == 0 ? std::move(firstRun) : readCheckpoint(file, tuning, its);
        if (run == 0) its = head;
        if (!resumed) return refuse(kExitFailed, "cannot resume from " + file.string() + ": " + resumed.error());
        // All six options must agree, the seed included, since each head records the options of
        // the whole command and not a seed of its own run.
        if (its.options != head.options) {
            return refuse(kExitFailed, "cannot resume from " + file.string() + ": its run was started with " +
                                           saidAll(its.options) + ", not as " + first.string() + "'s with " +
                                           saidAll(head.options));
        }
        // Catches a checkpoint moved between run folders, such as run 1's file lying in run-2.
        if (its.run != run) {
            return refuse(kExitFailed, "cannot resume from " + file.string() + ": it is the checkpoint of run " +
                                           std::to_string(its.run) + ", not of run " + std::to_string(run));
        }
        // Called only once options holds the recorded values, because the check depends on them.
        // It gets the checkpoint as const, and the same one is then kept for the run.
        if (const engine::Result<> read = readable(options, *resumed); !read) {
            return refuse(kExitFailed, "cannot resume from " + file.string() + ": it is damaged: " + read.error());
        }
        runs.emplace_back(std::move(*resumed));
    }
    return kExitOk;
}

}  // namespace outpost::apps
