/*
 * Carries out one preferences request and turns its outcome into an exit code. Run opens the
 * store, turns away changes to one that is read-only and hands everything else to Execute, which
 * needs only the engine::Prefs interface. Results go to `out` and complaints to `err`, so printed
 * values can be piped without messages mixed in. Set and Delete learn whether they worked from an
 * ErrorWatch, not from what the store calls return.
 */
#include "app/PrefsCommand.h"

#include <fmt/format.h>

#include <ostream>
#include <type_traits>

#include "app/DataFolder.h"
#include "app/ErrorWatch.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace catnook::app {

// Visits whichever alternative the value holds. Text passes through unquoted and unescaped;
// numbers go through fmt, so the int 7 prints as 7 and the float 0.1f as 0.1.
std::string PrefsCommand::Format(const engine::PrefValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        value);
}

std::unique_ptr<engine::SqlitePrefs> PrefsCommand::OpenStore(const std::filesystem::path& dataFolder,
                                                             std::ostream& err) {
    const std::filesystem::path file = dataFolder / DataFolder::kPrefsFileName;
    std::unique_ptr<engine::SqlitePrefs> prefs = engine::SqlitePrefs::Open(file);
    // No in-memory stand-in here: edits that vanish on exit would mislead whoever made them.
    if (!prefs) err << "catnook: cannot open the preferences store " << file.string() << "\n";
    return prefs;
}

int PrefsCommand::Run(const PrefsRequest& request, const std::filesystem::path& dataFolder, std::ostream& out,
                      std::ostream& err) {
    std::unique_ptr<engine::SqlitePrefs> prefs = OpenStore(dataFolder, err);
    if (!prefs) return kFailure;
    const std::filesystem::path& file = prefs->File();
    // List and Get still run on a read-only store; only the two actions that change it are
    // stopped.
    const bool writes = request.action == PrefsAction::Set || request.action == PrefsAction::Delete;
    if (writes && prefs->ReadOnly()) {
        // The store would keep the change in memory only, and it would be gone when the tool exits.
        err << "catnook: the preferences store " << file.string() << " cannot be written ("
            << prefs->ReadOnlyReason() << "); nothing was changed\n";
        return kFailure;
    }
    return Execute(request, *prefs, out, err);
}

int PrefsCommand::Execute(const PrefsRequest& request, engine::Prefs& prefs, std::ostream& out,
                          std::ostream& err) {
    // Prints the complaint and yields the exit code, so a case can simply return missing(). The
    // code equals kFailure, so only the message tells an absent key from other failures.
    auto missing = [&] {
        err << "catnook: no key " << request.key << "\n";
        return kMissingKey;
    };
    // Scans the entries for the key instead of calling a typed getter, so Get needs no knowledge
    // of whether the value is a number or text.
    auto entry = [&]() -> std::optional<engine::PrefEntry> {
        for (engine::PrefEntry& e : prefs.Entries())
            if (e.key == request.key) return std::move(e);
        return std::nullopt;
    };

    switch (request.action) {
        case PrefsAction::List:
            for (const engine::PrefEntry& e : prefs.Entries())
                out << e.key << '\t' << Format(e.value) << '\n';
            return 0;

        case PrefsAction::Get: {
            const std::optional<engine::PrefEntry> found = entry();
            if (!found) return missing();
            out << Format(found->value) << '\n';
            return 0;
        }

        case PrefsAction::Set: {
            // Must exist before the first store call, since its verdict after Save is the only
            // sign of failure used here.
            ErrorWatch watch;
            // The request must hold an int or a string: with any other alternative, std::get below
            // throws std::bad_variant_access.
            if (const int* number = std::get_if<int>(&request.value))
                prefs.SetInt(request.key, *number);
            else
                prefs.SetString(request.key, std::get<std::string>(request.value));
            prefs.Save();
            if (watch.failed()) {
                err << "catnook: " << request.key << " was not saved\n";
                return kFailure;
            }
            return 0;
        }

        case PrefsAction::Delete: {
            // Checked first so that deleting an absent key is reported as missing and nothing is
            // saved.
            if (!prefs.HasKey(request.key)) return missing();
            ErrorWatch watch;
            prefs.DeleteKey(request.key);
            prefs.Save();
            if (watch.failed()) {
                err << "catnook: " << request.key << " was not deleted\n";
                return kFailure;
            }
            return 0;
        }
    }
    // Reached only when the action is none of the four enumerators, since each case above returns.
    return kFailure;
}

}  // namespace catnook::app
