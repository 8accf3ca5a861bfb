#pragma once
// `catnook save export|import|show FILE`: carries a save between data folders. Export writes the
// player's records into a transfer file; import checks a file whole, backs the save up and
// merges the file in without losing progress; show prints what a file holds and what an import
// would change, changing nothing.

#include <filesystem>
#include <iosfwd>

#include "app/SaveRequest.h"
#include "engine/prefs/Prefs.h"

namespace catnook::app {

class SaveCommand {
public:
    static constexpr int kFailure = 1;

    // Opens the store in `dataFolder` and runs the request; returns the exit code.
    static int Run(const SaveRequest& request, const std::filesystem::path& dataFolder, std::ostream& out,
                   std::ostream& err);
    // Runs the request against an open store.
    static int Execute(const SaveRequest& request, engine::Prefs& prefs,
                       const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err);
};

}  // namespace catnook::app
