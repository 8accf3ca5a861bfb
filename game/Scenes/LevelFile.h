#pragma once
// A level file (content/levels/*.json) read into a LevelLayout. Every problem is reported as
// "file: field: what is wrong"; the layout is given only when there are none.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scenes/LevelLayout.h"

namespace catnook {

class LevelFile {
public:
    struct Result {
        std::optional<LevelLayout> layout;
        std::vector<std::string> problems;
    };

    // `fileName` names the file in the problems.
    static Result Parse(std::string_view text, const std::string& fileName);
    static Result Load(const std::filesystem::path& file, const std::string& fileName);

    // The layer and shape names a prop may use, back to front for the layers.
    static const std::vector<std::string>& Layers();
    static const std::vector<std::string>& Kinds();
    static const std::vector<std::string>& Poses();
    static const std::vector<std::string>& Coats();
};

}  // namespace catnook
