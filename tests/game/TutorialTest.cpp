// The first-level and camera tutorials, played through the screen as a new player would: taps on
// the cats the finger points at, a pinch (the wheel here), the hint button under the fade.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRaycast.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/GameContent.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/Global/TutorialUI.h"
#include "tests/game/DurableStore.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

constexpr const char* kDone = R"({"isCompleted":true})";

// Three cats in the opening view: two to find with the finger, one for the player's own hint.
std::vector<FindPointLayout> ThreeCats() {
    return {{{0, 0}, 1}, {{5, 5}, 1}, {{-5, 7}, 1}};
}

// A fresh install of a campaign whose first level holds three cats.
GameHarness::Options FreshInstall() {
    auto options = fixtures::Level(ThreeCats());
    options.skipTutorial = false;
    return options;
}

FirstInTutorial& First(GameHarness& game) {
    return *game.Persistent<FirstInTutorial>().at(0);
}

TutorialUI& Pointers(GameHarness& game) {
    return *game.Persistent<TutorialUI>().at(0);
}

// The project scope is built on the first frame.
bool RunUntilStep(GameHarness& game, int step, double maxSeconds = 10) {
    return game.RunUntil(
        [&] { return !game.Persistent<FirstInTutorial>().empty() && First(game).CurrentStep() == step; },
        maxSeconds);
}

bool Found(GameHarness& game, const FindPoint& point) {
    const auto& all = game.InScene<FindManager>()->allFindPoints;
    const auto at = std::find(all.begin(), all.end(), &point) - all.begin();
    return game.InScene<FindManager>()->IsCompleted(static_cast<int>(at));
}

FindPoint* Outlined(GameHarness& game) {
    for (auto* point : game.InScene<FindManager>()->allFindPoints)
        if (point->IsOutlined() && !Found(game, *point)) return point;
    return nullptr;
}

FindPoint* NotOutlined(GameHarness& game) {
    for (auto* point : game.InScene<FindManager>()->allFindPoints)
        if (!point->IsOutlined() && !Found(game, *point)) return point;
    return nullptr;
}

int HintStock(GameHarness& game) {
    return game.Project<HintGlobalData>()->currentHintCount();
}

void TapHintButton(GameHarness& game) {
    auto* button = game.InScene<GameplayLevelCanvas>()->HintUI()->hintButton;
    game.Tap(engine::UIRaycast::ScreenRect(button->gameObject()).center());
}

// Every cat left, tapped on screen; true once the win has led back to the menu.
bool WinTheLevel(GameHarness& game) {
    auto* find = game.InScene<FindManager>();
    if (!find) return false;
    for (auto* point : find->allFindPoints)
        if (!Found(game, *point)) game.Tap(game.ScreenPointOf(*point));
    return game.RunUntilScene(SceneNames::Menu, 5);
}

// The guided steps with the taps they ask for, as briefly as a player could: the two finds
// with the pinch between them, then the hint button.
void PlayTheFinds(GameHarness& game) {
    ASSERT_TRUE(RunUntilStep(game, 7));
    game.Tap(game.ScreenPointOf(*Outlined(game)));
    ASSERT_TRUE(RunUntilStep(game, 11));
    game.Scroll(1);
    ASSERT_TRUE(RunUntilStep(game, 15));
    game.Tap(game.ScreenPointOf(*Outlined(game)));
}

void PlayTheTutorial(GameHarness& game) {
    PlayTheFinds(game);
    ASSERT_TRUE(RunUntilStep(game, 19));
    TapHintButton(game);
    ASSERT_TRUE(RunUntilStep(game, 0));
}

// The records a launch leaves in the store, as the next launch finds them.
std::vector<std::pair<std::string, std::string>> StoredRecords(GameHarness& game) {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& entry : game.prefs().Entries())
        if (const auto* text = std::get_if<std::string>(&entry.value)) records.emplace_back(entry.key, *text);
    return records;
}

