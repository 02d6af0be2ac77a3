// The SQLite store's promises: values survive reopening and SIGKILL, a damaged file is moved
// aside, a locked file costs nothing but a log line, a file that cannot be written is read,
// and no locale changes a number.

#include <chrono>
#include <clocale>
#include <csignal>
#include <regex>
#include <string>

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "StoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/SqliteSettingsStore.hpp"

namespace outpost::engine {
namespace {

using testing::TempDir;

// Puts the SQLite store through reopening, a killed process, damaged contents, a locked database,
// an unusable path, a read-only folder and a foreign locale. Most tests write through one store
// and read through a second one on the same file, so a value held only in memory cannot pass for a
// saved one. The shared log is part of the check: a lasting problem must add one line, not one per
// call. Tests that need a process to die or to lose its rights fork a child and learn the outcome
// through a pipe or the exit status.
std::size_t errorCount(const Log& log) {
    std::size_t n = 0;
    for (const auto& line : log.lines())
        n += line.level == LogLevel::Error ? 1 : 0;
    return n;
}

class SqliteStore : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::filesystem::path file = dir / "settings.sqlite3";
    Log log;
};

TEST_F(SqliteStore, ValuesSurviveReopeningAndKeysAreNeverSplicedIntoSql) {
    // Pasted into a statement, the quote would end the literal and the rest would drop the table.
    // Reading the key back and finding four entries shows that it was treated as plain data.
    const std::string sneaky = "x'); DROP TABLE settings; --";
    {
        // The inner block closes this store before the file is opened again.
        SqliteSettingsStore store(file, log);
        store.setInt("cash", 1100);
        store.setFloat("senstivity", 0.1f);
        store.setString("TargetTime", "line one\nline \"two\" \xC3\xA9");
        store.setInt(sneaky, 5);
        EXPECT_TRUE(store.allSaved());
    }
    SqliteSettingsStore reopened(file, log);
    EXPECT_EQ(reopened.getInt("cash"), 1100);
    EXPECT_EQ(reopened.getFloat("senstivity"), 0.1f);
    EXPECT_EQ(reopened.getString("TargetTime"), "line one\nline \"two\" \xC3\xA9");
    EXPECT_EQ(reopened.getInt(sneaky), 5);
    EXPECT_EQ(reopened.entries().size(), 4u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SqliteStore, TheFileIsAWriteAheadLoggedTableWithFloatsAsText) {
    SqliteSettingsStore store(file, log);
    store.setInt("cash", 1);
    store.setFloat("senstivity", 0.75f);
    // A separate connection looks at the file itself while the store is still open. Write-ahead
    // logging is recorded in the database, so this connection reports it too.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // SQLite owns the returned text and frees it on finalize, so it is compared before that.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT type, value FROM settings WHERE key = 'cash'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 1), 1);
    sqlite3_finalize(st);
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM settings WHERE key = 'senstivity'", -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "text");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "0.75");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(SqliteStore, AWriteThatReturnedSurvivesSigkillRightAfter) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child saves, reports one byte and then sleeps, so its store is never closed in an
    // orderly way and no destructor can save anything late.
    if (child == 0) {
        close(ready[0]);
        Log childLog;
        SqliteSettingsStore store(file, childLog);
        store.setInt("cash", 4242);
        store.setInt("carbine", 5);
        store.setFloat("senstivity", 0.75f);
        char done = store.allSaved() ? 'w' : 'x';
        if (write(ready[1], &done, 1) != 1) _exit(1);
        for (;;)
            pause();
    }
    // With the parent's copy of the write end closed, read returns 0 if the child dies without
    // reporting, instead of blocking for good.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the signal ended the child and not an exit of its own, which would prove
    // nothing about sudden death.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(signal, 'w');

    SqliteSettingsStore reopened(file, log);
    EXPECT_EQ(reopened.getInt("cash"), 4242);
    EXPECT_EQ(reopened.getInt("carbine"), 5);
    EXPECT_EQ(reopened.getFloat("senstivity"), 0.75f);
}

// The parameter is the entire content of the damaged file.
class DamagedStore : public SqliteStore, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedStore, IsMovedAsideLoggedOnceAndAFreshStoreWorks) {
    const std::string damage = GetParam();
    // The damage has to be in place before the store is constructed, as opening is what discovers
    // it.
    testing::writeFile(file, damage);
    {
        SqliteSettingsStore store(file, log);
        EXPECT_TRUE(store.usingFile());
        EXPECT_EQ(errorCount(log), 1u);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().front().text.find("is not a valid database"), std::string::npos);
        EXPECT_FALSE(store.hasKey("cash"));
        store.setInt("cash", 100);
        EXPECT_TRUE(store.allSaved());
    }
    std::vector<std::string> aside;
    for (const auto& name : dir.fileNames()) {
        // The moved file's name ends in eight digits, a dash and six digits. Other files in the
        // folder, such as the fresh database, do not match.
        if (std::regex_match(name, std::regex(R"(settings\.sqlite3\.corrupt-\d{8}-\d{6})"))) aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u) << "files: " << ::testing::PrintToString(dir.fileNames());
    // The damaged bytes are kept unchanged under the new name.
    EXPECT_EQ(testing::readFile(dir / aside.front()), damage);

