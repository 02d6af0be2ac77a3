/*
 * Answers reads from cache_ and sends writes on to one SQLite file. A setter puts the value in
 * cache_, adds its key to unsaved_ and lets saveUnsaved() commit the waiting keys in one
 * transaction, so keys refused earlier go along with the next write. Opening tries read-write
 * first, then moves a damaged file aside or falls back to reading only; when nothing opens, db_
 * stays null and cache_ is the whole store. Damage found by a later save takes the same recovery
 * path as damage found on opening.
 */
#include "engine/store/SqliteSettingsStore.hpp"

#include <cstdio>
#include <limits>
#include <optional>

#include <sqlite3.h>

#include "engine/store/DamagedFile.hpp"

namespace outpost::engine {

namespace {

namespace fs = std::filesystem;

// Type codes in the file's type column.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeText = 2;

// These codes are kept in the file, so readValue() must go on understanding each one that is
// written here.
int typeCode(const SettingValue& value) {
    switch (settingTypeOf(value)) {
        case SettingType::Int:
            return kTypeInt;
        case SettingType::Float:
            return kTypeFloat;
        case SettingType::Text:
            return kTypeText;
    }
    return kTypeText;
}

// A URI for the file, so that read-only opening can say how it reads.
std::string fileUri(const fs::path& file, std::string_view query) {
    std::string uri = file.is_absolute() ? "file://" : "file:";
    for (char c : file.string()) {
        // Left as they are, '?' and '#' would end the path early and '%' would start an escape.
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size because fetching may convert the value, and the size
    // must be that of the converted text. Using the size keeps zero bytes inside a text; SQL NULL
    // gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// Reads columns 1 (type) and 2 (value) of the current row. The result is nullopt when the two do
// not fit together, and readAll() then skips that row with a warning.
std::optional<SettingValue> readValue(sqlite3_stmt* row) {
    int type = sqlite3_column_int(row, 1);
    switch (type) {
        case kTypeInt: {
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // Checked in 64 bits before narrowing: 2147483648 is refused and not wrapped to a
            // negative int.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
            return SettingValue(static_cast<int>(v));
        }
        case kTypeFloat: {
            // Floats are stored as text, see upsert(), and go through the same strict parser as
            // other setting text.
            auto v = parseSettingFloat(columnText(row, 2));
            if (!v) return std::nullopt;
            return SettingValue(*v);
        }
        case kTypeText:
            return SettingValue(columnText(row, 2));
        default:
            return std::nullopt;
    }
}

}  // namespace

// The distinction decides what open() does: NotADatabase gets the file moved aside, while Failed
// leaves it in place and leads to a read-only attempt.
SqliteSettingsStore::OpenResult SqliteSettingsStore::openResult(int rc) {
    if (rc == SQLITE_OK) return OpenResult::Ok;
    return isDamagedDatabase(rc) ? OpenResult::NotADatabase : OpenResult::Failed;
}

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqliteSettingsStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteSettingsStore::SqliteSettingsStore(fs::path file, Log& log, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), log_(log), busyTimeout_(busyTimeout) {
    open();
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (writable() && !unsaved_.empty()) {
        // An earlier failure may have cut the wait to kRetryBusyTimeout; the last attempt gets the
        // full time again.
        sqlite3_busy_timeout(db_.get(), static_cast<int>(busyTimeout_.count()));
        failing_ = true;  // one line below says it all
        if (!saveUnsaved()) {
            log_.error("settings store: " + std::to_string(unsaved_.size()) + " setting(s) could not be saved to " +
                       file_.string() + " and are lost");
        }
    }
    close();
}

void SqliteSettingsStore::setInt(std::string_view key, int value) { write(key, value); }

void SqliteSettingsStore::setFloat(std::string_view key, float value) { write(key, value); }

void SqliteSettingsStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

// SQLite keeps the message of the latest call on the connection, so this must be read before a
// rollback, a close or another attempt replaces it.
std::string SqliteSettingsStore::lastError() const {
    return db_ ? std::string(sqlite3_errmsg(db_.get())) : std::string("no database");
}

void SqliteSettingsStore::close() {
    // The statement goes first: sqlite3_close() refuses to close a connection that still has an
    // unfinalized statement.
    upsert_.reset();
    db_.reset();
}

void SqliteSettingsStore::open() {
    OpenResult result = tryOpen();
    if (result == OpenResult::NotADatabase) {
        recover(lastError());
        return;
    }
    // SQLite may open a write-protected file for reading although read-write was asked for, so
    // success alone does not prove that it can be written.
    if (result == OpenResult::Ok && sqlite3_db_readonly(db_.get(), "main") != 1) return;
    // Taken now because tryOpenReadOnly() closes this connection, and its message with it.
    const std::string reason = result == OpenResult::Ok ? std::string("the file is write-protected") : lastError();
    // With result Ok the cache has already been filled by tryOpen(), and the connection is simply
    // kept; otherwise the file is opened again for reading only.
    if (result == OpenResult::Ok || tryOpenReadOnly() == OpenResult::Ok) {
        readOnly_ = true;
        log_.warning("settings store: " + file_.string() + " cannot be written (" + reason +
                     "); its settings are read, and changes are kept in memory for this run");
        return;
    }
    log_.error("settings store: could not open " + file_.string() + " (" + reason +
               "); settings are kept in memory for this run");
    // Leaves db_ null, which makes usingFile() and writable() false, so later writes stop at the
    // cache.
    close();
}

void SqliteSettingsStore::recover(const std::string& reason) {
    // The file must be closed before it is moved and a new one is opened under its name.
    close();
    std::string problem = "settings store: " + file_.string() + " is not a valid database (" + reason + ")";
    // The saveUnsaved() call below can find damage again and come back here; the flag ends that
    // recursion after one fresh start.
    if (recovering_) {
        log_.error(problem + " even after starting afresh; settings are kept in memory for this run");
        return;
    }
    recovering_ = true;
    aside_ = moveDamagedFileAside(file_);
    // Whatever was read before the damage showed is written into the fresh file.
    for (const auto& entry : cache_.values())
        unsaved_.insert(entry.first);
    if (aside_.empty()) {
        log_.error(problem + " and could not be moved aside; settings are kept in memory for this run");
    } else if (tryOpen() == OpenResult::Ok) {
        log_.error(problem + "; moved it aside to " + aside_.filename().string() + " and started a fresh store");
        saveUnsaved();
    } else {
        log_.error(problem + "; moved it aside to " + aside_.filename().string() +
                   " but a fresh store could not be opened (" + lastError() +
                   "); settings are kept in memory for this run");
        close();
    }
    recovering_ = false;
}

void SqliteSettingsStore::configure() {
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), static_cast<int>(busyTimeout_.count()));
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::tryOpen() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails. Owning it at once gets it
    // closed later and lets lastError() read the message.
    db_.reset(raw);
    if (rc != SQLITE_OK) return openResult(rc);
    configure();

