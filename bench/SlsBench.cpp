// SLS.Save of a 100-byte record through the preferences facade onto the SQLite store: the path
// every owner's write takes. Compare with BM_RawSqliteUpsert in PrefsBench.cpp.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/json/Field.h"
#include "engine/json/JsonObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace {

// Padded so that its stored text is exactly 100 bytes.
struct HundredByteRecord {
    std::string text;
    CATNOOK_FIELDS(HundredByteRecord, text)
};

void BM_SlsSave100ByteRecord(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("catnook-sls-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto prefs = engine::SqlitePrefs::Open(dir / "prefs.db");
    engine::PlayerPrefs::SetBackend(prefs.get());
    // The SLS component does not need an engine to store texts.
    catnook::SLS sls;
    HundredByteRecord record{std::string(100 - engine::json::ToJson(HundredByteRecord{}).size(), 'x')};
    if (engine::json::ToJson(record).size() != 100) state.SkipWithError("record is not 100 bytes");
    int i = 0;
    for (auto _ : state) {
        record.text[0] = static_cast<char>('a' + (i++ % 26));
        sls.Save("FindedSaves", record);
    }
    engine::PlayerPrefs::SetBackend(nullptr);
    prefs.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SlsSave100ByteRecord)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
