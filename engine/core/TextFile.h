#pragma once
// Reads a whole file that comes from outside the program (a settings or content file). A path
// that is a folder, has no read permission or fails while being read is unreadable, never an
// exception: the caller logs why and keeps its defaults.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class TextFile {
public:
    enum class Outcome { Read, Missing, Unreadable };

    struct Result {
        Outcome outcome = Outcome::Missing;
        std::string text;    // the file's bytes when read
        std::string reason;  // why it is unreadable ("it is a folder", the system's message)
    };

    static Result Read(const std::filesystem::path& file);
};

}  // namespace engine