TEST(FirstLevelTutorial, AFreshInstallIsGuidedThroughItsFirstLevel) {
    GameHarness game(FreshInstall());
    ASSERT_TRUE(RunUntilStep(game, 1));
    const int stock = HintStock(game);
    auto hidden = [&](auto* widget) { return !widget->activeInHierarchy(); };

    ASSERT_TRUE(RunUntilStep(game, 6));
    auto& canvas = *game.InScene<GameplayLevelCanvas>();
    auto& find = *game.InScene<FindManager>();
    auto& camera = *game.InScene<GameplayLevelCameraController>();
    EXPECT_EQ(game.ActiveSceneName(), SceneNames::FirstLevel);
    EXPECT_EQ(HintStock(game), stock) << "the tutorial's own hint is spent at once";
    EXPECT_TRUE(hidden(canvas.HintUI()->content));
    EXPECT_TRUE(hidden(canvas.GameplaySettingsUI()->buttonContent));
    ASSERT_NE(Outlined(game), nullptr);

    ASSERT_TRUE(RunUntilStep(game, 7));
    EXPECT_TRUE(Pointers(game).clickContent->activeSelf());
    EXPECT_TRUE(Pointers(game).IsFollowing());
    EXPECT_FALSE(camera.isCanControll);
    // A miss and a tap on a cat that is not outlined: nothing lost, nothing found.
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    game.Tap(game.ScreenPointOf(*NotOutlined(game)));
    game.RunSeconds(0.5);
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 5);
    EXPECT_EQ(find.FindedCount(), 0);
    EXPECT_EQ(First(game).CurrentStep(), 7);
    game.Tap(game.ScreenPointOf(*Outlined(game)));
    EXPECT_EQ(find.FindedCount(), 1);

    ASSERT_TRUE(RunUntilStep(game, 11));
    EXPECT_TRUE(Pointers(game).zoomContent->activeSelf());
    EXPECT_FALSE(Pointers(game).clickContent->activeSelf());
    EXPECT_TRUE(camera.isCanControll);
    EXPECT_FALSE(camera.isCanMove);
    game.RunSeconds(2);
    EXPECT_EQ(First(game).CurrentStep(), 11) << "the pinch step waits for the player";
    game.Scroll(1);

    ASSERT_TRUE(RunUntilStep(game, 14));
    EXPECT_FALSE(Pointers(game).zoomContent->activeSelf());
    EXPECT_EQ(HintStock(game), stock);
    EXPECT_TRUE(hidden(canvas.HintUI()->content));
    EXPECT_TRUE(hidden(canvas.GameplaySettingsUI()->buttonContent));
    ASSERT_TRUE(RunUntilStep(game, 15));
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 5);
    game.Tap(game.ScreenPointOf(*Outlined(game)));
    EXPECT_EQ(find.FindedCount(), 2);

    ASSERT_TRUE(RunUntilStep(game, 19));
    EXPECT_TRUE(Pointers(game).fadeContent->activeSelf());
    EXPECT_TRUE(Pointers(game).fadeContent->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    EXPECT_TRUE(Pointers(game).clickContent->activeSelf());
    // The finger's tip rests on the top edge of the hint button, pointing down at it.
    const engine::Rect button = engine::UIRaycast::ScreenRect(canvas.HintUI()->hintButton->gameObject());
    auto& finger = *Pointers(game).clickContent;
    const glm::vec2 tip = finger.rectTransform()->anchoredPosition * engine::UIRaycast::ScaleOf(finger);
    EXPECT_NEAR(tip.x, button.center().x, 1);
    EXPECT_NEAR(tip.y, button.y + button.height, 1);
    EXPECT_FALSE(hidden(canvas.HintUI()->content));
    EXPECT_TRUE(hidden(canvas.GameplaySettingsUI()->buttonContent));
    EXPECT_EQ(HintStock(game), stock);
    // The fade takes taps on the level, but the hint button is lit above it.
    TapHintButton(game);
    EXPECT_EQ(HintStock(game), stock - 1) << "the last hint is the player's own";
    EXPECT_EQ(game.prefs().GetString(FirstInTutorial::kSaveKey), "");

    ASSERT_TRUE(RunUntilStep(game, 0));
    EXPECT_TRUE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
    EXPECT_EQ(game.prefs().GetString(FirstInTutorial::kSaveKey), kDone);
    EXPECT_EQ(canvas.HintUI()->content->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_TRUE(find.isCanControll);
    EXPECT_TRUE(find.isCanMissClick);
    EXPECT_TRUE(camera.isCanMove);
    game.RunSeconds(0.5);
    EXPECT_FALSE(Pointers(game).fadeContent->activeSelf());
    EXPECT_FALSE(hidden(canvas.GameplaySettingsUI()->buttonContent));
    // The level plays on normally: a miss costs a life again.
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 4);
}

