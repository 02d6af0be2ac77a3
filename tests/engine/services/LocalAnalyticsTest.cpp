// The local analytics backend: it stores events only while collection is enabled, keeps
// them across runs oldest first, numbers sessions, and never lets a file problem through.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "ServiceTestSupport.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/store/StoreTestSupport.hpp"

namespace outpost::engine {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

// Reduces events to their names, in order, for tests that don't depend on time, session or user.
std::vector<std::string> names(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> out;
    out.reserve(events.size());
    for (const auto& e : events)
        out.push_back(e.name);
    return out;
}

class Analytics : public ::testing::Test {
protected:
    LocalAnalytics::Clock clock() {
        // Reads the fixture's time at each call rather than copying it, so a test moves the
        // service's clock by changing "now". The returned function holds "this" and must not
        // outlive the fixture.
        return [this] { return now; };
    }

    // Declared before the folder, whose path is built from it; members are initialised in
    // declaration order.
    TempDir dir;
    DataFolder folder{dir / "data"};
    World world;
    // 2024-05-01T09:30:00.250Z
    std::chrono::system_clock::time_point now{std::chrono::seconds(1714555800) + 250ms};
};

TEST_F(Analytics, StoresEventsOnlyWhileCollectionIsEnabled) {
    LocalAnalytics analytics(world, folder, clock());
    // Collection starts switched off, which is why "before" is not stored.
    EXPECT_FALSE(analytics.collectionEnabled());
    analytics.logEvent("before");
    analytics.setCollectionEnabled(true);
    analytics.logEvent("during");
    analytics.setCollectionEnabled(false);
    analytics.logEvent("after");
    EXPECT_EQ(names(analytics.events()), std::vector<std::string>{"during"});
}

TEST_F(Analytics, EventsPersistAcrossRunsOldestFirstWithTimeSessionAndUser) {
    {
        LocalAnalytics analytics(world, folder, clock());
        analytics.setCollectionEnabled(true);
        analytics.setUserId("player-1");
        analytics.logEvent("store_screen");
        now += 1s;
        analytics.logEvent("level_3_completed");
    }
    // An earlier clock must not reorder what was logged later.
    now -= 1h;
    // A new run over the same file takes session number 2. The user id is not carried over, so the
    // event logged here has an empty one.
    LocalAnalytics reopened(world, folder, clock());
    reopened.setCollectionEnabled(true);
    // The name has to come back unchanged, which shows that its quotes and semicolons are stored
    // as data and not run as SQL.
    reopened.logEvent("it's \"quoted\"; DROP TABLE events; --");
    // The last event carries the earliest time, 08:30:01.250, yet stays last: the order is that of
    // logging, not of the time stamps.
    EXPECT_EQ(reopened.events(), (std::vector<AnalyticsEvent>{
                                     {"2024-05-01T09:30:00.250Z", 1, "player-1", "store_screen"},
                                     {"2024-05-01T09:30:01.250Z", 1, "player-1", "level_3_completed"},
                                     {"2024-05-01T08:30:01.250Z", 2, "", "it's \"quoted\"; DROP TABLE events; --"},
                                 }));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "analytics.sqlite3"));
}

TEST_F(Analytics, AnEventAfterTheSessionTimeoutStartsANewSession) {
    LocalAnalytics analytics(world, folder, clock());
    EXPECT_EQ(analytics.sessionTimeout(), 30min);
    analytics.setSessionTimeout(10s);
    analytics.setCollectionEnabled(true);
    analytics.logEvent("a");
    // A gap equal to the timeout stays in the same session; only a longer one, such as the 11
    // seconds below, starts another. That gives sessions 1, 1, 2.
    now += 10s;
    analytics.logEvent("b");
    now += 11s;
    analytics.logEvent("c");
    std::vector<std::int64_t> sessions;
    for (const auto& e : analytics.events())
        sessions.push_back(e.session);
    EXPECT_EQ(sessions, (std::vector<std::int64_t>{1, 1, 2}));
}

TEST_F(Analytics, KeepsTheSettingsItIsGiven) {
    LocalAnalytics analytics(world, folder, clock());
    EXPECT_EQ(analytics.minimumSessionDuration(), 10s);
    analytics.setMinimumSessionDuration(20s);
    analytics.setUserProperty("sign_up_method", "guest");
    // Setting a property again replaces its value, so "guest" must be gone.
    analytics.setUserProperty("sign_up_method", "local");
    analytics.setUserId("player-2");
    EXPECT_EQ(analytics.minimumSessionDuration(), 20s);
    EXPECT_EQ(analytics.userProperties().at("sign_up_method"), "local");
    EXPECT_EQ(analytics.userId(), "player-2");
}

TEST_F(Analytics, DependenciesAreReportedOnALaterFrameOnTheWorldsThread) {
    LocalAnalytics analytics(world, folder, clock());
    std::optional<DependencyStatus> status;
    std::thread::id thread;
    analytics.checkAndFixDependencies([&](DependencyStatus s) {
        status = s;
        thread = std::this_thread::get_id();
    });
    // The answer never comes from inside the call itself, so a caller can finish its own setup
    // before the callback runs.
    EXPECT_FALSE(status);
    world.runFrame(0.02f);
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(dependencyStatusName(DependencyStatus::Available), "Available");
    EXPECT_EQ(dependencyStatusName(DependencyStatus::UnavailableOther), "UnavailableOther");
}

