/*
 * Adds a tuning subcommand to the command line and carries out its runs. Parsing fills one shared
 * TuningOptions; the command's callback notes which run options were given and hands a copy to
 * runTuning. That either prepares a new run (seed, seed file, first checkpoints) or takes up the
 * checkpoints of a stopped one, and only then starts the search on parallel threads. The
 * preparation has to come first, because each run finds its seed file and checkpoint in its own
 * folder under the desktop folder. The results are printed and plotted once all runs have
 * returned, and a status other than kExitOk ends the sequence early.
 */
#include "apps/commands/LabTuning.hpp"

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "apps/cli/DecimalInteger.hpp"
#include "apps/cli/ExitCode.hpp"
#include "apps/cli/RunProgress.hpp"
#include "apps/cli/StopSignal.hpp"
#include "apps/commands/LabArguments.hpp"
#include "apps/commands/LabGainsFile.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/jobs/ParallelRuns.hpp"
#include "engine/store/AtomicFile.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/DesktopFolder.hpp"
#include "lab/tuning/GainVector.hpp"
#include "plot/LinePlot.hpp"

namespace outpost::apps {

namespace {

namespace fs = std::filesystem;

// The gains of --from, with the search's own spreads or steps when the file has none (said on
// standard error); nullopt, with what is wrong with the file on standard error, when it holds no
// gains the laboratory wrote.
std::optional<LabGainsFile> readSeedFile(const TuningCommand& tuning, const TuningOptions& options) {
    engine::Result<LabGainsFile> seed = LabGainsFile::read(options.from);
    if (!seed) {
        std::cerr << tuning.name << ": cannot seed the search from " << options.from << ": " << seed.error() << "\n";
        return std::nullopt;
    }
    // placeSeedFile dereferences second without a check, so a file that holds only genes must get
    // its second row here.
    if (!seed->second) {
        seed->second = tuning.firstSecondRow(seed->genes);
        std::cerr << tuning.name << ": " << options.from << " is " << seed->shape << ", without "
                  << tuning.seedSecondRow << ": the search starts from its genes with " << tuning.defaultSecondRow
                  << "\n";
    }
    return std::move(*seed);
}

// The seed goes into the run's own folder as from.csv, the genes and their spreads or steps, so
// that the folder holds what the run started from in the form the search reads; false (said on
// standard error) when it cannot be written there.
bool placeSeedFile(std::string_view command, const TuningOptions& options, const LabGainsFile& seed,
                   const fs::path& folder) {
    engine::Log log;
    const engine::DesktopFolder desktop(folder, log);
    // The name is relative to the run's folder: with --folder "ga" it is "ga\from", and with an
    // empty folder just "from". setFileOptions gives the scene the same folder and the name
    // "from", so the two must change together.
    const std::string name = options.folder.empty() ? "from" : options.folder + "\\from";
    const engine::Result<> written = lab::tuning::saveGainRows(desktop, name, seed.genes, *seed.second);
    if (written) return true;
    std::cerr << command << ": cannot place the seed file: " << written.error() << "\n";
    return false;
}

// The member pointer picks which field of the steps to plot, best or mean. A step without a value
// gives NaN instead of being skipped, so the result stays as long as the list of step numbers:
// means of 2, none and 5 become 2, NaN, 5.
std::vector<double> valuesOf(const std::vector<TuningStep>& steps, std::optional<float> TuningStep::*value) {
    std::vector<double> values;
    for (const TuningStep& step : steps) {
        const std::optional<float>& v = step.*value;
        values.push_back(v ? static_cast<double>(*v) : std::numeric_limits<double>::quiet_NaN());
    }
    return values;
}

// The best (and mean, where the runs have one) fitness of every step, a curve per run each.
bool plotTuning(const TuningCommand& tuning, const TuningOptions& options, const std::vector<TuningRun>& runs) {
    plot::LinePlot plot(std::string(tuning.plotTitle), std::string(tuning.words.step), "fitness");
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string prefix = runs.size() > 1 ? "run " + std::to_string(r) + " " : "";
        std::vector<double> steps;
        // Steps count from 1 on the axis, as in the lines runSearch shows, while the vector counts
        // from 0.
        for (std::size_t k = 1; k <= runs[r].steps.size(); ++k)
            steps.push_back(static_cast<double>(k));
        plot.add({prefix + std::string(tuning.words.best), steps, valuesOf(runs[r].steps, &TuningStep::best), true});
        // A search that reports no mean at all would otherwise add a curve made only of NaN.
        const bool anyMean = std::any_of(runs[r].steps.begin(), runs[r].steps.end(),
                                         [](const TuningStep& step) { return step.mean.has_value(); });
        if (anyMean) plot.add({prefix + "mean", steps, valuesOf(runs[r].steps, &TuningStep::mean), false});
    }
    const engine::Result<> written = plot.writePng(options.plot, 960, 600);
    if (written) return true;
    std::cerr << tuning.name << ": " << written.error() << "\n";
    return false;
}

// A run killed while it replaced one of its files leaves the file whole beside a temporary: gone
// before the run goes on, so that its folder ends as it would have without the kill.
void clearAbandonedWrites(const TuningOptions& options, const fs::path& folder) {
    // The checkpoint lies in the run's folder and the snapshots in its sub-folder, so both are
    // swept. With an empty --folder the two paths name the same directory, and the second pass is
    // merely a repeat.
    for (const fs::path& place : {folder, folder / options.folder}) {
        engine::AtomicFile::removeAbandoned(place, "csv");
        engine::AtomicFile::removeAbandoned(place, "checkpoint");
    }
}

// Every run's checkpoint before its first frame, the last run's first: --resume looks for the
// first run's, which is then there only once all are.
bool keepFirstCheckpoints(const TuningCommand& tuning, const TuningOptions& options, const fs::path& desktop) {
    for (int run = options.runs - 1; run >= 0; --run) {
        lab::tuning::CheckpointWriter out;
        // Boundary 0 marks a checkpoint that is a head with no state after it: runSearch then
        // starts from the beginning and readable expects nothing more in the file.
        TuningCheckpoint::writeHead(out, tuning, options, run, 0);
        const fs::path file = TuningCheckpoint::fileOf(runFolder(desktop, options.runs, run), tuning);
        if (const engine::Result<> written = TuningCheckpoint::write(file, out); !written) {
            std::cerr << tuning.name << ": " << written.error() << "; the run did not start\n";
            return false;
        }
    }
    return true;
}

// The desktop folder, the seed, the seed file and the checkpoints of a new run, said on standard
// error where the command line leaves them out; kExitOk, or the status to exit with.
int startTuning(const TuningCommand& tuning, TuningOptions& options, fs::path& desktop) {
    // Checked before anything is written, since the name becomes part of the paths of the seed
    // file and the snapshots.
    if (const engine::Result<> plain = engine::DesktopFolder::checkFolderName(options.folder); !plain) {
        std::cerr << tuning.name << ": --folder \"" << options.folder << "\" is refused: " << plain.error()
                  << "; it takes a plain relative name\n";
        return kExitRefused;
    }
    // From here on the seed is set, which runTuning relies on when it dereferences it. It is drawn
    // before the checkpoints are written because their heads are made from these options.
    if (!options.seed) {
        options.seed = std::random_device{}();
        std::cerr << tuning.name << ": seed " << *options.seed << " (give --seed " << *options.seed << " to repeat)\n";
    }
    desktop = options.desktop.empty()
                  ? engine::DesktopFolder::resolve(std::nullopt, engine::DataFolder::resolve(std::nullopt))
                  : fs::path(options.desktop);
    // The file is read once and placed in every run's folder before the first checkpoint is
    // written, so a run that has a checkpoint also has its from.csv.
    if (!options.from.empty()) {
        const std::optional<LabGainsFile> seed = readSeedFile(tuning, options);
        if (!seed) return kExitFailed;
        for (int run = 0; run < options.runs; ++run) {
            if (!placeSeedFile(tuning.name, options, *seed, runFolder(desktop, options.runs, run))) return kExitFailed;
        }
    }
    return keepFirstCheckpoints(tuning, options, desktop) ? kExitOk : kExitFailed;
}

// Returns the exit status. The options are taken by value because starting or resuming fills them
// in.
int runTuning(const TuningCommand& tuning, const TuningSearch& search, TuningOptions options) {
    // When resuming, the folder given is the desktop folder itself; otherwise this is empty and
    // startTuning sets it.
    fs::path desktop = options.resume;
    std::vector<std::optional<TuningCheckpoint::Resumption>> resumed;
    const int status = options.resume.empty() ? startTuning(tuning, options, desktop)
                                              : TuningCheckpoint::resume(tuning, options, search.readable, resumed);
    if (status != kExitOk) return status;
    // A new run leaves the vector empty, so this gives every run a nullopt to index. It follows
    // the resume, which may take the number of runs from the checkpoint.
    resumed.resize(static_cast<std::size_t>(options.runs));
    // Done here, before the parallel runs begin writing to the same folders.
    for (int run = 0; run < options.runs; ++run)
        clearAbandonedWrites(options, runFolder(desktop, options.runs, run));
    RunProgress progress;
    // Must be in place before the runs start and stay until they end: stepTurn polls the request
    // before every frame.
    const StopSignal stop;
    const std::vector<std::optional<TuningRun>> runs =
        engine::runParallel<std::optional<TuningRun>>(options.runs, options.jobs, [&](int run) {
            // Seed 7 with three runs gives 7, 8 and 9. Each run moves out only its own element of
            // resumed, so the threads share none of them.
            return search.run(options, *options.seed + static_cast<std::uint32_t>(run),
                              runFolder(desktop, options.runs, run), run, progress,
                              std::move(resumed[static_cast<std::size_t>(run)]));
        });
    progress.finish();
    // A stop is not a failure: the stopped runs still return the steps they ended, and the summary
    // below covers those.
    if (StopSignal::requested()) {
        std::cerr << tuning.name << ": stopped; go on from the last checkpoint with: outpost " << tuning.name
                  << " --resume " << desktop.string() << "\n";
    }
    std::vector<TuningRun> finished;
    for (const auto& run : runs) {
        // One run without a result fails the whole command with no summary, even if the others
        // ended well. The run has already said why through progress.
        if (!run) return kExitFailed;
        finished.push_back(*run);
    }
    // Only the summary goes to standard output; the messages here go to standard error, so the
    // JSON can be piped.
    if (options.json) {
        std::cout << tuningJson(finished, tuning.words).dump() << "\n";
    } else {
        printTuning(std::cout, finished, tuning.words);
    }
    // The summary is already out when the plot is written, so a plot that fails changes only the
    // status.
    return options.plot.empty() || plotTuning(tuning, options, finished) ? kExitOk : kExitFailed;
}

}  // namespace

