#pragma once
// What the SQLite files of the data folder do with a file found damaged: tell damage from other
// failures, and move the file (with its write-ahead log) aside so a fresh one can take its place.

#include <filesystem>

namespace outpost::engine {

// True for SQLite result codes that mean the file is not a sound database.
bool isDamagedDatabase(int sqliteResult);

// Renames the file to "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC, "-2" ... when taken) and its
// "-wal" and "-shm" files beside it; answers the new name, or an empty path when the file
// could not be renamed.
std::filesystem::path moveDamagedFileAside(const std::filesystem::path& file);

}  // namespace outpost::engine