    SqliteSettingsStore reopened(file, log);
    EXPECT_EQ(reopened.getInt("cash"), 100);
    // Still the one error from before, so the replacement file opened without complaint.
    EXPECT_EQ(errorCount(log), 1u);
}

// Whole lines of 35 bytes are added until 4096 is reached: 117 lines make 4095, so the result has
// 118 lines and 4130 bytes.
std::string garbage() {
    std::string s;
    while (s.size() < 4096)
        s += "this is not a database, just bytes\n";
    return s;
}

// Starts with SQLite's real 16-byte signature, followed by 4080 bytes of rubbish, 4096 in all. The
// explicit length keeps the signature's closing null byte, which a plain C string conversion would
// drop.
std::string damagedHeader() {
    std::string s("SQLite format 3\0", 16);
    s += std::string(4080, '\xA5');
    return s;
}

// Names come from the index because the parameters are raw file contents and cannot serve as test
// names.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedStore, ::testing::Values(garbage(), damagedHeader()),
                         [](const auto& info) { return info.index == 0 ? "Garbage" : "DamagedHeader"; });

TEST_F(SqliteStore, ALockedStoreIsWaitedForThenLoggedOnceAndTheValueKeptInMemory) {
    using namespace std::chrono;
    constexpr milliseconds kWait{300};
    SqliteSettingsStore store(file, log, kWait);
    store.setInt("cash", 100);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds the write lock from a second connection until the rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto start = steady_clock::now();
    store.setInt("cash", 250);
    // Half of the 300 ms wait is enough to show that the write waited, without depending on exact
    // timing.
    EXPECT_GE(steady_clock::now() - start, kWait / 2);
    // A second write under the same lock must be kept as well, but without another error.
    store.setInt("mode1levels", 3);
    EXPECT_EQ(store.getInt("cash"), 250);
    EXPECT_EQ(store.getInt("mode1levels"), 3);
    EXPECT_FALSE(store.allSaved());
    EXPECT_EQ(errorCount(log), 1u);

    // The lock has to go before the next write, which is the one that brings the kept values to
    // the file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store.setInt("IsSoundOn", 1);  // the next write saves what was kept
    EXPECT_TRUE(store.allSaved());
    SqliteSettingsStore reopened(file, log);
    EXPECT_EQ(reopened.getInt("cash"), 250);
    EXPECT_EQ(reopened.getInt("mode1levels"), 3);
    EXPECT_EQ(reopened.getInt("IsSoundOn"), 1);
    EXPECT_EQ(errorCount(log), 1u);
}