// A launch that ends mid-tutorial: the next start guides the level again from its beginning,
// with the level's own records cleared and every other record kept.
// A one-setting campaign of `count` levels (Level01, Level02, ...) of three cats each.
GameHarness::Options CampaignOf(int count) {
    GameContent content = GameContent::BuiltIn();
    auto& levels = content.campaign->allSetting.front()->levels;
    levels.resize(1);
    for (int i = 2; i <= count; ++i) {
        auto level = std::make_shared<LevelData>();
        level->levelScene = SceneData{fmt::format("Level{:02}", i)};
        levels.push_back(level);
        LevelLayout layout;
        layout.id = level->levelScene.sceneName;
        layout.points = ThreeCats();
        content.levels.push_back(layout);
    }
    auto options = FreshInstall();
    options.content = content;
    return options;
}

TEST(FirstLevelTutorial, AnInterruptedRunStartsOverWithOnlyTheLevelRecordsCleared) {
    auto options = FreshInstall();
    std::vector<std::pair<std::string, std::string>> left;
    int stock = 0;
    {
        GameHarness game(options);
        ASSERT_TRUE(RunUntilStep(game, 7));
        game.Tap(game.ScreenPointOf(*Outlined(game)));
        ASSERT_TRUE(RunUntilStep(game, 8));
        stock = HintStock(game);
        left = StoredRecords(game);
    }
    ASSERT_TRUE(
        std::any_of(left.begin(), left.end(), [](auto& r) { return r.first == FindManager::saveKey; }));
    left.emplace_back(LevelLifeManager::kSaveKey, R"({"currentLevelLifeCount":2})");
    options.prefs = left;

    GameHarness game(options);
    ASSERT_TRUE(RunUntilStep(game, 7));
    EXPECT_EQ(game.InScene<FindManager>()->FindedCount(), 0);
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 5);
    EXPECT_EQ(HintStock(game), stock);
    for (const auto& [key, text] : left) {
        if (key == FindManager::saveKey || key == LevelLifeManager::kSaveKey) continue;
        EXPECT_TRUE(game.prefs().HasKey(key)) << key << " was cleared";
    }
    PlayTheTutorial(game);
    ASSERT_TRUE(WinTheLevel(game));
    EXPECT_EQ(game.Project<ProggressionManager>()->CurrentSumLevelIndex(), 1);
}

// A level with too few cats to guide through is won before the last step: the win still
// completes the tutorial, so the next start does not replay the level.
TEST(FirstLevelTutorial, WinningItsLevelEarlyCompletesIt) {
    auto options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}});
    options.skipTutorial = false;
    GameHarness game(options);
    PlayTheFinds(game);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    EXPECT_EQ(First(game).CurrentStep(), 0);
    EXPECT_TRUE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
    EXPECT_FALSE(Pointers(game).clickContent->activeSelf());
    EXPECT_EQ(game.Project<ProggressionManager>()->CurrentSumLevelIndex(), 1);
}

