#pragma once
// Moving a save between data folders: export into a transfer file, and import from one with a
// backup first and the merge written as one store batch, so a crash at any moment leaves the old
// save or the merged one. The device keeps when it last did either, under "SaveTransferSaves".

#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/Field.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/Systems/SaveLoadSystem/SaveFile.h"
#include "game/Systems/SaveLoadSystem/SaveMerge.h"

namespace catnook {

class SaveTransfer {
public:
    static constexpr const char* kExportsFolder = "exports";
    static constexpr const char* kImportsFolder = "imports";
    static constexpr const char* kBackupsFolder = "backups";
    // The device's own record of its transfers; it never travels.
    static constexpr const char* kHistoryKey = "SaveTransferSaves";

    struct History {
        std::string lastExport;  // UTC time, empty before the first
        std::string lastExportFile;
        std::string lastImport;
        std::string lastImportFile;
        int lastImportLevel = 0;
        CATNOOK_FIELDS(History, lastExport, lastExportFile, lastImport, lastImportFile, lastImportLevel)
    };

    struct Imported {
        SaveMerge::Result merge;
        std::filesystem::path backup;
    };

    // Writes the store's save into `file` (replaced whole) and notes it in the history; false with
    // the reason when the file cannot be written.
    static bool Export(engine::Prefs& prefs, const std::filesystem::path& file, std::string& error);
    // "exports/catnook-save-<local date>.json" in the data folder, the folder made when missing.
    static std::filesystem::path ExportFile(const std::filesystem::path& dataFolder, std::string& error);

    // Reads and checks a transfer file whole; nothing with the reason when it is refused.
    static std::optional<SaveFile::Contents> Read(const std::filesystem::path& file, std::string& error);
    // What an import of the contents into the store would do, changing nothing.
    static SaveMerge::Result Preview(const engine::Prefs& prefs, const SaveFile::Contents& contents);
    // Copies the store's save into backups/, then writes the merge (and the history) as one batch.
    // Nothing changes when the backup cannot be written.
    static std::optional<Imported> Import(engine::Prefs& prefs, const SaveFile::Contents& contents,
                                          const std::filesystem::path& source,
                                          const std::filesystem::path& dataFolder, std::string& error);
    // The most recently changed regular file in imports/ of the data folder.
    static std::optional<std::filesystem::path> NewestImport(const std::filesystem::path& dataFolder);

    static History ReadHistory(const engine::Prefs& prefs);
};

}  // namespace catnook
