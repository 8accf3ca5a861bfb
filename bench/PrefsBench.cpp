// The preferences write path against the floor it sits on: one prepared SQLite upsert of the same
// bytes, on a database with the same schema and settings. Every write changes the stored text, as
// a real save does (SQLite skips most of the work when a row is rewritten unchanged).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "engine/json/JsonObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "FindedSaves";

// A record whose stored text is exactly 100 bytes; `Text(i)` is that text for the i-th save.
struct HundredByteRecord {
    std::string text;
    CATNOOK_FIELDS(HundredByteRecord, text)
};
HundredByteRecord Record(int i) {
    static const std::size_t overhead = engine::json::ToJson(HundredByteRecord{}).size();
    HundredByteRecord r{std::string(100 - overhead, 'v')};
    r.text[0] = static_cast<char>('a' + i % 26);
    return r;
}
const std::string& Text(int i) {
    static const auto texts = [] {
        std::vector<std::string> t;
        for (int k = 0; k < 26; ++k) t.push_back(engine::json::ToJson(Record(k)));
        return t;
    }();
    return texts[i % 26];
}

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
    int i = 0;
    for (auto _ : state) prefs->SetString(kKey, Text(i++));
}
BENCHMARK(BM_SqlitePrefsSetString);

// What every owner's write costs: serialise the record and store it through the facade.
void BM_SlsSave(benchmark::State& state) {
    BenchFolder folder;
    auto prefs = engine::SqlitePrefs::Open(folder.Path() / "prefs.db");
    if (!prefs || Text(0).size() != 100) {
        state.SkipWithError("could not open the store or build the record");
        return;
    }
    engine::PlayerPrefs::SetBackend(prefs.get());
    catnook::SLS sls;  // keeps no state; storing texts needs no engine
    std::vector<HundredByteRecord> records;
    for (int k = 0; k < 26; ++k) records.push_back(Record(k));
    int i = 0;
    for (auto _ : state) sls.Save(kKey, records[i++ % 26]);
    engine::PlayerPrefs::SetBackend(nullptr);
}
BENCHMARK(BM_SlsSave);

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
    int i = 0;
    for (auto _ : state) {
        const std::string& value = Text(i++);
        sqlite3_bind_text(upsert, 1, kKey.data(), static_cast<int>(kKey.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 2);
        sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsert);

}  // namespace
