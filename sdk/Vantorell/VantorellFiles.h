#pragma once
// File access for the SDK's own files in the data folder. Writes replace a file whole through a
// temporary beside it, so a crash mid-write never leaves half a file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantorell {

class VantorellFiles {
public:
    // The whole file, or nothing with the reason in `error`.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
    // False with the reason in `error`.
    static bool Write(const std::filesystem::path& file, std::string_view text, std::string& error);
    // Renames an unreadable file out of the way (a suffix with the Unix time); the new name, or
    // nothing when it could not be moved.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);
};

}  // namespace vantorell
