#pragma once
// Everything the game is made of that designers author: the campaign, the collection, the hint
// schedule and the level layouts. Loaded from the content folder by the app; tests build their own.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Scenes/LevelLayout.h"
#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"
#include "game/Systems/HintSystem/Data/HintRewardData.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/LevelsSystem/Data/DailyLevelData.h"
#include "game/UI/Motion/ScreenMotion.h"

namespace catnook {

struct GameContent {
    std::shared_ptr<AllSettingData> campaign;
    std::shared_ptr<AllCollectablesData> collection;
    std::shared_ptr<HintRewardData> hints;
    // Hints in stock on the first run.
    int startHintCount = 5;
    // One per campaign level, registered as a scene under its id.
    std::vector<LevelLayout> levels;
    // The daily puzzle's rotation, and a layout for each of its levels, registered as a daily
    // scene under its id.
    std::vector<std::shared_ptr<DailyLevelData>> daily;
    std::vector<LevelLayout> dailyLevels;
    // The screens' motion read from ui/<screen>.json; a screen without one moves as built in.
    std::map<std::string, ScreenMotion, std::less<>> motion;
    // The texts of each language read from lang/<code>.json: code → key → text. English is the
    // wording the screens build; without it every label shows its text as built.
    std::map<std::string, std::map<std::string, std::string>> texts;

    // A small campaign of its own, one setting with one level and one daily level, for runs without a content
    // folder.
    static GameContent BuiltIn();
};

}  // namespace catnook
