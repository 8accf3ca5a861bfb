/*
 * Settles where saves go: a requested folder, or else one derived from the environment, passes
 * through the same preparation, which makes it absolute and creates it. Failure comes back as an
 * empty result with the reason in the error string.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace catnook::app {

namespace fs = std::filesystem;

std::optional<fs::path> DataFolder::Default(const Environment& environment) {
    // Relative values are to be ignored, as the XDG base directory rules say.
    auto absolute = [&](const char* name) -> std::optional<fs::path> {
        std::optional<std::string> value = environment(name);
        if (!value || value->empty()) return std::nullopt;
        fs::path path(*value);
        if (!path.is_absolute()) return std::nullopt;
        return path;
    };
    // A relative value counts as unset: XDG_DATA_HOME=data with HOME=/home/u gives
    // /home/u/.local/share/catnook.
    if (auto xdg = absolute("XDG_DATA_HOME")) return *xdg / "catnook";
    if (auto home = absolute("HOME")) return *home / ".local" / "share" / "catnook";
    return std::nullopt;
}

std::optional<fs::path> DataFolder::Default() {
    return Default([](const char* name) -> std::optional<std::string> {
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

std::optional<fs::path> DataFolder::Prepare(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::path resolved = fs::absolute(folder, ec);
    if (ec) {
        error = "cannot use the data folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    // Works on the text alone, so /a/../b becomes /b even before the folder exists.
    resolved = resolved.lexically_normal();
    fs::create_directories(resolved, ec);
    // create_directories reports an existing non-folder as success on some libraries, so check.
    if (ec || !fs::is_directory(resolved)) {
        error = "cannot use the data folder " + resolved.string() + ": " +
                (ec ? ec.message() : std::string("it is not a folder"));
        return std::nullopt;
    }
    return resolved;
}

std::optional<fs::path> DataFolder::Resolve(const std::optional<fs::path>& requested, std::string& error) {
    // A requested folder that cannot be prepared is an error; the default is not tried instead.
    if (requested) return Prepare(*requested, error);
    const std::optional<fs::path> fallback = Default();
    if (!fallback) {
        error = "cannot tell where to keep saves: set XDG_DATA_HOME or HOME, or pass --data-dir";
        return std::nullopt;
    }
    return Prepare(*fallback, error);
}

}  // namespace catnook::app