// A reload of the tutorial's level in the middle of the steps: they let go of the level it
// replaced, the new one plays as usual, and its win still completes the tutorial.
TEST(FirstLevelTutorial, AReloadOfItsLevelLetsTheStepsGoAndTheWinStillCompletesIt) {
    GameHarness game(FreshInstall());
    ASSERT_TRUE(RunUntilStep(game, 7));
    game.Project<LocalSceneManager>()->ReloadScene();
    ASSERT_TRUE(RunUntilStep(game, 0));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    game.RunSeconds(0.5);
    EXPECT_FALSE(Pointers(game).clickContent->activeSelf());
    EXPECT_FALSE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
    ASSERT_TRUE(WinTheLevel(game));
    EXPECT_TRUE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
    EXPECT_EQ(game.Project<ProggressionManager>()->CurrentSumLevelIndex(), 1);
}

// Fifteen launches with a win each: the first is the guided Level01, each later one opens the
// menu and plays the next level, and the progression record counts exactly what was played.
TEST(FirstLevelTutorial, FifteenLaunchesPlayEachLevelOnceInOrder) {
    constexpr int kLaunches = 15;
    auto options = CampaignOf(kLaunches + 1);

    std::vector<std::string> played;
    for (int launch = 0; launch < kLaunches; ++launch) {
        GameHarness game(options);
        if (launch == 0) {
            ASSERT_TRUE(RunUntilStep(game, 1));
            PlayTheTutorial(game);
        } else {
            ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 10)) << "launch " << launch;
            auto current = game.Project<ProggressionManager>()->CurrentLevel();
            game.Project<LocalSceneManager>()->LoadScene(current->levelScene, engine::LoadSceneMode::Single);
            ASSERT_TRUE(game.RunUntilLevelStarted());
        }
        played.push_back(game.ActiveSceneName());
        ASSERT_TRUE(WinTheLevel(game)) << "launch " << launch;
        options.prefs = StoredRecords(game);
    }

    std::vector<std::string> expected;
    for (int i = 1; i <= kLaunches; ++i) expected.push_back(fmt::format("Level{:02}", i));
    EXPECT_EQ(played, expected);
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 10));
    EXPECT_EQ(game.prefs().GetString(ProggressionManager::kSaveKey),
              fmt::format(R"({{"currentSettingIndex":0,"currentLevelIndex":{0},"currentSumLevelIndex":{0}}})",
                          kLaunches));
}

// The camera tutorial after the first one: a player who pans within 5 s never sees the pan
// gesture; one who does not is shown it until they pan. Either way it ends saved as complete.
TEST(CameraTutorial, ShowsThePanGestureOnlyToAPlayerWhoDoesNotPan) {
    struct Case {
        const char* name;
        double panAfter;
        bool gestureSeen;
    } cases[] = {{"pans at once", 2, false}, {"pans after the gesture", 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = fixtures::Level(ThreeCats());
        options.prefs.emplace_back(MoveCameraTutorial::kSaveKey, "");
        GameHarness game(options);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        auto& tutorial = *game.Persistent<MoveCameraTutorial>().at(0);
        tutorial.StartTutorial();
        bool seen = false;
        auto& gesture = *Pointers(game).moveContent;
        game.RunUntil([&] { return (seen = seen || gesture.activeSelf()), false; }, c.panAfter);
        const glm::vec2 from = game.ScreenPointOf(fixtures::EmptySpot());
        game.Press(from);
        game.MoveTo(from + glm::vec2{120, 0});
        game.MoveTo(from + glm::vec2{240, 0});
        game.Release(from + glm::vec2{240, 0});
        game.RunUntil([&] { return (seen = seen || gesture.activeSelf()), false; }, 6);
        EXPECT_EQ(seen, c.gestureSeen);
        EXPECT_FALSE(gesture.activeSelf());
        EXPECT_TRUE(tutorial.IsCompleted());
        EXPECT_EQ(game.prefs().GetString(MoveCameraTutorial::kSaveKey), kDone);
    }
}

TEST(FirstLevelTutorial, ARestartAfterCompletionOpensTheMenu) {
    auto options = FreshInstall();
    {
        GameHarness game(options);
        PlayTheTutorial(game);
        options.prefs = StoredRecords(game);
    }
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 10)) << "the launch went to " << game.ActiveSceneName();
    EXPECT_EQ(First(game).CurrentStep(), 0);
}

