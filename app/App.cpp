/*
 * Takes one invocation from argv to an exit code: parse the options, refuse what cannot work, then
 * hand over to the content check, the prefs or save tool, or the game. The order of the steps
 * matters. Paths and the script are checked first, the window opens next, and the data folder is
 * resolved only after that, so a run refused earlier leaves it alone. Exceptions thrown on the way
 * end as kFailure.
 */
#include "app/App.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameRunner.h"
#include "app/PrefsCommand.h"
#include "app/SaveCommand.h"
#include "app/Script.h"
#include "app/ValidateContentCommand.h"
#include "engine/core/Log.h"
#include "frontend/sdl/SdlWindowBackend.h"
#include "game/Scenes/ContentFolder.h"

namespace catnook::app {

namespace {
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    // Turns away folders as well as missing paths; the error_code overload reports trouble as
    // false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Streaming rdbuf() leaves the flags of `in` alone, so this catches a file that would not
    // open. An empty file sets the fail bit on `text` only and comes back as an empty string, not
    // as nullopt.
    if (!in && !in.eof()) return std::nullopt;
    return text.str();
}
}  // namespace

int App::Main(int argc, char** argv) {
    return Main(argc, argv, std::cout, std::cerr);
}

int App::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    try {
        CommandLine::Result parsed = CommandLine::Parse(argc, argv, out, err);
        // Without options, parsing has already finished the job: help was printed and exitCode is
        // 0, or a usage message went to err and it is 2.
        if (!parsed.options) return parsed.exitCode;
        // Refers into the outer `parsed`, which lives to the end of the try block. The script
        // block below has its own `parsed`, which hides the name but leaves this reference valid.
        const AppOptions& options = *parsed.options;

        const std::filesystem::path contentFolder =
            options.contentDir ? *options.contentDir : std::filesystem::path(CATNOOK_CONTENT_DIR);
        std::error_code ec;
        // The tools need only the data folder, so a missing content folder does not stop them and
        // no window opens for them.
        const bool tool = options.prefs || options.save;
        if (!tool && !std::filesystem::is_directory(contentFolder, ec)) {
            err << "catnook: --content-dir: the folder " << contentFolder.string() << " does not exist\n";
            return kUsageError;
        }
        if (options.validateContent)
            return ValidateContentCommand::Run(contentFolder, out, options.findabilityReport.value_or(""));

        // Everything that can be refused is refused before the data folder is touched.
        auto folderMissing = [&](const std::optional<std::filesystem::path>& file, const char* option) {
            if (!file) return false;
            const std::filesystem::path parent = file->has_parent_path() ? file->parent_path() : ".";
            if (std::filesystem::is_directory(parent, ec)) return false;
            err << "catnook: " << option << ": the folder " << parent.string() << " does not exist\n";
            return true;
        };
        if (folderMissing(options.report, "--report") || folderMissing(options.screenshot, "--screenshot") ||
            (options.bot && folderMissing(options.bot->report, "--bot-report")))
            return kUsageError;

        std::vector<Script::Command> script;
        if (options.script) {
            const auto text = ReadText(*options.script);
            if (!text) {
                err << "catnook: --script: cannot read " << options.script->string() << "\n";
                return kUsageError;
            }
            auto parsed = Script::Parse(*text);
            // Prints every error the parser collected before giving up, so a script with several
            // bad lines can be mended in one go.
            for (const auto& line : parsed.errors)
                err << "catnook: " << options.script->string() << ": " << line << "\n";
            if (!parsed.commands) return kUsageError;
            script = std::move(*parsed.commands);
        }

        // Null means a headless run further down. Declared out here so that the window outlives
        // RunWindow.
        std::unique_ptr<frontend::SdlWindowBackend> window;
        if (!tool && !options.headless) {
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
        if (options.save) return SaveCommand::Run(*options.save, *dataFolder, out, err);
        // Content problems are reported and played around: what is broken falls back to safe defaults.
        auto content = ContentFolder::Load(contentFolder);
        for (const auto& problem : content.problems)
            err << "catnook: content: " << engine::Log::Value(problem, engine::Log::kMaxLine) << "\n";
        // The values are matched by position, so their order must follow the fields of
        // GameRunner::Settings. `content.content` and `script` are moved from here and must not be
        // read afterwards.
        GameRunner::Settings settings{*dataFolder,
                                      options.seconds,
                                      options.report,
                                      contentFolder,
                                      std::move(content.content),
                                      std::move(script),
                                      options.screenWidth,
                                      options.screenHeight,
                                      options.screenshot,
                                      options.adSettings,
                                      options.wallClock,
                                      options.attributionSettings,
                                      options.safeInsets,
                                      options.showSafeArea,
                                      options.bot,
                                      options.seed,
                                      options.replay};
        const int code =
            window ? GameRunner::RunWindow(settings, *window, err) : GameRunner::RunHeadless(settings, err);
        engine::Log::FlushRepeats();
        return code;
    } catch (const std::exception& e) {
        err << "catnook: " << e.what() << "\n";
        return kFailure;
    } catch (...) {
        err << "catnook: unexpected failure\n";
        return kFailure;
    }
}

}  // namespace catnook::app
