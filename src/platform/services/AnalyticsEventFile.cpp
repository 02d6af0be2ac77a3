/*
 * Stores analytics events in an SQLite database and reads them back in the order they were added.
 * Opening sets up the connection, the table and one insert statement, which append reuses for each
 * event, while the reading methods prepare statements of their own. Failures show in return values
 * and mostly in the log, and while the database is not open events are refused and reads come back
 * empty or zero.
 */
#include "platform/services/AnalyticsEventFile.hpp"

#include <string>

#include <sqlite3.h>

namespace outpost::platform {

namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

// The byte count is asked for after the text, since fetching the text may convert the value. Using
// it keeps embedded zero bytes, and an SQL NULL becomes an empty string.
std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the call.
void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

void AnalyticsEventFile::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

void AnalyticsEventFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

AnalyticsEventFile::AnalyticsEventFile(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    open();
}

bool AnalyticsEventFile::open() {
    if (isOpen()) return true;
    if (tryOpen()) return true;
    // The message is read from the connection, so it has to be logged before close() drops it.
    log_.error("analytics: could not open " + file_.string() + " (" + lastError() + "); events are not stored");
    close();
    return false;
}

bool AnalyticsEventFile::tryOpen() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it before the check
    // gets it closed and lets lastError() read its message.
    db_.reset(raw);
    if (rc != SQLITE_OK) return false;
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMilliseconds);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                            "session INTEGER NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL)"}) {
        if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    }
    insert_ = prepare("INSERT INTO events(time, session, user_id, name) VALUES(?1, ?2, ?3, ?4)");
    return insert_ != nullptr;
}

AnalyticsEventFile::Statement AnalyticsEventFile::prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

void AnalyticsEventFile::close() {
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalised statements.
    insert_.reset();
    db_.reset();
}

std::string AnalyticsEventFile::lastError() const {
    return db_ ? std::string(sqlite3_errmsg(db_.get())) : std::string("out of memory");
}

bool AnalyticsEventFile::append(const AnalyticsEvent& event) {
    if (!isOpen()) return false;
    sqlite3_stmt* s = insert_.get();
    sqlite3_reset(s);
    bindText(s, 1, event.time);
    sqlite3_bind_int64(s, 2, event.session);
    bindText(s, 3, event.userId);
    bindText(s, 4, event.name);
    const bool stored = sqlite3_step(s) == SQLITE_DONE;
    // Copied before the reset and any later call on the connection can replace the message.
    const std::string reason = stored ? std::string() : lastError();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // Logs only when the outcome changes: three failed writes and then a good one give one error
    // and one info line.
    if (stored && failing_) {
        log_.info("analytics: events are stored in " + file_.string() + " again");
    } else if (!stored && !failing_) {
        log_.error("analytics: could not store an event in " + file_.string() + " (" + reason +
                   "); events are dropped until a write succeeds");
    }
    failing_ = !stored;
    return stored;
}

std::vector<AnalyticsEvent> AnalyticsEventFile::events() const {
    std::vector<AnalyticsEvent> events;
    if (!isOpen()) return events;
    Statement select = prepare("SELECT time, session, user_id, name FROM events ORDER BY id");
    if (!select) {
        log_.error("analytics: could not read " + file_.string() + " (" + lastError() + ")");
        return events;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        events.push_back({columnText(select.get(), 0), sqlite3_column_int64(select.get(), 1),
                          columnText(select.get(), 2), columnText(select.get(), 3)});
    }
    // A read that breaks off is logged, and the rows already collected are still returned.
    if (rc != SQLITE_DONE) log_.error("analytics: could not read all of " + file_.string() + " (" + lastError() + ")");
    return events;
}

std::int64_t AnalyticsEventFile::lastSession() const {
    if (!isOpen()) return 0;
    // MAX over an empty table is NULL, which COALESCE turns into 0.
    Statement select = prepare("SELECT COALESCE(MAX(session), 0) FROM events");
    if (!select || sqlite3_step(select.get()) != SQLITE_ROW) return 0;
    return sqlite3_column_int64(select.get(), 0);
}

}  // namespace outpost::platform