// A player well into the campaign whose tutorial record cannot be read, or says not done, has
// been through the tutorial: the launch opens the menu, the level in progress keeps its cats and
// lives, and the record is stored as done.
TEST(FirstLevelTutorial, AnOddRecordNeverReplaysItOverAPlayersProgress) {
    const char* kPlace = R"({"currentSettingIndex":0,"currentLevelIndex":10,"currentSumLevelIndex":10})";
    const char* kFound = R"({"completedPoints":[0,2]})";
    const char* kLives = R"({"currentLevelLifeCount":3})";
    for (const char* record : {"", "not json", "{}", "[true]", R"({"isCompleted":1})",
                               R"({"isCompleted":false})", R"({"isCompleted":"yes"})"}) {
        SCOPED_TRACE(record);
        auto options = CampaignOf(12);
        options.prefs.push_back({ProggressionManager::kSaveKey, kPlace});
        options.prefs.push_back({FindManager::saveKey, kFound});
        options.prefs.push_back({LevelLifeManager::kSaveKey, kLives});
        if (*record) options.prefs.push_back({FirstInTutorial::kSaveKey, record});
        GameHarness game(options);
        ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 10))
            << "the launch went to " << game.ActiveSceneName();
        EXPECT_EQ(First(game).CurrentStep(), 0);
        EXPECT_EQ(game.prefs().GetString(FirstInTutorial::kSaveKey), kDone);
        EXPECT_EQ(game.prefs().GetString(ProggressionManager::kSaveKey), kPlace);
        EXPECT_EQ(game.prefs().GetString(FindManager::saveKey), kFound);
        EXPECT_EQ(game.prefs().GetString(LevelLifeManager::kSaveKey), kLives);
    }
}

// The tutorial's level is the campaign's first; won while the player's place is further on, it
// leaves that place as it was instead of booking the win as the level there.
TEST(FirstLevelTutorial, ItsLevelWonOutOfTurnNeverMovesProgression) {
    const char* kPlace = R"({"currentSettingIndex":0,"currentLevelIndex":3,"currentSumLevelIndex":3})";
    auto options = CampaignOf(6);
    options.prefs.push_back({ProggressionManager::kSaveKey, kPlace});
    options.prefs.push_back({FirstInTutorial::kSaveKey, kDone});
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 10));
    game.Project<TutorialManager>()->StartFirstInTutorial();
    ASSERT_TRUE(RunUntilStep(game, 7));
    EXPECT_EQ(game.ActiveSceneName(), "Level01");
    PlayTheTutorial(game);
    ASSERT_TRUE(WinTheLevel(game));
    EXPECT_EQ(game.prefs().GetString(ProggressionManager::kSaveKey), kPlace);
}

// The tutorial grants a hint and spends it at once, twice: the stock ends where it began, and
// no moment between the two writes is stored on its own.
TEST(FirstLevelTutorial, ItsHintsAreGrantedAndSpentInOneWrite) {
    GameHarness game(FreshInstall());
    ASSERT_TRUE(RunUntilStep(game, 4));
    const int stock = HintStock(game);
    testing::DurableStore store(game.prefs());
    engine::PlayerPrefs::SetBackend(&store);
    PlayTheFinds(game);
    const bool reached = RunUntilStep(game, 18);
    engine::PlayerPrefs::SetBackend(&game.prefs());
    ASSERT_TRUE(reached);
    EXPECT_EQ(HintStock(game), stock);
    ASSERT_FALSE(store.states().empty());
    for (const auto& state : store.states()) {
        const auto record = nlohmann::json::parse(testing::DurableStore::In(state, HintGlobalData::kSaveKey));
        EXPECT_EQ(record.at("currentHintCount"), stock);
    }
}

}  // namespace
}  // namespace catnook
