#include "engine/services/AnalyticsEventFile.hpp"

#include <algorithm>
#include <string>

#include <sqlite3.h>

#include "engine/store/DamagedFile.hpp"

namespace outpost::engine {

namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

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
    const OpenResult result = tryOpen();
    if (result == OpenResult::Damaged) {
        recover(lastError());
    } else if (result == OpenResult::Failed) {
        log_.error("analytics: could not open " + file_.string() + " (" + lastError() + "); events are not stored");
        close();
    }
    return isOpen();
}

AnalyticsEventFile::OpenResult AnalyticsEventFile::tryOpen() {
    auto result = [](int rc) {
        if (rc == SQLITE_OK) return OpenResult::Ok;
        return isDamagedDatabase(rc) ? OpenResult::Damaged : OpenResult::Failed;
    };
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return result(rc);
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMilliseconds);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                            "session INTEGER NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL)"}) {
        rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return result(rc);
    }
    // Finding the last session reads every event, so damage anywhere in them shows here.
    Statement last = prepare("SELECT COALESCE(MAX(session), 0) FROM events");
    if (!last) return result(sqlite3_errcode(db_.get()));
    rc = sqlite3_step(last.get());
    if (rc != SQLITE_ROW) return result(rc);
    lastSession_ = sqlite3_column_int64(last.get(), 0);
    insert_ = prepare("INSERT INTO events(time, session, user_id, name) VALUES(?1, ?2, ?3, ?4)");
    return insert_ ? OpenResult::Ok : result(sqlite3_errcode(db_.get()));
}

void AnalyticsEventFile::recover(const std::string& reason) {
    close();
    lastSession_ = 0;
    const std::string problem = "analytics: " + file_.string() + " is not a valid database (" + reason + ")";
    aside_ = moveDamagedFileAside(file_);
    if (aside_.empty()) {
        log_.error(problem + " and could not be moved aside; events are not stored");
    } else if (tryOpen() == OpenResult::Ok) {
        log_.error(problem + "; moved it aside to " + aside_.filename().string() + " and started a fresh file");
    } else {
        log_.error(problem + "; moved it aside to " + aside_.filename().string() +
                   " but a fresh file could not be opened (" + lastError() + "); events are not stored");
        close();
    }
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
    insert_.reset();
    db_.reset();
}

std::string AnalyticsEventFile::lastError() const {
    return db_ ? std::string(sqlite3_errmsg(db_.get())) : std::string("out of memory");
}

int AnalyticsEventFile::insert(const AnalyticsEvent& event) {
    sqlite3_stmt* s = insert_.get();
    sqlite3_reset(s);
    bindText(s, 1, event.time);
    sqlite3_bind_int64(s, 2, event.session);
    bindText(s, 3, event.userId);
    bindText(s, 4, event.name);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool AnalyticsEventFile::append(const AnalyticsEvent& event) {
    if (!isOpen()) return false;
    int rc = insert(event);
    if (isDamagedDatabase(rc) && aside_.empty()) {
        // Damage found after opening: the event goes into a fresh file.
        recover(lastError());
        rc = isOpen() ? insert(event) : rc;
    }
    const bool stored = rc == SQLITE_OK;
    const std::string reason = stored ? std::string() : lastError();
    if (stored) {
        lastSession_ = std::max(lastSession_, event.session);
        if (failing_) log_.info("analytics: events are stored in " + file_.string() + " again");
    } else if (!failing_) {
        log_.error("analytics: could not store an event in " + file_.string() + " (" + reason +
                   "); events are dropped until a write succeeds");
    }
    failing_ = !stored;
    return stored;
}

AnalyticsEventFile::EventList AnalyticsEventFile::readEvents() const {
    EventList list;
    if (!isOpen()) return list;
    Statement select = prepare("SELECT time, session, user_id, name FROM events ORDER BY id");
    if (!select) {
        log_.error("analytics: could not read " + file_.string() + " (" + lastError() + ")");
        list.complete = false;
        return list;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        list.events.push_back({columnText(select.get(), 0), sqlite3_column_int64(select.get(), 1),
                               columnText(select.get(), 2), columnText(select.get(), 3)});
    }
    if (rc != SQLITE_DONE) {
        log_.error("analytics: could not read all of " + file_.string() + " (" + lastError() + ")");
        list.complete = false;
    }
    return list;
}

}  // namespace outpost::engine
