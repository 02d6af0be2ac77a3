#pragma once
// The default settings store: one SQLite file, every write committed (write-ahead log,
// full synchronisation) before the call returns. Reads come from an in-memory copy.
//
// Failures never reach the caller. A file that is not a database is moved aside to
// "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC) and a fresh store takes its place. A write the
// file cannot take (locked by another process past the busy timeout, disk full, read-only)
// is logged once and kept in memory, so this process still reads it; every later write
// retries the values not yet saved, and the destructor tries once more.
//
// A valid file that cannot be written (a read-only data folder, where the write-ahead log's
// shared-memory file cannot be made; a write-protected file) is opened read-only: its values
// are read, writes are kept in memory without retrying, and writable() answers false.

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/SettingMap.hpp"
#include "engine/store/SettingsStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace outpost::engine {

class SqliteSettingsStore final : public SettingsStore {
public:
    static constexpr std::chrono::milliseconds kBusyTimeout{2000};  // wait for another process's lock
    // After a failed write the game is not stalled a full busy timeout on every write.
    static constexpr std::chrono::milliseconds kRetryBusyTimeout{50};

    // Opens or creates the file; its folder must exist.
    SqliteSettingsStore(std::filesystem::path file, Log& log, std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    [[nodiscard]] int getInt(std::string_view key) const override { return cache_.getInt(key); }
    void setInt(std::string_view key, int value) override;
    [[nodiscard]] float getFloat(std::string_view key) const override { return cache_.getFloat(key); }
    void setFloat(std::string_view key, float value) override;
    [[nodiscard]] std::string getString(std::string_view key) const override { return cache_.getString(key); }
    void setString(std::string_view key, std::string_view value) override;
    [[nodiscard]] bool hasKey(std::string_view key) const override { return cache_.has(key); }
    [[nodiscard]] std::vector<StoredSetting> entries() const override { return cache_.entries(); }

    // True when every value written through this object is in the file.
    [[nodiscard]] bool allSaved() const override { return unsaved_.empty(); }
    // False when the file could not be opened at all and the store runs in memory only.
    [[nodiscard]] bool usingFile() const { return db_ != nullptr; }
    [[nodiscard]] bool writable() const override { return usingFile() && !readOnly_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    enum class OpenResult { Ok, NotADatabase, Failed };

    static OpenResult openResult(int sqliteResult);
    void open();
    OpenResult tryOpen();
    OpenResult tryOpenReadOnly();
    // Fills the cache from the open file.
    OpenResult readAll();
    void configure();
    void close();
    void recover(const std::string& reason);
    void write(std::string_view key, SettingValue value);
    bool saveUnsaved();
    int upsert(const std::string& key, const SettingValue& value);
    std::string lastError() const;

    std::filesystem::path file_;
    std::filesystem::path aside_;
    Log& log_;
    std::chrono::milliseconds busyTimeout_;
    std::unique_ptr<sqlite3, Closer> db_;
    std::unique_ptr<sqlite3_stmt, Closer> upsert_;
    SettingMap cache_;
    std::set<std::string, std::less<>> unsaved_;
    bool failing_ = false;
    bool recovering_ = false;
    bool readOnly_ = false;
};

}  // namespace outpost::engine
