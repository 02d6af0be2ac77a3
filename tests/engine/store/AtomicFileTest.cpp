// Replacing a file never leaves a half-written file or a stray temporary.

#include <algorithm>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "StoreTestSupport.hpp"
#include "engine/store/AtomicFile.hpp"

namespace outpost::engine {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Replaces files in a temporary folder and checks both the content and the folder's full listing,
// so that any leftover temporary shows up. The failure cases make the rename or the creation of
// the file impossible and expect an error text, with the old content untouched. The last test
// covers clean-up, where the process number in a temporary's name decides whether it may be
// removed.
TEST(AtomicFile, ReplacesTheContentAndLeavesNoTemporary) {
    TempDir dir;
    fs::path target = dir / "data.csv";
    ASSERT_TRUE(AtomicFile::replace(target, "first"));
    std::string big(1 << 20, 'x');
    ASSERT_TRUE(AtomicFile::replace(target, big));
    EXPECT_EQ(testing::readFile(target), big);
    // Going from 1 MiB to nothing would leave old bytes behind if the target were overwritten in
    // place without being cut.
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
    // Naming the rename shows that the failure came at that step, so a temporary had to be cleaned
    // up afterwards.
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

TEST(AtomicFile, TemporariesAbandonedByKilledWritesGoAndOthersStay) {
    TempDir dir;
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Reaping the child frees its process number. Until then it would remain as a zombie and still
    // count as an existing process.
    waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child);
    // The parent is a running process other than this one.
    const std::string alive = std::to_string(getppid());
    const std::string mine = std::to_string(getpid());
    // Only the first two temporaries go: the dead child's -17 and this process's own -3. The
    // others stay because their process is alive, the extension is not csv, the last number is
    // missing, the process number is no number, or the leading dot is missing.
    for (const std::string& name :
         std::vector<std::string>{"data.csv", ".data.csv.tmp-" + gone + "-17", ".data.csv.tmp-" + mine + "-3",
                                  ".data.csv.tmp-" + alive + "-4", ".notes.txt.tmp-" + gone + "-5",
                                  ".data.csv.tmp-" + gone, ".data.csv.tmp-x-6", "data.csv.tmp-" + gone + "-7"})
        testing::writeFile(dir / name, "x");
    AtomicFile::removeAbandoned(dir.path(), "csv");
    std::vector<std::string> left = {".data.csv.tmp-" + alive + "-4",
                                     ".data.csv.tmp-" + gone,
                                     ".data.csv.tmp-x-6",
                                     ".notes.txt.tmp-" + gone + "-5",
                                     "data.csv",
                                     "data.csv.tmp-" + gone + "-7"};
    // In the folder's order, which the process numbers' digits decide.
    std::ranges::sort(left);
    EXPECT_EQ(dir.fileNames(), left);
}

}  // namespace
}  // namespace outpost::engine
