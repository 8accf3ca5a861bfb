// The preferences write path against the floor it sits on: one prepared SQLite upsert of the same
// bytes, on a database with the same schema and settings.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/prefs/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;

const std::string kValue(100, 'v');
const std::string kKey = "level/current/found-cats";

class BenchFolder {
public:
    BenchFolder() {
        path_ = fs::temp_directory_path() / ("catnook-prefs-bench-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(std::random_device()()));
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void BM_SqlitePrefsSetString(benchmark::State& state) {
    BenchFolder folder;
    auto prefs = engine::SqlitePrefs::Open(folder.Path() / "prefs.db");
    if (!prefs) {
        state.SkipWithError("could not open the store");
        return;
    }
    for (auto _ : state) prefs->SetString(kKey, kValue);
}
BENCHMARK(BM_SqlitePrefsSetString)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawSqliteUpsert(benchmark::State& state) {
    BenchFolder folder;
    const std::string file = (folder.Path() / "raw.db").string();
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db), db);
    Check(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db,
                       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                       "WITHOUT ROWID",
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* upsert = nullptr;
    Check(sqlite3_prepare_v2(db,
                             "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                             -1, &upsert, nullptr),
          db);
    for (auto _ : state) {
        sqlite3_bind_text(upsert, 1, kKey.data(), static_cast<int>(kKey.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 2);
        sqlite3_bind_text(upsert, 3, kValue.data(), static_cast<int>(kValue.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsert)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
