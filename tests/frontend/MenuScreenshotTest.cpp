// Screenshots of the menu, its reward screens and the collection on the two phone sizes: the
// panels lie where their layouts put them, in the screens' colours, and the animals are drawn as
// portraits or silhouettes. Pixel samples, not golden images.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/GameContent.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/CollectionAnimalView.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// Counts the pixels of a rectangle near a colour.
int Count(const Picture& shot, const engine::Rect& rect, Rgb colour) {
    int n = 0;
    for (float y = rect.y; y < rect.y + rect.height; y += 2)
        for (float x = rect.x; x < rect.x + rect.width; x += 2)
            if (Near(ColourAt(shot, {x, y}), colour, 24)) ++n;
    return n;
}

const Rgb kCoral = Bytes(kit::Theme::Current().palette().coral);
const Rgb kCream = Bytes(kit::Theme::Current().palette().cream);
const Rgb kGold = Bytes(kit::Theme::Current().palette().gold);
// The hare's coat and a locked card's silhouette over the card.
constexpr Rgb kHareCoat{200, 152, 106};
constexpr Rgb kSilhouette{155, 130, 115};
constexpr Rgb kPlaceholder{255, 0, 255};

// The built-in campaign with two animals of the game's collection, drawn from their portraits.
GameHarness::Options MenuWithTwoAnimals() {
    GameContent content = GameContent::BuiltIn();
    content.collection = std::make_shared<AllCollectablesData>();
    for (const char* id : {"meadow-hare", "harbour-otter"}) {
        auto animal = std::make_shared<CollectableData>();
        animal->uniqueID = id;
        animal->icon = std::string("animals/") + id;
        animal->name = id;
        content.collection->data.push_back(animal);
    }
    content.campaign->allSetting.front()->collectableReward = content.collection->data.front();
    return {.content = std::move(content),
            .prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"},
                      {CollectablesManager::kSaveKey, R"({"ownedCollectables":["meadow-hare"]})"}}};
}

class MenuScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        ASSERT_TRUE(game_.RunUntilScene(SceneNames::Menu, 5));
        game_.RunSeconds(1);
        canvas_ = game_.InScene<MenuSceneCanvas>();
        ASSERT_NE(canvas_, nullptr);
    }

    GameHarness game_{MenuWithTwoAnimals()};
    MenuSceneCanvas* canvas_ = nullptr;
};

TEST_P(MenuScreenshot, PlayButtonIsCoralUnderTheCreamSettingPanel) {
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    ASSERT_EQ(shot.width, GetParam().x);
    const engine::Rect screen{0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)};
    const engine::Rect button =
        engine::UIRaycast::ScreenRect(canvas_->PlayLevelUI()->playLevelButton->gameObject());
    const engine::Rect panel = engine::UIRaycast::ScreenRect(*canvas_->SettingProggressionUI()->content);
    EXPECT_TRUE(screen.Contains({button.x, button.y}) &&
                screen.Contains({button.x + button.width, button.y}));
    EXPECT_GT(panel.y, button.y + button.height);  // the panel is above the button, not over it
    EXPECT_LE(panel.y + panel.height, screen.height);
    // Away from its label the button is coral; the panel's open space is cream.
    EXPECT_TRUE(Near(ColourAt(shot, {button.x + button.width * 0.08f, button.center().y}), kCoral, 16));
    EXPECT_TRUE(
        Near(ColourAt(shot, {panel.x + panel.width * 0.5f, panel.y + panel.height * 0.06f}), kCream, 16));
    if (TextRenderer::FindFont(false)) {
        EXPECT_GT(Count(shot, button, {255, 255, 255}), 50) << "the Play label";
    }
}

// The hint reward screen dims the menu and puts its coral claim button on a cream card.
TEST_P(MenuScreenshot, HintRewardScreenDimsTheMenu) {
    auto* reward = canvas_->HintRewardUI();
    reward->Show(2);
    game_.RunSeconds(1);
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    const engine::Rect claim = engine::UIRaycast::ScreenRect(reward->claimButton->gameObject());
    EXPECT_TRUE(Near(ColourAt(shot, {claim.x + claim.width * 0.08f, claim.center().y}), kCoral, 16));
    // A corner of the cream background (about 700 in sum) under the dim.
    const Rgb dim = ColourAt(shot, {4, 4});
    EXPECT_LT(dim.r + dim.g + dim.b, 350);
}

// The new animal's screen shows its portrait, not the missing-art placeholder.
TEST_P(MenuScreenshot, AnimalRewardScreenShowsThePortrait) {
    auto* reward = canvas_->CollectableRewardUI();
    reward->Show(game_.Project<CollectablesManager>()->AllCollectables().front());
    game_.RunSeconds(1);
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    const engine::Rect icon = engine::UIRaycast::ScreenRect(reward->rewardIcon->gameObject());
    const int area = static_cast<int>(icon.width * icon.height / 4);
    EXPECT_GT(Count(shot, icon, kHareCoat), area / 20);
    EXPECT_EQ(Count(shot, icon, kPlaceholder), 0);
}

// The owned hare's card: portrait over a gold name ribbon. A locked card: a flat silhouette,
// no ribbon, none of the animal's colours.
TEST_P(MenuScreenshot, CollectionShowsOwnedPortraitsAndLockedSilhouettes) {
    auto* collection = canvas_->CollectionUI();
    ASSERT_TRUE(collection->openButton->Click());
    game_.RunSeconds(1);
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    auto* hare = collection->createdCollectionViewMap.at("meadow-hare");
    auto* otter = collection->createdCollectionViewMap.at("harbour-otter");
    const engine::Rect hareIcon = engine::UIRaycast::ScreenRect(hare->animalIcon->gameObject());
    const engine::Rect otterIcon = engine::UIRaycast::ScreenRect(otter->animalIcon->gameObject());
    const int area = static_cast<int>(hareIcon.width * hareIcon.height / 4);
    EXPECT_GT(Count(shot, hareIcon, kHareCoat), area / 20);
    EXPECT_GT(Count(shot, engine::UIRaycast::ScreenRect(*hare->animalNameBG), kGold), 20);
    EXPECT_GT(Count(shot, otterIcon, kSilhouette), area / 10);
    EXPECT_EQ(Count(shot, otterIcon, {154, 102, 68}), 0);  // the otter's fur
    EXPECT_EQ(Count(shot, engine::UIRaycast::ScreenRect(otter->gameObject()), kGold), 0);
    // The cards sit in three columns inside the screen.
    const engine::Rect hareCard = engine::UIRaycast::ScreenRect(hare->gameObject());
    EXPECT_NEAR(hareCard.width, shot.width / 3.4f, shot.width * 0.05f);
    EXPECT_GE(hareCard.x, 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, MenuScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace catnook::frontend::test
