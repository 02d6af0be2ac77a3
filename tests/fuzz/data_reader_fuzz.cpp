// The laboratory's file reader: any file is read as two rows of equal length or refused with
// exactly one logged line, and reading never goes past what the file holds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "apps/play/TemporaryFolder.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/DesktopFolder.hpp"
#include "lab/tuning/dataReader.hpp"

namespace {

namespace fs = std::filesystem;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const outpost::apps::TemporaryFolder scratch{"outpost-fuzz"};
    static const bool made = std::filesystem::create_directories(scratch.path() / "runs");
    static_cast<void>(made);
    static outpost::engine::Log log;
    static const outpost::engine::DesktopFolder desktop(scratch.path(), log);
    {
        std::ofstream out(scratch.path() / "runs" / "Stat0.csv", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto rows = outpost::lab::tuning::dataReader::readFile(desktop, R"(runs\Stat0)", log);
    const std::size_t logged = log.takeNew().size();
    if (rows) {
        const std::size_t n = (*rows)[0].size();
        if (n == 0 || (*rows)[1].size() != n || n > size || logged != 0) std::abort();
    } else if (logged != 1) {
        std::abort();
    }
    return 0;
}
