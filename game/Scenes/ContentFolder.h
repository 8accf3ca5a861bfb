#pragma once
// Reads the game's content folder: campaign.json, collection.json, hints.json, daily.json (the
// daily puzzle's rotation) and one file per level in levels/ (named after the level's scene,
// "Level01.json"; daily levels are level files of their own, outside the campaign). Every problem is one line
// "file: field: what is wrong". What cannot be used falls back safely: a broken campaign or
// collection gives the built-in campaign, a broken schedule the default one, a broken level
// file leaves its level without a layout (its scene returns to the menu), and a daily entry
// without a usable level of its own is left out of the rotation (none left: the puzzle stays
// closed). ui/<screen>.json, when present, gives a screen its motion (see ScreenMotion); a
// broken one leaves it as built in. lang/<code>.json holds the texts of each language (see
// LanguageFiles).

#include <filesystem>
#include <string>
#include <vector>

#include "game/Scenes/GameContent.h"

namespace catnook {

class ContentFolder {
public:
    static constexpr const char* kCampaignFile = "campaign.json";
    static constexpr const char* kCollectionFile = "collection.json";
    static constexpr const char* kHintsFile = "hints.json";
    static constexpr const char* kDailyFile = "daily.json";
    static constexpr const char* kLevelsFolder = "levels";
    static constexpr const char* kUiFolder = "ui";

    struct Result {
        GameContent content;
        std::vector<std::string> problems;
    };

    static Result Load(const std::filesystem::path& folder);
};

}  // namespace catnook