TEST_F(Analytics, AFolderThatCannotBeMadeIsLoggedNotThrownAndFixedWhenItCanBe) {
    // A plain file takes the folder's path, so the folder cannot be created.
    testing::writeFile(dir / "data", "a file where the folder should be");
    LocalAnalytics analytics(world, folder, clock());
    EXPECT_FALSE(world.log().lines().empty());
    analytics.setCollectionEnabled(true);
    analytics.logEvent("lost");
    // Collection is on but there is nowhere to store the event. It is dropped, and reading gives
    // an empty list instead of an exception.
    EXPECT_TRUE(analytics.events().empty());

    std::optional<DependencyStatus> status;
    analytics.checkAndFixDependencies([&](DependencyStatus s) { status = s; });
    world.runFrame(0.02f);
    EXPECT_EQ(status, DependencyStatus::UnavailableOther);

    // With the obstacle gone, the next check makes the folder and opens the store, so the same
    // service object recovers.
    std::filesystem::remove(dir / "data");
    analytics.checkAndFixDependencies([&](DependencyStatus s) { status = s; });
    world.runFrame(0.02f);
    EXPECT_EQ(status, DependencyStatus::Available);
    // Collection was switched on while the store was unusable and still applies now. "lost" was
    // not held back for later, so only "kept" is found.
    analytics.logEvent("kept");
    EXPECT_EQ(names(analytics.events()), std::vector<std::string>{"kept"});
}

TEST_F(Analytics, AnAnswerQueuedForADestroyedServiceIsDropped) {
    bool called = false;
    {
        LocalAnalytics analytics(world, folder, clock());
        // The answer is still waiting for a frame when the service is destroyed at the end of this
        // block.
        analytics.checkAndFixDependencies([&](DependencyStatus) { called = true; });
    }
    world.runFrame(0.02f);
    EXPECT_FALSE(called);
}

TEST_F(Analytics, TheFileIsAWriteAheadLoggedEventsTable) {
    LocalAnalytics analytics(world, folder, clock());
    analytics.setCollectionEnabled(true);
    analytics.logEvent("store_screen");
    // A second connection reads the file while the service is still open, so the event must
    // already be committed to be seen.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "analytics.sqlite3").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    // The statement is finalized before its pointer is reused; one left open would also make
    // sqlite3_close fail as busy.
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT time, session, user_id, name FROM events", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)), "store_screen");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A file of events whose header is sound but one of its later pages is not: opening works,
// reading the events stops part way.
void writeEventsWithADamagedPage(const std::filesystem::path& file) {
    {
        Log log;
        // The inner block closes the database before its bytes are overwritten. Closing the last
        // connection moves the write-ahead log into the main file, so the rows are there to be
        // damaged.
        AnalyticsEventFile events(file, log);
        for (int i = 0; i < 400; ++i)
            events.append({"2024-05-01T09:30:00.250Z", 1, "player-1", "event_" + std::to_string(i)});
    }
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Skips the first 16384 bytes, which leaves the header and the early pages intact. Opening
    // with both in and out keeps the existing content instead of truncating the file.
    out.seekp(4 * 4096);
    out << std::string(4096, '\xA5');
}

TEST(AnalyticsDamage, ADamagedFileIsMovedAsideLoggedOnceAndAFreshFileStoresEvents) {
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> damage{
        {"garbage", [](const auto& file) { testing::writeFile(file, std::string(4096, 'x')); }},
        {"damaged header",
         [](const auto& file) {
             // The explicit length of 16 keeps the terminating zero byte that belongs to the
             // header. With 4080 more bytes the file comes to 4096.
             testing::writeFile(file, std::string("SQLite format 3\0", 16) + std::string(4080, '\xA5'));
         }},
        {"damaged page", writeEventsWithADamagedPage},
    };
    for (const auto& [name, make] : damage) {
        // A new folder for each kind of damage keeps the files moved aside in one case out of the
        // next.
        TempDir dir;
        const std::filesystem::path file = dir / AnalyticsEventFile::kFileName;
        make(file);
        // Taken before the file is opened, to compare with the file moved aside at the end.
        const std::string before = testing::readFile(file);
        Log log;
        AnalyticsEventFile events(file, log);
        ASSERT_TRUE(events.isOpen()) << name;
        // Has to stop the test on failure, because the next line reads the first log entry.
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines().front().text.find("is not a valid database"), std::string::npos) << name;
        // Zero means that no session is stored yet, so the replacement file starts empty.
        EXPECT_EQ(events.lastSession(), 0) << name;
        EXPECT_TRUE(events.append({"2024-05-01T09:30:00.250Z", 1, "", "kept"})) << name;
        EXPECT_EQ(names(events.events()), std::vector<std::string>{"kept"}) << name;
        EXPECT_EQ(events.lastSession(), 1) << name;
        // Still one line after writing and reading, so the damage is reported once and the new
        // file causes no further messages.
        EXPECT_EQ(log.lines().size(), 1u) << name;

        ASSERT_FALSE(events.movedAside().empty()) << name;
        // The suffix is eight digits, a hyphen and six digits, as in
        // "analytics.sqlite3.corrupt-20240501-093000".
        EXPECT_TRUE(std::regex_match(events.movedAside().filename().string(),
                                     std::regex(R"(analytics\.sqlite3\.corrupt-\d{8}-\d{6})")))
            << events.movedAside();
        // The damaged file keeps every byte, so whatever it still holds is not lost.
        EXPECT_EQ(testing::readFile(events.movedAside()), before) << name;
    }
}

}  // namespace
}  // namespace outpost::engine
