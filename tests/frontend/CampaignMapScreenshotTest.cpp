// The campaign map on the two phone sizes: opened from the menu's button, a card per setting,
// on the current one, its tiles coloured won, current or locked, a paw on a no-miss win and the
// lock line on a setting not yet reached. Pixel samples, not golden images.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/Screenshot.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/GameContent.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/LevelsSystem/Data/SettingData.h"
#include "game/UI/MainMenuScene/CampaignMapUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;
using State = CampaignMapUI::TileState;

const kit::Palette& Colours() {
    return kit::Theme::Current().palette();
}
const Rgb kTeal = Bytes(Colours().teal);
const Rgb kCoral = Bytes(Colours().coral);
// A locked tile's grey, faded to half as a button that takes no taps is, over the cream card.
const Rgb kLocked = Bytes((Colours().locked + Colours().cream) / 2.0f);
const Rgb kPaw = Bytes(Colours().cocoa);

int Count(const Picture& shot, const engine::Rect& rect, Rgb colour) {
    int n = 0;
    for (float y = rect.y; y < rect.y + rect.height; y += 2)
        for (float x = rect.x; x < rect.x + rect.width; x += 2)
            if (Near(ColourAt(shot, {x, y}), colour, 24)) ++n;
    return n;
}

// Three settings of six levels, the player at the second level of the second setting, with the
// first level won without a miss.
GameHarness::Options ThreeSettings() {
    GameContent content = GameContent::BuiltIn();
    auto level = content.campaign->allSetting.front()->levels.front();
    auto reward = content.campaign->allSetting.front()->collectableReward;
    content.campaign->allSetting.clear();
    for (const char* name : {"meadow", "harbour", "oldtown"}) {
        auto setting = std::make_shared<SettingData>();
        setting->settingMainMenuIcon = name;
        setting->settingMainMenuName = std::string(1, static_cast<char>(name[0] - 32)) + (name + 1);
        setting->collectableReward = reward;
        for (int i = 0; i < 6; ++i) setting->levels.push_back(level);
        content.campaign->allSetting.push_back(setting);
    }
    return {
        .content = std::move(content),
        .prefs = {
            {"FirstInTutorialSaves", R"({"isCompleted":true})"},
            {"ProggressionSaves",
             R"({"currentSettingIndex":1,"currentLevelIndex":1,"currentSumLevelIndex":7})"},
            {LevelBestManager::kSaveKey,
             R"({"levels":[{"levelId":"Level01","bestTime":125,"fewestMisses":0,"wonWithoutMiss":true}]})"}}};
}

class CampaignMapScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        ASSERT_TRUE(game_.RunUntilScene(SceneNames::Menu, 5));
        game_.RunSeconds(1);
        auto* canvas = game_.InScene<MenuSceneCanvas>();
        ASSERT_NE(canvas, nullptr);
        map_ = canvas->CampaignMapUI();
        ASSERT_NE(map_, nullptr);
    }

    GameHarness game_{ThreeSettings()};
    CampaignMapUI* map_ = nullptr;
};

TEST_P(CampaignMapScreenshot, OpensOnTheCurrentSettingWithEverySettingsTiles) {
    ASSERT_TRUE(map_->openButton->Click());
    game_.RunSeconds(1);
    ASSERT_TRUE(map_->IsOpen());
    ASSERT_EQ(map_->tiles.size(), 3u);
    EXPECT_EQ(map_->OpenedSetting(), 1);
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    const engine::Rect screen{0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)};
    auto rect = [](engine::Button* tile) { return engine::UIRaycast::ScreenRect(tile->gameObject()); };

    // The current setting's card is in view, near the top of the list.
    const engine::Rect won = rect(map_->tiles[1][0]);
    const engine::Rect current = rect(map_->tiles[1][1]);
    const engine::Rect locked = rect(map_->tiles[1][2]);
    for (const auto& r : {won, current, locked}) EXPECT_TRUE(screen.Contains(r.center()));
    EXPECT_GT(current.y, screen.height * 0.4f) << "in the upper part of the screen (y grows upwards)";
    const int area = static_cast<int>(won.width * won.height / 4);
    EXPECT_GT(Count(shot, won, kTeal), area / 3);
    EXPECT_GT(Count(shot, current, kCoral), area / 3);
    EXPECT_GT(Count(shot, locked, kLocked), area / 3);
    EXPECT_GT(Count(shot, won, kPaw), 10) << "won without a miss";
    EXPECT_EQ(map_->tiles[1][2]->gameObject().Find("paw"), nullptr);
    EXPECT_FALSE(map_->tiles[1][2]->interactable);

    // A setting not reached: its name and what unlocks it.
    auto* later = map_->tiles[2][0]->gameObject().parent();
    ASSERT_NE(later, nullptr);
    const auto* unlock = later->Find("unlockText");
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->GetComponent<engine::Label>()->text, "Unlocks after Harbour");
    EXPECT_EQ(later->Find("name")->GetComponent<engine::Label>()->text, "Oldtown");
    const auto* best = map_->tiles[0][3]->gameObject().Find("bestTime");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->GetComponent<engine::Label>()->text, "2:05");
}

// A won tile offers its two replays; the others offer nothing.
TEST_P(CampaignMapScreenshot, AWonTileOffersPlayAgainAndNewSpots) {
    ASSERT_TRUE(map_->openButton->Click());
    game_.RunSeconds(1);
    ASSERT_TRUE(map_->tiles[1][2]->gameObject().activeInHierarchy());
    map_->OfferReplay(1, 2);
    game_.RunSeconds(0.5);
    EXPECT_FALSE(map_->choiceContent->activeSelf());
    ASSERT_TRUE(map_->tiles[0][4]->Click());
    game_.RunSeconds(0.5);
    EXPECT_TRUE(map_->choiceContent->activeSelf());
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    const engine::Rect newSpots = engine::UIRaycast::ScreenRect(map_->newSpotsButton->gameObject());
    EXPECT_TRUE(Near(ColourAt(shot, {newSpots.x + newSpots.width * 0.05f, newSpots.center().y}), kTeal, 20));
}

TEST(CampaignMap, TilesFollowTheCampaignsPlace) {
    const ProggressionManager::SaveData place{1, 2, 8};
    const struct {
        ProggressionManager::SaveData place;
        int setting, level;
        State state;
    } cases[] = {
        {place, 0, 5, State::Won},
        {place, 1, 1, State::Won},
        {place, 1, 2, State::Current},
        {place, 1, 3, State::Locked},
        {place, 2, 0, State::Locked},
        // Wrapped round the campaign: everything has been won but the level in play.
        {{3, 0, 20}, 0, 0, State::Current},
        {{3, 0, 20}, 2, 3, State::Won},
        {{3, 0, 20}, 1, 0, State::Won},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CampaignMapUI::StateOf(c.place, 3, c.setting, c.level), c.state)
            << c.place.currentSettingIndex << " " << c.setting << ":" << c.level;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, CampaignMapScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace catnook::frontend::test
