#include "app/App.h"

#include <exception>
#include <iostream>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameRunner.h"
#include "app/PrefsCommand.h"

namespace catnook::app {

int App::Main(int argc, char** argv) {
    return Main(argc, argv, std::cout, std::cerr);
}

int App::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    try {
        CommandLine::Result parsed = CommandLine::Parse(argc, argv, out, err);
        if (!parsed.options) return parsed.exitCode;
        const AppOptions& options = *parsed.options;

        // Everything that can be refused is refused before the data folder is touched.
        if (!options.prefs && !options.headless) {
            err << "catnook: the window backend is not built yet; run with --headless\n";
            return kUsageError;
        }
        if (options.report) {
            const std::filesystem::path parent = options.report->has_parent_path()
                                                     ? options.report->parent_path()
                                                     : std::filesystem::path(".");
            std::error_code ec;
            if (!std::filesystem::is_directory(parent, ec)) {
                err << "catnook: --report: the folder " << parent.string() << " does not exist\n";
                return kUsageError;
            }
        }

        std::string error;
        const std::optional<std::filesystem::path> dataFolder = DataFolder::Resolve(options.dataDir, error);
        if (!dataFolder) {
            err << "catnook: " << error << "\n";
            return kFailure;
        }

        if (options.prefs) return PrefsCommand::Run(*options.prefs, *dataFolder, out, err);
        return GameRunner::RunHeadless({*dataFolder, options.seconds, options.report}, err);
    } catch (const std::exception& e) {
        err << "catnook: " << e.what() << "\n";
        return kFailure;
    } catch (...) {
        err << "catnook: unexpected failure\n";
        return kFailure;
    }
}

}  // namespace catnook::app
