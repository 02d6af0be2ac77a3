#include "engine/store/DamagedFile.hpp"

#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include <sqlite3.h>

namespace outpost::engine {

namespace {

namespace fs = std::filesystem;

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return buf;
}

}  // namespace

bool isDamagedDatabase(int sqliteResult) {
    int primary = sqliteResult & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

fs::path moveDamagedFileAside(const fs::path& file) {
    fs::path base = file;
    base += ".corrupt-" + utcStamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) && n < 100; ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec) return {};
    // A write-ahead log beside the damaged file belongs to it; left in place it would be
    // replayed into the fresh file.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file;
        side += suffix;
        if (!fs::exists(side, ec)) continue;
        fs::path sideTarget = target;
        sideTarget += suffix;
        fs::rename(side, sideTarget, ec);
        if (ec) fs::remove(side, ec);
    }
    return target;
}

}  // namespace outpost::engine