// Runs count from 0, as in the run-<i> folders: three runs give "run 0 ", "run 1 " and "run 2 ".
// The trailing space lets callers put it straight before their text.
std::string runPrefix(const TuningOptions& options, int run) {
    return options.runs > 1 ? "run " + std::to_string(run) + " " : "";
}

// Until a fitness is known, the text ends in "best none".
std::string statusText(double simulated, const TuningWords& words, int current, std::optional<float> best) {
    return "simulated " + engine::formatDouble(simulated) + " s, " + std::string(words.step) + " " +
           std::to_string(current) + ", best " + (best ? engine::formatFloat(*best) : "none");
}

void addTuningCommand(CLI::App& lab, const TuningCommand& tuning, std::string folder, TuningSearch search,
                      int& exitCode) {
    // The parser writes into these fields after this function has returned, so the options live on
    // the heap and the callback keeps them alive.
    auto shared = std::make_shared<TuningOptions>();
    TuningOptions& options = *shared;
    // The defaults are set before the options are declared, because capture_default_str copies the
    // current value into the help text.
    options.folder = std::move(folder);
    options.jobs = engine::defaultJobs();
    CLI::App& command = *lab.add_subcommand(std::string(tuning.subcommand), std::string(tuning.description));
    // The options a run is made of, which --resume takes from its checkpoint.
    std::vector<CLI::Option*> runOptions;
    // The range refuses an explicit 0, which runSearch takes as no limit; running until
    // interrupted is had by leaving the option out.
    runOptions.push_back(
        command
            .add_option(std::string(tuning.limitOption), options.limit,
                        "How many " + std::string(tuning.words.steps) + " to run (default: until interrupted)")
            ->transform(DecimalInteger())
            ->check(CLI::Range(1, 100000000)));
    runOptions.push_back(command.add_option("--seed", options.seed, "Seed of the run (default: drawn and printed)")
                             ->transform(DecimalInteger()));
    CLI::Option* desktop =
        command.add_option("--desktop", options.desktop, "Folder for the laboratory's files (default: the desktop)")
            ->type_name("DIR");
    command
        .add_option("--resume", options.resume,
                    "Folder of a run that was stopped, or of its runs: each goes on from its checkpoint there (" +
                        std::string(tuning.subcommand) +
                        ".checkpoint) and ends as it would have without the stop; the options of the run "
                        "are taken from the checkpoint, and those given must be the same")
        ->type_name("DIR")
        ->excludes(desktop);
    runOptions.push_back(
        command.add_option("--folder", options.folder, "Sub-folder of the snapshot files")->capture_default_str());
    runOptions.push_back(
        command.add_flag("--autosave", options.autosave, "Write snapshot files of the best gains as they are found"));
    runOptions.push_back(
        command
            .add_option("--from", options.from,
                        "Lab file of genes that seed the search, with their " + std::string(tuning.seedSecondRow) +
                            " below them or without (a genetic snapshot): a snapshot of either search, or the best "
                            "genes of a run; placed in the run's folder as <folder>/from.csv")
            ->type_name("FILE.csv")
            ->check(CLI::ExistingFile));
    // The options for JSON, plot and jobs stay out of runOptions: they govern the report and the
    // scheduling, not the search, so they are not noted as given.
    addJsonFlag(command, options.json);
    command
        .add_option("--plot", options.plot,
                    "PNG file with the fitness of every " + std::string(tuning.words.step) + ", a curve per run")
        ->type_name("FILE.png");
    runOptions.push_back(
        command
            .add_option("--runs", options.runs, "Independent runs, with seeds seed, seed+1, ..., in folders run-<i>")
            ->transform(DecimalInteger())
            ->check(CLI::Range(1, 10000))
            ->capture_default_str());
    command.add_option("--jobs", options.jobs, "Runs at a time, on as many threads, taking turns (default: the cores)")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, 4096));
    // exitCode is captured by reference and must outlive the parsing, during which the callback
    // runs.
    command.callback([tuning, search = std::move(search), shared = std::move(shared), runOptions, &exitCode] {
        for (const CLI::Option* option : runOptions) {
            // count() tells an option typed on the command line from one left at its default, even
            // when the values are equal. The names must be noted before runTuning, where resuming
            // takes the options.
            if (option->count() > 0) shared->given.push_back(option->get_name());
        }
        exitCode = runTuning(tuning, search, *shared);
    });
}

}  // namespace outpost::apps
