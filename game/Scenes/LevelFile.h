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

    // The folder next to levels/ that holds the SVG art, one folder per setting.
    static constexpr const char* kArtFolder = "art";

    // `fileName` names the file in the problems. A loaded layout looks its art up in the art
    // folder beside the file's folder.
    static Result Parse(std::string_view text, const std::string& fileName);
    static Result Load(const std::filesystem::path& file, const std::string& fileName);

    // "<setting>/<name>", each part letters, digits, '-' and '_'.
    static bool ValidArtId(std::string_view id);
    static std::filesystem::path ArtFile(const std::filesystem::path& artFolder, std::string_view id);
    // One problem per art item whose SVG file is missing. The level still plays: its painter
    // draws a placeholder there.
    static std::vector<std::string> MissingArt(const LevelLayout& level, const std::string& fileName);

    // The layer and shape names a prop may use, back to front for the layers.
    static const std::vector<std::string>& Layers();
    static const std::vector<std::string>& Kinds();
    // The depth planes an art item may belong to.
    static const std::vector<std::string>& Planes();
    static const std::vector<std::string>& Poses();
    // The kinds of idle life, as content/art/idle names their frames.
    static const std::vector<std::string>& IdleKinds();
    static const std::vector<std::string>& Coats();
};

}  // namespace catnook
