#include "app/App.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameRunner.h"
#include "app/PrefsCommand.h"
#include "frontend/sdl/SdlWindowBackend.h"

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
        auto folderMissing = [&](const std::optional<std::filesystem::path>& file, const char* option) {
            if (!file) return false;
            const std::filesystem::path parent = file->has_parent_path() ? file->parent_path() : ".";
            std::error_code ec;
            if (std::filesystem::is_directory(parent, ec)) return false;
            err << "catnook: " << option << ": the folder " << parent.string() << " does not exist\n";
            return true;
        };
        if (folderMissing(options.report, "--report") || folderMissing(options.screenshot, "--screenshot"))
            return kUsageError;

        std::unique_ptr<frontend::SdlWindowBackend> window;
        if (!options.prefs && !options.headless) {
            std::string error;
            window = frontend::SdlWindowBackend::Open(GameRunner::WindowHooks(), error);
            if (!window) {
                err << "catnook: cannot open a window (" << error << "); run with --headless\n";
                return kFailure;
            }
        }

        std::string error;
        const std::optional<std::filesystem::path> dataFolder = DataFolder::Resolve(options.dataDir, error);
        if (!dataFolder) {
            err << "catnook: " << error << "\n";
            return kFailure;
        }

        if (options.prefs) return PrefsCommand::Run(*options.prefs, *dataFolder, out, err);
        const GameRunner::Settings settings{*dataFolder, options.seconds, options.report, options.screenshot};
        return window ? GameRunner::RunWindow(settings, *window, err)
                      : GameRunner::RunHeadless(settings, err);
    } catch (const std::exception& e) {
        err << "catnook: " << e.what() << "\n";
        return kFailure;
    } catch (...) {
        err << "catnook: unexpected failure\n";
        return kFailure;
    }
}

}  // namespace catnook::app
