#pragma once
// The SQLite file of stored analytics events, in the order they were logged. Each append is
// committed (write-ahead log, full synchronisation) before it returns.
//
// Failures never reach the caller: they are logged (a run of failing appends once) and the
// event is dropped, since losing an analytics event costs the player nothing. A file found
// damaged is moved aside to "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC) and a fresh one takes its
// place, as the settings store does.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/services/AnalyticsEvent.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace outpost::engine {

class AnalyticsEventFile {
public:
    static constexpr std::string_view kFileName = "analytics.sqlite3";

    // Opens or creates the file; its folder must exist.
    AnalyticsEventFile(std::filesystem::path file, Log& log);
    AnalyticsEventFile(const AnalyticsEventFile&) = delete;
    AnalyticsEventFile& operator=(const AnalyticsEventFile&) = delete;

    // Tries again to open a file that could not be opened; true when it is open.
    bool open();
    [[nodiscard]] bool isOpen() const { return db_ != nullptr; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    // Where this object moved a damaged file; empty when it moved none.
    [[nodiscard]] const std::filesystem::path& movedAside() const { return aside_; }

    // True when the event is in the file.
    bool append(const AnalyticsEvent& event);

    struct EventList {
        std::vector<AnalyticsEvent> events;
        // False when reading stopped early; events holds what came before.
        bool complete = true;
    };
    // Oldest first; empty when the file is not open.
    [[nodiscard]] EventList readEvents() const;
    [[nodiscard]] std::vector<AnalyticsEvent> events() const { return readEvents().events; }
    // The highest session number stored, 0 for none.
    [[nodiscard]] std::int64_t lastSession() const { return lastSession_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult tryOpen();
    // Moves the damaged file aside and opens a fresh one.
    void recover(const std::string& reason);
    int insert(const AnalyticsEvent& event);
    Statement prepare(const char* sql) const;
    void close();
    [[nodiscard]] std::string lastError() const;

    std::filesystem::path file_;
    std::filesystem::path aside_;
    Log& log_;
    std::unique_ptr<sqlite3, Closer> db_;
    Statement insert_;
    std::int64_t lastSession_ = 0;
    bool failing_ = false;
};

}  // namespace outpost::engine