TEST_F(SqliteStore, AnUnopenableFileLeavesAWorkingMemoryStore) {
    std::filesystem::create_directory(file);  // a folder where the file should be
    SqliteSettingsStore store(file, log);
    EXPECT_FALSE(store.usingFile());
    EXPECT_FALSE(store.writable());
    EXPECT_EQ(errorCount(log), 1u);
    // Opening has already logged the error, and the write that follows must not repeat it.
    store.setInt("cash", 7);
    EXPECT_EQ(store.getInt("cash"), 7);
    EXPECT_FALSE(store.allSaved());  // held in memory only, so lost at exit
    EXPECT_EQ(errorCount(log), 1u);
}

// Runs the checks in a child process that the file system's permissions hold: root gives its
// rights up first, since no folder mode stops root. Answers the child's exit status.
template <typename Checks>
int runUnprivileged(Checks checks) {
    pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // Groups are given up before the user, because after setuid the process no longer has the
        // right to change them. Status 99 marks a failure to give up the rights, apart from the
        // codes returned by the checks.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(99);
        // Leaves without returning into the test runner, which would otherwise go on running in
        // the child too.
        _exit(checks());
    }
    int status = 0;
    // Answers -1 if the fork or the wait failed or if a signal ended the child, since there is no
    // exit status then.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(SqliteStore, AStoreInAReadOnlyFolderIsReadAndRefusesToSaveWithOneLine) {
    {
        // Closing the last connection moves the write-ahead log into the main file and removes the
        // side files, which the assertion below relies on.
        SqliteSettingsStore store(file, log);
        store.setInt("cash", 1100);
        store.setString("TargetTime", "05/17/2024 13:02:11");
    }
    // Without its shared-memory file a write-ahead-logged store can be read only as a whole.
    ASSERT_FALSE(std::filesystem::exists(dir / "settings.sqlite3-shm"));
    // Without write permission on the folder, SQLite cannot create its side files there.
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    // The child has its own copy of memory, so failed checks cannot reach this process directly.
    // Each return value from 1 to 5 names the group of checks that failed.
    const int status = runUnprivileged([&] {
        Log childLog;
        SqliteSettingsStore store(file, childLog);
        if (!store.usingFile() || store.writable()) return 1;
        if (store.getInt("cash") != 1100 || store.getString("TargetTime") != "05/17/2024 13:02:11") return 2;
        // The new value is visible in this store only; the file keeps 1100, as the reopened store
        // shows. Both writes together with the opening may log just one warning.
        store.setInt("cash", 5);
        store.setInt("mode1levels", 3);
        if (store.getInt("cash") != 5 || store.allSaved()) return 3;
        if (childLog.lines().size() != 1 || childLog.lines().front().level != LogLevel::Warning) return 4;
        if (childLog.lines().front().text.find("cannot be written") == std::string::npos) return 5;
        return 0;
    });
    // Restored before the result is looked at, so the store can be reopened for writing and the
    // folder can be emptied.
    ASSERT_EQ(chmod(dir.path().c_str(), 0700), 0);
    EXPECT_EQ(status, 0);
    SqliteSettingsStore reopened(file, log);
    EXPECT_EQ(reopened.getInt("cash"), 1100);
    EXPECT_FALSE(reopened.hasKey("mode1levels"));
    EXPECT_TRUE(reopened.writable());
}

TEST_F(SqliteStore, AGermanLocaleDoesNotChangeNumbers) {
    // Copied into a string because a later setlocale call may overwrite the text it points to.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    {
        SqliteSettingsStore store(file, log);
        store.setFloat("senstivity", 0.75f);
        // In German notation this number would carry a decimal comma, and with grouping a dot
        // after the 1.
        store.setFloat("MinimapCameraHeight", 1234.5f);
    }
    SqliteSettingsStore reopened(file, log);
    float sensitivity = reopened.getFloat("senstivity");
    float height = reopened.getFloat("MinimapCameraHeight");
    std::string text = settingText(0.75f);
    // All three results were taken under the German locale; the previous one returns before they
    // are compared.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(sensitivity, 0.75f);
    EXPECT_EQ(height, 1234.5f);
    EXPECT_EQ(text, "0.75");
}

}  // namespace
}  // namespace outpost::engine
