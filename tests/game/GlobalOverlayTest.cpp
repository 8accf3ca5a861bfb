// The overlay above every scene: the dimming mask with its lit elements, and the tutorial finger
// that follows a cat through the camera or a button on the screen.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "game/UI/Global/MaskUI.h"
#include "game/UI/Global/TutorialUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

class GlobalOverlay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.RunUntilLevelStarted()); }

    MaskUI& Mask() { return *game_.Persistent<MaskUI>().at(0); }
    TutorialUI& Pointers() { return *game_.Persistent<TutorialUI>().at(0); }
    float DimAlpha() { return Mask().content->GetComponent<engine::CanvasGroup>()->alpha; }

    // Where the finger's tip is on screen, in pixels.
    glm::vec2 FingerTip() {
        auto& finger = *Pointers().clickContent;
        return finger.rectTransform()->anchoredPosition * engine::UIRaycast::ScaleOf(finger);
    }

    GameHarness game_{fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}})};
};

TEST_F(GlobalOverlay, MaskingAgainWhileTheDimmingShowsDoesNotRestartIt) {
    Mask().Mask();
    game_.RunSeconds(0.1);
    const float partway = DimAlpha();
    ASSERT_GT(partway, 0.0f);
    ASSERT_LT(partway, 1.0f);
    Mask().Mask();
    game_.Step();
    EXPECT_GE(DimAlpha(), partway);
    game_.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(DimAlpha(), 1.0f);

    // A mask asked for while the last one fades out stays up.
    Mask().Unmask();
    game_.RunSeconds(0.05);
    Mask().Mask();
    game_.RunSeconds(0.5);
    EXPECT_TRUE(Mask().content->activeSelf());
    EXPECT_FLOAT_EQ(DimAlpha(), 1.0f);
}

// A lit element draws above the dimming while the mask is up and in its own order afterwards:
// a canvas masking added goes, an element's own canvas gets its sorting back.
TEST_F(GlobalOverlay, UnmaskingPutsLitElementsBackInTheirOwnOrder) {
    const int lit = Mask().unmaskSortingOrder;
    auto* plain = game_.InScene<GameplayLevelCanvas>()->LifeUI()->content;
    auto* ownCanvas = game_.InScene<GameplayLevelCanvas>()->HintUI()->content;
    auto& own = ownCanvas->AddComponent<engine::Canvas>();
    own.sortingOrder = 3;
    ASSERT_EQ(plain->GetComponent<engine::Canvas>(), nullptr);

    Mask().Mask(std::vector<engine::GameObject*>{plain, ownCanvas});
    auto* added = plain->GetComponent<engine::Canvas>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->overrideSorting);
    EXPECT_EQ(added->sortingOrder, lit);
    EXPECT_TRUE(own.overrideSorting);
    EXPECT_EQ(own.sortingOrder, lit);

    Mask().Unmask();
    game_.Step();
    EXPECT_EQ(plain->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(ownCanvas->GetComponent<engine::Canvas>(), &own);
    EXPECT_FALSE(own.overrideSorting);
    EXPECT_EQ(own.sortingOrder, 3);
    EXPECT_TRUE(Mask().unmaskedObjects.empty());
}

TEST_F(GlobalOverlay, TheFingerFollowsACatAsTheCameraMovesAndASecondFingerRestartsIt) {
    auto& camera = *game_.InScene<GameplayLevelCameraController>();
    FindPoint& cat = *game_.InScene<FindManager>()->allFindPoints.at(1);
    Pointers().ShowClickFinger(&cat.transform(), {0, 0, 0}, {-1, 1, 0}, {1, 1, 1});
    game_.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Pointers().clickContent->transform().localScale.x, 1.0f);
    EXPECT_NEAR(glm::distance(FingerTip(), game_.ScreenPointOf(cat)), 0, 1);

    const glm::vec2 before = game_.ScreenPointOf(cat);
    camera.LookAt({4, 4, 0}, 0.3f, {});
    game_.RunSeconds(0.5);
    ASSERT_GT(glm::distance(game_.ScreenPointOf(cat), before), 50);
    EXPECT_NEAR(glm::distance(FingerTip(), game_.ScreenPointOf(cat)), 0, 1);

    // The second finger pops in again at the button and follows it, not the cat.
    auto* button = game_.InScene<GameplayLevelCanvas>()->HintUI()->UseHintButtonTransform();
    Pointers().ShowClickFinger(button, {0, 0, 0}, {0, -1, 0}, {1, 1, 1});
    EXPECT_FLOAT_EQ(Pointers().clickContent->transform().localScale.x, 0.0f);
    game_.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Pointers().clickContent->transform().localScale.x, 1.0f);
    const glm::vec2 onButton = engine::UIRaycast::ScreenRect(button->gameObject()).center();
    EXPECT_NEAR(glm::distance(FingerTip(), onButton), 0, 1);
    camera.LookAt({-4, -4, 0}, 0.3f, {});
    game_.RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(FingerTip(), onButton), 0, 1);

    Pointers().HideClickFinger();
    game_.RunSeconds(0.3);
    EXPECT_FALSE(Pointers().clickContent->activeSelf());
    EXPECT_FALSE(Pointers().IsFollowing());

    // A finger at a fixed place stays there: nothing of the earlier targets still moves it.
    Pointers().ShowClickFinger(glm::vec3{300, 400, 0}, {0, 1, 0}, {1, 1, 1});
    camera.LookAt({4, 4, 0}, 0.3f, {});
    game_.RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(FingerTip(), glm::vec2{300, 400}), 0, 1);
}

}  // namespace
}  // namespace catnook
