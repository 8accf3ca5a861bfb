#pragma once
// The checks `--validate-content` makes beyond the content folder's own reading: the publisher
// files, read by the readers the game and its stand-ins use, and every UI sprite name the content
// gives (a name must draw a drawing inside the art folder).

#include <filesystem>
#include <string>
#include <vector>

namespace catnook {
struct GameContent;
}

namespace catnook::app {

class ContentFileChecks {
public:
    static constexpr const char* kPublisherFolder = "publisher";

    // "publisher/<file>: what is wrong" for publisher.json (required), mediation.json and
    // attribution.json (optional).
    static std::vector<std::string> PublisherProblems(const std::filesystem::path& contentFolder);
    // "<file>: <field>: what is wrong" for each setting's menu icon and each collectable's icon.
    static std::vector<std::string> SpriteProblems(const std::filesystem::path& contentFolder,
                                                   const GameContent& content);
};

}  // namespace catnook::app
