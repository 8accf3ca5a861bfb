// The image scrollers and the grid layout on a small canvas, stepped frame by frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/UI/GridLayoutAdvanced.h"
#include "extensions/UI/ImageScroller.h"
#include "extensions/UI/RawImage.h"
#include "extensions/UI/RawImageScroller.h"
#include "tests/engine/core/EngineFixture.h"

namespace extensions {
namespace {

using engine::GameObject;

class UILayoutTest : public engine::testing::EngineTest {
protected:
    UILayoutTest() {
        engine::Screen::SetSize(1080, 1920);
        canvas.AddComponent<engine::Canvas>();
    }
    ~UILayoutTest() override { engine::Screen::Reset(); }

    GameObject& canvas = GameObject::CreateUI("Canvas");
};

TEST_F(UILayoutTest, RawImageScrollerMovesLeftAndUpAtItsSpeed) {
    auto& object = GameObject::CreateUI("Background", &canvas);
    auto& image = object.AddComponent<RawImage>();
    object.AddComponent<RawImageScroller>();
    Step(60);
    // The routine's first step runs in the frame it starts, with that frame's time.
    EXPECT_NEAR(image.uvRect.x, -0.1f, 0.005f);
    EXPECT_NEAR(image.uvRect.y, 0.1f, 0.005f);
    EXPECT_FLOAT_EQ(image.uvRect.width, 1);
    EXPECT_FLOAT_EQ(image.uvRect.height, 1);
}

TEST_F(UILayoutTest, RawImageScrollerRunsOnceAfterReactivationAndHoldsWhenPausedOrStill) {
    auto& object = GameObject::CreateUI("Background", &canvas);
    auto& image = object.AddComponent<RawImage>();
    auto& scroller = object.AddComponent<RawImageScroller>();
    Step();
    object.SetActive(false);
    const float held = image.uvRect.x;
    Step(30);
    EXPECT_FLOAT_EQ(image.uvRect.x, held);
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    const float before = image.uvRect.x;
    Step(60);
    EXPECT_NEAR(image.uvRect.x - before, -0.1f, 0.005f);  // one routine, not two or three

    engine::Time::SetTimeScale(0);
    const float paused = image.uvRect.x;
    Step(30);
    EXPECT_FLOAT_EQ(image.uvRect.x, paused);
    engine::Time::SetTimeScale(1);
    scroller._scrollSpeed = 0;
    Step(30);
    EXPECT_FLOAT_EQ(image.uvRect.x, paused);
}

// The image's texture goes down where the raw image's region goes up; the material is shared, so
// a second image with it moves along, and a reactivated scroller still runs once a frame.
TEST_F(UILayoutTest, ImageScrollerMovesTheSharedMaterialLeftAndDown) {
    auto& object = GameObject::CreateUI("Pattern", &canvas);
    auto& image = object.AddComponent<engine::Image>();
    image.material = std::make_shared<engine::Material>();
    auto& other = GameObject::CreateUI("Other", &canvas).AddComponent<engine::Image>();
    other.material = image.material;
    object.AddComponent<ImageScroller>();
    Step(60);
    const glm::vec2 offset = image.material->GetTextureOffset(engine::Material::kMainTex);
    EXPECT_NEAR(offset.x, -0.1f, 0.005f);
    EXPECT_NEAR(offset.y, -0.1f, 0.005f);
    EXPECT_EQ(other.material->GetTextureOffset("_MainTex"), offset);
    EXPECT_EQ(image.material->GetTextureScale("_MainTex"), glm::vec2(1));

    object.SetActive(false);
    object.SetActive(true);
    Step(60);
    EXPECT_NEAR(image.material->GetTextureOffset("_MainTex").x - offset.x, -0.1f, 0.005f);
}

class GridTest : public UILayoutTest {
protected:
    // A 330-wide parent and a grid container along its top edge.
    GridLayoutAdvanced& MakeGrid(int children) {
        auto& parent = GameObject::CreateUI("Parent", &canvas);
        parent.rectTransform()->sizeDelta = {330, 1000};
        auto& container = GameObject::CreateUI("Grid", &parent);
        auto& rect = *container.rectTransform();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0, 1};
        rect.sizeDelta = {0, 0};
        for (int i = 0; i < children; ++i) items.push_back(&GameObject::CreateUI("Item", &container));
        auto& grid = container.AddComponent<GridLayoutAdvanced>();
        grid.Spacing = 10;
        return grid;
    }
    // The child's lower-left corner relative to the container's upper-left one (pivot 0, 1).
    glm::vec2 Corner(int i) const {
        auto& r = *items[static_cast<std::size_t>(i)]->rectTransform();
        return r.anchoredPosition - r.sizeDelta * r.pivot;
    }
    std::vector<GameObject*> items;
};

TEST_F(GridTest, SevenChildrenInRowsOfThree) {
    auto& grid = MakeGrid(7);
    grid.SetLayoutHorizontal();
    const float cell = 310.0f / 3;
    EXPECT_NEAR(grid.CellSize().x, cell, 1e-3);
    EXPECT_NEAR(grid.CellSize().y, cell, 1e-3);
    EXPECT_EQ(grid.LinesCount(), 3);
    EXPECT_NEAR(grid.gameObject().rectTransform()->sizeDelta.y, 330, 1e-3);
    EXPECT_NEAR(Corner(0).x, 0, 1e-3);
    EXPECT_NEAR(Corner(0).y, -cell, 1e-3);
    EXPECT_NEAR(Corner(4).x, cell + 10, 1e-3);
    EXPECT_NEAR(Corner(4).y, -2 * cell - 10, 1e-3);
    EXPECT_NEAR(Corner(6).y, -330, 1e-3);

    struct Case {
        GridLayoutAdvanced::TextAnchor alignment;
        float lastX;
    } cases[] = {{GridLayoutAdvanced::TextAnchor::UpperLeft, 0},
                 {GridLayoutAdvanced::TextAnchor::MiddleCenter, 113.333f},
                 {GridLayoutAdvanced::TextAnchor::LowerRight, 226.667f}};
    for (auto [alignment, lastX] : cases) {
        grid.childAlignment = alignment;
        grid.SetLayoutVertical();
        EXPECT_NEAR(Corner(6).x, lastX, 1e-2) << static_cast<int>(alignment);
    }
}

// Cells are sized in layout units, so a screen smaller than the reference (the canvas scaled by
// 2/3) lays the grid out the same, and it fills the same share of the screen.
TEST_F(GridTest, AScaledCanvasKeepsTheLayoutInLayoutUnits) {
    engine::Screen::SetSize(720, 1280);
    auto& grid = MakeGrid(7);
    grid.SetLayoutHorizontal();
    EXPECT_NEAR(grid.CellSize().x, 310.0f / 3, 1e-3);
    EXPECT_NEAR(grid.gameObject().rectTransform()->sizeDelta.y, 330, 1e-3);
    const engine::Rect cell = engine::UIRaycast::ScreenRect(*items[0]);
    EXPECT_NEAR(cell.width, 310.0f / 3 * 2 / 3, 1e-2);
}

TEST_F(GridTest, BadSettingsAreCleanedAndInactiveChildrenTakeNoSlot) {
    auto& grid = MakeGrid(3);
    grid.CellsPerLine = 0;
    grid.Spacing = -5;
    grid.CellAspectRatio = 0.05f;
    items[1]->SetActive(false);
    grid.SetLayoutHorizontal();
    EXPECT_EQ(grid.LinesCount(), 2);
    EXPECT_NEAR(grid.CellSize().x, 330, 1e-3);
    EXPECT_NEAR(grid.CellSize().y, 3300, 1e-2);
    EXPECT_NEAR(Corner(2).y, -6600, 1e-1);  // the second line, right under the first
}

TEST_F(GridTest, NoChildrenLeavesPaddingMinusOneGap) {
    auto& grid = MakeGrid(0);
    grid.padding = {5, 5, 20, 30};
    grid.SetLayoutHorizontal();
    EXPECT_EQ(grid.LinesCount(), 0);
    EXPECT_NEAR(grid.gameObject().rectTransform()->sizeDelta.y, 40, 1e-3);
}

TEST_F(GridTest, HorizontalGridFillsTheHeightAndReanchorsOnce) {
    auto& grid = MakeGrid(4);
    auto& rect = *grid.gameObject().rectTransform();
    grid.direction = GridLayoutAdvanced::BasicDirection::Horizontal;
    grid.CellsPerLine = 2;
    grid.Spacing = 0;
    grid.SetLayoutHorizontal();
    EXPECT_EQ(rect.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(rect.anchorMax, glm::vec2(0, 1));
    EXPECT_NEAR(grid.CellSize().y, 500, 1e-3);  // the parent's height in two
    EXPECT_NEAR(rect.sizeDelta.x, 1000, 1e-3);
    rect.anchorMax = {0, 0.5f};  // a later pass leaves a changed anchor alone
    grid.SetLayoutVertical();
    EXPECT_EQ(rect.anchorMax, glm::vec2(0, 0.5f));
    // Lines are columns: the second child sits under the first, the third starts a new column.
    EXPECT_NEAR(Corner(1).x, Corner(0).x, 1e-3);
    EXPECT_LT(Corner(1).y, Corner(0).y);
    EXPECT_GT(Corner(2).x, Corner(0).x);
}

}  // namespace
}  // namespace extensions
