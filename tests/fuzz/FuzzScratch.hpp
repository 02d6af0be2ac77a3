#pragma once
// A scratch folder for one fuzzing run, made when the target first needs it and removed with
// everything in it when the fuzzer exits, so a run leaves nothing behind.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace outpost::fuzz {

class FuzzScratch {
public:
    FuzzScratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "outpost-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
    }
    ~FuzzScratch() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FuzzScratch(const FuzzScratch&) = delete;
    FuzzScratch& operator=(const FuzzScratch&) = delete;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace outpost::fuzz
