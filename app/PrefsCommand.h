#pragma once
// `catnook prefs ...`: lets players and testers look into and edit a save without running the game.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/PrefsRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefs.h"

namespace catnook::app {

class PrefsCommand {
public:
    static constexpr int kMissingKey = 1;
    static constexpr int kFailure = 1;

    // Opens the store in `dataFolder` and runs the request; returns the exit code.
    static int Run(const PrefsRequest& request, const std::filesystem::path& dataFolder, std::ostream& out,
                   std::ostream& err);

    // The store of the data folder, or null after saying on `err` why it cannot be opened.
    static std::unique_ptr<engine::SqlitePrefs> OpenStore(const std::filesystem::path& dataFolder,
                                                          std::ostream& err);

    // Runs the request against an open store; returns the exit code.
    static int Execute(const PrefsRequest& request, engine::Prefs& prefs, std::ostream& out,
                       std::ostream& err);

    // A value as `list` and `get` print it: integers in decimal, floats in their shortest exact
    // form, texts raw.
    static std::string Format(const engine::PrefValue& value);
};

}  // namespace catnook::app
