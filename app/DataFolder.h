#pragma once
// The folder that holds everything the game writes: the preferences store (prefs.db) and the
// SDK's files, as it is also the persistent data path of the run.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace catnook::app {

class DataFolder {
public:
    static constexpr const char* kPrefsFileName = "prefs.db";

    // Looks up an environment variable; nothing when it is unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // $XDG_DATA_HOME/catnook, else $HOME/.local/share/catnook; nothing when neither is usable.
    static std::optional<std::filesystem::path> Default(const Environment& environment);
    static std::optional<std::filesystem::path> Default();

    // Creates the folder (and its parents) when missing and returns it as an absolute path; on
    // failure returns nothing and says why in `error`.
    static std::optional<std::filesystem::path> Prepare(const std::filesystem::path& folder,
                                                        std::string& error);

    // The requested folder, or the default one, prepared.
    static std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& requested,
                                                        std::string& error);
};

}  // namespace catnook::app