    // SQLite reads the file lazily, so one that is not a database usually shows itself at these
    // statements and not at the open above.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type INTEGER, value) "
                            "WITHOUT ROWID"}) {
        rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return openResult(rc);
    }
    if (OpenResult read = readAll(); read != OpenResult::Ok) return read;

    sqlite3_stmt* rawStatement = nullptr;
    rc = sqlite3_prepare_v2(db_.get(),
                            "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, &rawStatement, nullptr);
    upsert_.reset(rawStatement);
    return openResult(rc);
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::tryOpenReadOnly() {
    // A write-ahead-logged file is read through its shared-memory file when that exists or can
    // be made; where neither holds, only the file itself can be read, which is all of it once
    // the last writer has closed it.
    for (std::string_view query : {"mode=ro", "immutable=1"}) {
        close();
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(fileUri(file_, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) continue;
        configure();
        if (readAll() == OpenResult::Ok) return OpenResult::Ok;
    }
    return OpenResult::Failed;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::readAll() {
    sqlite3_stmt* rawStatement = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM settings", -1, &rawStatement, nullptr);
    // Finalized on return, so no read statement is left open on the connection.
    std::unique_ptr<sqlite3_stmt, Closer> select(rawStatement);
    if (rc != SQLITE_OK) return openResult(rc);
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        if (auto value = readValue(select.get())) {
            // A value written in this process before a reopen is newer than the file's.
            if (!cache_.has(key)) cache_.set(key, std::move(*value));
        } else {
            log_.warning("settings store: ignored the unreadable value of \"" + key + "\" in " + file_.string());
        }
    }
    // The loop ends with SQLITE_DONE when all rows were read. Any other code is a failure, and the
    // rows read before it stay in cache_, from where recover() can save them.
    return openResult(rc == SQLITE_DONE ? SQLITE_OK : rc);
}

void SqliteSettingsStore::write(std::string_view key, SettingValue value) {
    // The cache comes first: unsaved_ holds only keys, and saveUnsaved() looks their values up
    // here. A key written twice while saving fails is thus saved once, with its latest value.
    cache_.set(key, std::move(value));
    if (unsaved_.find(key) == unsaved_.end()) unsaved_.emplace(key);
    saveUnsaved();
}

int SqliteSettingsStore::upsert(const std::string& key, const SettingValue& value) {
    sqlite3_stmt* s = upsert_.get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, typeCode(value));
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 3, *i);
    } else {
        // Text keeps the float exact through its shortest round-trip form. The string ends with
        // this block, before the step below, so SQLITE_TRANSIENT is needed to make SQLite copy it.
        std::string text = settingText(value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteSettingsStore::saveUnsaved() {
    if (!writable() || unsaved_.empty()) return unsaved_.empty();
    sqlite3* db = db_.get();
    // Takes the write lock at the start, so waiting for another process happens here and not
    // halfway through the keys.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it) {
        if (const SettingValue* value = cache_.find(*it)) rc = upsert(*it, *value);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Keys leave unsaved_ only after COMMIT has succeeded; a failure at any key keeps them all for
    // the next attempt.
    if (rc == SQLITE_OK) {
        unsaved_.clear();
        if (failing_) {
            failing_ = false;
            sqlite3_busy_timeout(db, static_cast<int>(busyTimeout_.count()));
            log_.info("settings store: the settings kept in memory are now saved to " + file_.string());
        }
        return true;
    }

    std::string reason = lastError();
    // Autocommit is off only while a transaction is open. A failed BEGIN never opened one, and
    // some errors make SQLite roll back by itself.
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (isDamagedDatabase(rc)) {
        // Damage found after opening: start over with a fresh file and everything known.
        recover(reason);
        // recover() may have saved everything to the fresh file, so the answer is taken from
        // unsaved_ and not from rc.
        return allSaved();
    }
    // Only the first failure in a row is logged and shortens the lock wait; the next successful
    // save restores both.
    if (!failing_) {
        failing_ = true;
        sqlite3_busy_timeout(db, static_cast<int>(kRetryBusyTimeout.count()));
        log_.error("settings store: could not save to " + file_.string() + " (" + reason +
                   "); keeping the value in memory and retrying on the next write");
    }
    return false;
}

}  // namespace outpost::engine
