/*
 * Moves the player's save between the preference store and transfer files. An export collects the
 * registered records, writes them to a file and then notes it in the history. An import takes
 * contents that Read has already parsed, backs up the store, merges, and writes the result
 * together with the history. Preview runs the same merge without writing. The functions keep no
 * state of their own; failures come back as an empty or false result with the reason in `error`.
 */
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/json/JsonObject.h"
#include "engine/time/Application.h"
#include "game/Systems/SaveLoadSystem/SaveRegistry.h"

namespace catnook {

namespace fs = std::filesystem;

namespace {

std::tm Local(engine::WallClock::TimePoint at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

bool MakeFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The second test catches a path that exists but is something other than a folder, even if no
    // error code was set.
    if (ec || !fs::is_directory(folder)) {
        error = fmt::format("cannot make the folder {}: {}", folder.string(),
                            ec ? ec.message() : std::string("it is not a folder"));
        return false;
    }
    return true;
}

// The store's changes from here to the end of the scope become durable together.
class Batch {
public:
    explicit Batch(engine::Prefs& prefs) : prefs_(prefs) { prefs_.BeginBatch(); }
    // Ending the batch in the destructor closes it on every way out of the scope, an exception
    // included.
    ~Batch() { prefs_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    engine::Prefs& prefs_;
};

// The type held by the value picks the setter, so an integer record stays an integer in the store.
// A value that is neither int nor string writes nothing.
void Store(engine::Prefs& prefs, const engine::PrefEntry& entry) {
    if (const int* number = std::get_if<int>(&entry.value))
        prefs.SetInt(entry.key, *number);
    else if (const auto* text = std::get_if<std::string>(&entry.value))
        prefs.SetString(entry.key, *text);
}

}  // namespace

SaveTransfer::History SaveTransfer::ReadHistory(const engine::Prefs& prefs) {
    History history;
    // The result of the read is not looked at: callers get a History in any case, starting from
    // the field defaults, and no error.
    engine::json::FromJsonOverwrite(prefs.GetString(kHistoryKey), history);
    return history;
}

bool SaveTransfer::Export(engine::Prefs& prefs, const fs::path& file, std::string& error) {
    const auto now = engine::WallClock::Now();
    const std::string text = SaveFile::Write(SaveFile::Collect(prefs), engine::Application::version(), now);
    // The history is touched only after the file is written, so a failed export leaves the last
    // successful one on record.
    if (!engine::AtomicFile::Write(file, text, error)) return false;
    History history = ReadHistory(prefs);
    history.lastExport = SaveFile::UtcText(now);
    history.lastExportFile = file.string();
    prefs.SetString(kHistoryKey, engine::json::ToJson(history));
    prefs.Save();
    return true;
}

fs::path SaveTransfer::ExportFile(const fs::path& dataFolder, std::string& error) {
    const fs::path folder = dataFolder / kExportsFolder;
    // An empty path is the sign of failure here, with the reason in `error`.
    if (!MakeFolder(folder, error)) return {};
    const std::tm date = Local(engine::WallClock::Now());
    // tm_year counts from 1900 and tm_mon from 0: 124, 0 and 5 give catnook-save-2024-01-05.json.
    // A second export on the same day gets the same name and so replaces the first.
    return folder / fmt::format("catnook-save-{:04}-{:02}-{:02}.json", date.tm_year + 1900, date.tm_mon + 1,
                                date.tm_mday);
}

std::optional<SaveFile::Contents> SaveTransfer::Read(const fs::path& file, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = fmt::format("{} is no file", file.string());
        return std::nullopt;
    }
    // Checked before reading, so a huge file is never read into memory.
    const auto size = fs::file_size(file, ec);
    // `ec` is tested first because the size means nothing after an error. A file of exactly
    // kMaxBytes is still accepted.
    if (ec || size > SaveFile::kMaxBytes) {
        error = ec ? fmt::format("cannot read {}: {}", file.string(), ec.message())
                   : fmt::format("the file is larger than {} bytes, so it is no save", SaveFile::kMaxBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has the fail bit set without end of file, and is refused
    // here.
    if (!in && !in.eof()) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    return SaveFile::Read(text.str(), error);
}

SaveMerge::Result SaveTransfer::Preview(const engine::Prefs& prefs, const SaveFile::Contents& contents) {
    // These are the same inputs Import merges, so the preview holds for as long as the store does
    // not change in between.
    return SaveMerge::Merge(SaveFile::Collect(prefs), contents.records);
}

std::optional<SaveTransfer::Imported> SaveTransfer::Import(engine::Prefs& prefs,
                                                           const SaveFile::Contents& contents,
                                                           const fs::path& source, const fs::path& dataFolder,
                                                           std::string& error) {
    const auto now = engine::WallClock::Now();
    const fs::path folder = dataFolder / kBackupsFolder;
    if (!MakeFolder(folder, error)) return std::nullopt;
    const std::tm local = Local(now);
    Imported imported;
    const std::string stamp =
        fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour, local.tm_min, local.tm_sec);
    imported.backup = folder / fmt::format("catnook-save-{}.json", stamp);
    // A second import in the same second keeps the first one's backup.
    std::error_code ec;
    // The first name has no number and the next ones count from 2: after
    // catnook-save-20240105-093007.json comes catnook-save-20240105-093007-2.json.
    for (int n = 2; fs::exists(imported.backup, ec); ++n)
        imported.backup = folder / fmt::format("catnook-save-{}-{}.json", stamp, n);
    // Collected once, so the backup and the merge work from the same snapshot of the store.
    const std::vector<engine::PrefEntry> device = SaveFile::Collect(prefs);
    if (!engine::AtomicFile::Write(imported.backup,
                                   SaveFile::Write(device, engine::Application::version(), now), error)) {
        error = "no backup of the current save could be made, so nothing was imported: " + error;
        return std::nullopt;
    }
    imported.merge = SaveMerge::Merge(device, contents.records);

    // Read before it is changed, so the fields about the last export are carried over.
    History history = ReadHistory(prefs);
    history.lastImport = SaveFile::UtcText(now);
    history.lastImportFile = source.string();
    history.lastImportLevel = imported.merge.levelAfter;
    {
        // The records, the deleted level keys and the history share this batch. The inner braces
        // end it before Save() is called below.
        Batch batch(prefs);
        for (const auto& entry : imported.merge.writes) Store(prefs, entry);
        if (imported.merge.progressionMoved)
            for (const std::string_view key : SaveRegistry::LevelRecords()) prefs.DeleteKey(key);
        prefs.SetString(kHistoryKey, engine::json::ToJson(history));
    }
    prefs.Save();
    return imported;
}

std::optional<fs::path> SaveTransfer::NewestImport(const fs::path& dataFolder) {
    std::error_code ec;
    std::optional<fs::path> newest;
    fs::file_time_type newestTime{};
    // The error_code forms do not throw: a missing imports folder just ends the loop with nothing
    // found. An entry whose time cannot be read is skipped, and the next increment resets `ec`
    // before the condition tests it.
    for (fs::directory_iterator it(dataFolder / kImportsFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto time = it->last_write_time(ec);
        if (ec) continue;
        // Equal times go to the later name, so the choice does not hang on the listing's order.
        if (!newest || time > newestTime || (time == newestTime && it->path() > *newest)) {
            newest = it->path();
            newestTime = time;
        }
    }
    return newest;
}

}  // namespace catnook
