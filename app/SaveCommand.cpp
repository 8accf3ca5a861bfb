/*
 * Runs one save transfer request against the preferences store. Run opens the store the same way
 * the preferences tool does and refuses an import when it is read-only; Execute does the work.
 * Export finishes on its own path, while Show and Import both first read and check the transfer
 * file, then part ways: one previews the merge, the other performs it.
 */
#include "app/SaveCommand.h"

#include <ostream>

#include "app/ErrorWatch.h"
#include "app/PrefsCommand.h"
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"

namespace catnook::app {

int SaveCommand::Run(const SaveRequest& request, const std::filesystem::path& dataFolder, std::ostream& out,
                     std::ostream& err) {
    std::unique_ptr<engine::SqlitePrefs> prefs = PrefsCommand::OpenStore(dataFolder, err);
    if (!prefs) return kFailure;
    // Export and Show may go on with a read-only store, because neither needs to change it.
    if (request.action == SaveAction::Import && prefs->ReadOnly()) {
        err << "catnook: the preferences store " << prefs->File().string() << " cannot be written ("
            << prefs->ReadOnlyReason() << "); nothing was imported\n";
        return kFailure;
    }
    return Execute(request, *prefs, dataFolder, out, err);
}

int SaveCommand::Execute(const SaveRequest& request, engine::Prefs& prefs,
                         const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err) {
    std::string error;
    if (request.action == SaveAction::Export) {
        if (!SaveTransfer::Export(prefs, request.file, error)) {
            err << "catnook: " << error << "\n";
            return kFailure;
        }
        out << "exported to " << request.file.string() << "\n";
        return 0;
    }

    // An empty result means the file was refused. This comes before any call that could alter the
    // store, which is why the message can promise that nothing changed.
    const auto contents = SaveTransfer::Read(request.file, error);
    if (!contents) {
        err << "catnook: " << request.file.string() << " was refused: " << error << "; nothing was changed\n";
        return kFailure;
    }
    if (request.action == SaveAction::Show) {
        out << "format " << contents->formatVersion << ", game " << contents->gameVersion << ", exported "
            << contents->exportedAt << "\n";
        // Records print as key, tab, value, the same layout the preferences list uses.
        for (const auto& entry : contents->records)
            out << entry.key << '\t' << PrefsCommand::Format(entry.value) << '\n';
        for (const auto& key : contents->ignored) out << key << "\t(not a player record here; ignored)\n";
        // Works out the merge against the current save without applying it, so the lines below say
        // "would".
        const SaveMerge::Result merge = SaveTransfer::Preview(prefs, *contents);
        out << "an import would go from level " << merge.levelBefore << " to level " << merge.levelAfter
            << "\n";
        if (merge.changes.empty()) out << "an import would change nothing\n";
        for (const auto& change : merge.changes) out << "would change " << change << '\n';
        return 0;
    }

    // Created before the import because there are two ways to fail: Import returns nothing and
    // fills `error`, or it returns a result although the store logged a failure, which only the
    // watch reveals.
    ErrorWatch watch;
    const auto imported = SaveTransfer::Import(prefs, *contents, request.file, dataFolder, error);
    // Has to precede the watch check, whose message reads the backup path out of the result.
    if (!imported) {
        err << "catnook: " << error << "\n";
        return kFailure;
    }
    if (watch.failed()) {
        // The merge is one transaction: a store that could not commit it still holds the old save.
        err << "catnook: the import could not be saved; the save is as it was (a copy is in "
            << imported->backup.string() << ")\n";
        return kFailure;
    }
    // Success is announced only once both checks have passed.
    out << "backed up the save to " << imported->backup.string() << "\n";
    for (const auto& change : imported->merge.changes) out << "changed " << change << '\n';
    out << "Progress imported: Level " << imported->merge.levelAfter << "\n";
    return 0;
}

}  // namespace catnook::app
