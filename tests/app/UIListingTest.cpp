// What scripts and the run report see of the UI: the buttons a player could press, topmost
// first, the texts on screen, and buttons found by paths where names repeat.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/UIListing.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "tests/game/level/LevelFixture.h"
#include "tests/game/progression/CampaignFixture.h"

namespace catnook::app::test {
namespace {

using ::testing::ElementsAre;

class AppUIListingTest : public ::testing::Test {
protected:
    AppUIListingTest() : game_(fixtures::Level({{{-4, 6}, 1.5f}, {{5, -7}, 1.5f}})) {}
    void SetUp() override { ASSERT_TRUE(game_.RunUntilLevelStarted()); }

    std::optional<std::string> Play(const std::string& text, double seconds) {
        const double start = engine::Time::timeAsDouble();
        auto parsed = Script::Parse(text);
        EXPECT_TRUE(parsed.commands);
        for (auto& command : *parsed.commands) command.at += start;
        ScriptRunner runner(*parsed.commands);
        while (engine::Time::timeAsDouble() < start + seconds) {
            runner.BeforeFrame(game_.engine());
            game_.Step();
        }
        return runner.error();
    }

    // A screen object under the level canvas with an openButton inside its content, at a height
    // of the canvas (0..1) of its own.
    engine::Button& OpenButton(const char* screen, float height, int& clicks) {
        auto& canvas = game_.InScene<GameplayLevelCanvas>()->gameObject();
        auto& screenObject = engine::GameObject::CreateUI(screen, &canvas);
        screenObject.rectTransform()->Stretch();
        auto& content = engine::GameObject::CreateUI("content", &screenObject);
        content.rectTransform()->Stretch();
        auto& object = engine::GameObject::CreateUI("openButton", &content);
        auto* rect = object.rectTransform();
        rect->anchorMin = rect->anchorMax = {0.5f, height};
        rect->sizeDelta = {200, 200};
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        subscriptions_.push_back(button.onClick.Subscribe([&clicks] { ++clicks; }));
        return button;
    }

    testing::GameHarness game_;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(AppUIListingTest, FailScreenListsItsButtonsTopmostFirstAndItsTexts) {
    std::string script;
    for (int i = 0; i < 5; ++i) script += fmt::format("at {} tapworld 7 10\n", i * 0.5);
    EXPECT_FALSE(Play(script, 4));
    // Try again is drawn after revive; the heads-up buttons lie under the fail screen's dim, which
    // takes every tap there, so they are not listed.
    EXPECT_THAT(UIListing::Buttons(game_.engine()), ElementsAre("tryAgainButton", "watchRVButton"));
    const auto texts = UIListing::Texts(game_.engine());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Revive"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Try Again"), texts.end());
    // The goal counter's colour tags are not part of its text.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0/2"), texts.end());
}

TEST_F(AppUIListingTest, RepeatedNamesArePressedAndListedByPath) {
    // The level's own heads-up buttons are put away, so only the two screens' buttons are named.
    game_.InScene<GameplayLevelCanvas>()->HideImmediatelyAllUI();
    int collection = 0, settings = 0;
    OpenButton("collectionUI", 0.3f, collection);
    OpenButton("settingsUI", 0.6f, settings);
    game_.Step();

    EXPECT_THAT(UIListing::Buttons(game_.engine()),
                ElementsAre("settingsUI/content/openButton", "collectionUI/content/openButton"));

    EXPECT_EQ(Play("at 0 press openButton\n", 0.2),
              "line 1: press: \"openButton\" names 2 buttons; use a path: collectionUI/content/openButton, "
              "settingsUI/content/openButton");
    EXPECT_FALSE(Play("at 0 press collectionUI/openButton\n", 0.2));
    EXPECT_FALSE(Play("at 0 press settingsUI/content/openButton\n", 0.2));
    EXPECT_EQ(collection, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_TRUE(Play("at 0 press menuUI/openButton\n", 0.2));
}

// The menu's collection of three animals, the first owned: every button on screen has a listed
// name or path that picks it alone, so a script presses the owned card and opens its description.
TEST(AppUIListingMenuTest, EveryListedButtonIsPickedAloneAndTheOwnedCardIsPressed) {
    auto options =
        fixtures::WithContent(fixtures::Campaign({2, 2, 2}),
                              {{"FirstInTutorialSaves", R"({"isCompleted":true})"},
                               {CollectablesManager::kSaveKey, R"({"ownedCollectables":["animal-0"]})"}});
    options.startSdk = true;
    testing::GameHarness game(std::move(options));
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    game.RunSeconds(1);
    auto& collection = *game.InScene<CollectionUI>();
    ASSERT_TRUE(collection.openButton->Click());
    game.RunSeconds(1);

    const auto listed = UIListing::Buttons(game.engine());
    std::string card;
    for (const auto& name : listed) {
        int reached = 0;
        for (auto* button : UIListing::Matching(game.engine(), name))
            reached += UIListing::ReachableByTap(*button);
        EXPECT_EQ(reached, 1) << name;
        if (name.find("animal-0") != std::string::npos) card = name;
    }
    EXPECT_EQ(std::count_if(
                  listed.begin(), listed.end(),
                  [](const std::string& n) { return n.find("CollectionAnimalView") != std::string::npos; }),
              3);
    ASSERT_FALSE(card.empty()) << ::testing::PrintToString(listed);

    auto parsed = Script::Parse("at 0 press " + card + "\n");
    ASSERT_TRUE(parsed.commands);
    for (auto& command : *parsed.commands) command.at += engine::Time::timeAsDouble();
    ScriptRunner runner(*parsed.commands);
    for (int i = 0; i < 30; ++i) {
        runner.BeforeFrame(game.engine());
        game.Step();
    }
    EXPECT_FALSE(runner.error()) << *runner.error();
    EXPECT_TRUE(collection.descriptionContent->activeInHierarchy());
}

}  // namespace
}  // namespace catnook::app::test
