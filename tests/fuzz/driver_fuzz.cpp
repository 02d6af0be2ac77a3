// The play driver: whatever one line holds, the answer is one JSON object on one line, and
// the driver goes on answering.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "apps/driver/Driver.hpp"
#include "apps/play/PlaySession.hpp"
#include "apps/play/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;

// One session for the whole run, as a driven game is one long session.
struct Harness {
    Harness() {
        outpost::apps::PlayOptions options;
        options.dataDir = scratch.path().string();
        session = std::make_unique<outpost::apps::PlaySession>(options);
        if (!session->ready() || !session->startLevel(1)) std::abort();
        driver = std::make_unique<outpost::apps::Driver>(*session, in, out);
    }
    // First, so the session's files are closed before their folder goes.
    outpost::apps::TemporaryFolder scratch{"outpost-fuzz"};
    std::istringstream in;
    std::ostringstream out;
    std::unique_ptr<outpost::apps::PlaySession> session;
    std::unique_ptr<outpost::apps::Driver> driver;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));
    // Dumped as the driver sends it: text that is not UTF-8 goes out with replacement characters.
    const std::string answer =
        harness.driver->answer(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (answer.empty() || answer.front() != '{' || answer.find('\n') != std::string::npos) std::abort();
    return 0;
}
