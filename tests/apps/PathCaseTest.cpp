// No two paths of the repository differ only by case: on the file systems of macOS and Windows
// they would be one file, and a checkout there would lose one of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/ScratchFolderTest.hpp"

namespace fs = std::filesystem;

namespace outpost::testing {
namespace {

std::string folded(std::string path) {
    std::ranges::transform(path, path.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return path;
}

// Each case-folded path below root (build trees and the repository's own store left out),
// with the spellings that fold to it.
std::map<std::string, std::vector<std::string>> spellings(const fs::path& root) {
    std::map<std::string, std::vector<std::string>> seen;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it.depth() == 0 && (name == "build" || name == ".git")) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string path = it->path().lexically_relative(root).generic_string();
        seen[folded(path)].push_back(path);
    }
    return seen;
}

TEST(PathCase, NoTwoPathsOfTheRepositoryDifferOnlyByCase) {
    for (const auto& [key, paths] : spellings(OUTPOST_SOURCE_DIR))
        EXPECT_EQ(paths.size(), 1u) << "paths that differ only by case: " << ::testing::PrintToString(paths);
}

class PathCaseCheck : public ScratchFolderTest {};

TEST_F(PathCaseCheck, FindsTwoNamesThatDifferOnlyByCase) {
    fs::create_directories(root / "src");
    for (const char* name : {"src/lookAt.hpp", "src/lookat.hpp", "src/other.hpp"})
        std::ofstream(root / name).put('\n');
    const auto seen = spellings(root);
    ASSERT_TRUE(seen.contains("src/lookat.hpp"));
    EXPECT_EQ(seen.at("src/lookat.hpp").size(), 2u);
    EXPECT_EQ(seen.at("src/other.hpp").size(), 1u);
}

}  // namespace
}  // namespace outpost::testing
