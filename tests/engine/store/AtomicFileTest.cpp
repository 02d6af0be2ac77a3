// Replacing a file never leaves a half-written file or a stray temporary.

#include <string>

#include <gtest/gtest.h>

#include "StoreTestSupport.hpp"
#include "engine/store/AtomicFile.hpp"

namespace outpost::engine {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(AtomicFile, ReplacesTheContentAndLeavesNoTemporary) {
    TempDir dir;
    fs::path target = dir / "data.csv";
    ASSERT_TRUE(AtomicFile::replace(target, "first"));
    std::string big(1 << 20, 'x');
    ASSERT_TRUE(AtomicFile::replace(target, big));
    EXPECT_EQ(testing::readFile(target), big);
    ASSERT_TRUE(AtomicFile::replace(target, ""));
    EXPECT_EQ(testing::readFile(target), "");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"data.csv"});
}

TEST(AtomicFile, AFailedRenameLeavesTheOldTargetAndNoTemporary) {
    TempDir dir;
    fs::path target = dir / "data.csv";
    fs::create_directory(target);  // even root cannot rename a file over a non-empty folder
    testing::writeFile(target / "keep", "old");
    const Result<> replaced = AtomicFile::replace(target, "new");
    ASSERT_FALSE(replaced);
    EXPECT_NE(replaced.error().find("rename"), std::string::npos) << replaced.error();
    EXPECT_EQ(testing::readFile(target / "keep"), "old");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"data.csv"});
}

TEST(AtomicFile, AParentThatIsAFileFailsAndCreatesNothing) {
    TempDir dir;
    testing::writeFile(dir / "plain", "old");
    const Result<> replaced = AtomicFile::replace(dir / "plain" / "data.csv", "new");
    ASSERT_FALSE(replaced);
    EXPECT_FALSE(replaced.error().empty());
    EXPECT_EQ(testing::readFile(dir / "plain"), "old");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace outpost::engine
