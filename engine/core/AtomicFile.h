#pragma once
// Files replaced whole: the text goes to a temporary beside the file, which is then renamed over
// it, so a reader (or a crash) sees the old file or the new one, never half of one.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // On failure returns false with the reason; `file` is left as it was.
    static bool Write(const std::filesystem::path& file, std::string_view text, std::string& error);
};

}  // namespace engine
