// A screen's panel popping in, drawn part-way: smaller than its rectangle and half see-through.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/Screenshot.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "tests/engine/core/EngineFixture.h"

namespace catnook::frontend::test {
namespace {

using Features::SimpleAnimation::SimpleAnimationExtensions;

struct Rgb {
    int r, g, b;
};

Rgb At(const Picture& p, int x, int yFromTop) {
    const std::uint32_t v = p.At(x, yFromTop);
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

class PanelPopTest : public engine::testing::EngineTest {
protected:
    PanelPopTest() {
        SimpleAnimationExtensions::ResetStatics();
        engine::Screen::SetSize(1080, 1920);
        engine.registry().Register("ui", [](engine::Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
    }
    ~PanelPopTest() override {
        engine::Screen::Reset();
        SimpleAnimationExtensions::ResetStatics();
    }
};

// A white screen and a red 400-pixel panel in its middle, popped in for 3 frames (0.05 s): the
// fade is at 0.44 and the scale at about 0.96.
TEST_F(PanelPopTest, APanelMidPopIsScaledDownAndHalfTransparent) {
    auto& canvas = engine::GameObject::CreateUI("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& backdrop = engine::GameObject::CreateUI("backdrop", &canvas);
    backdrop.rectTransform()->Stretch();
    backdrop.AddComponent<engine::Image>().color = {1, 1, 1, 1};
    auto& panel = engine::GameObject::CreateUI("panel", &canvas);
    panel.rectTransform()->sizeDelta = {400, 400};
    panel.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    ShowHidePanel::Pop(panel);
    panel.SetActive(false);

    SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
    Step(3);
    const Picture mid = Screenshot::Render(engine.scenes());
    const Rgb centre = At(mid, 540, 960);
    EXPECT_GT(centre.r, 240);
    EXPECT_GT(centre.g, 110);  // white shows through the red
    EXPECT_LT(centre.g, 180);
    const Rgb nearEdge = At(mid, 540 - 195, 960);  // inside the full panel, outside the scaled one
    EXPECT_GT(nearEdge.g, 240);

    Step(30);
    const Picture shown = Screenshot::Render(engine.scenes());
    EXPECT_LT(At(shown, 540, 960).g, 20);
    EXPECT_LT(At(shown, 540 - 195, 960).g, 20);
}

}  // namespace
}  // namespace catnook::frontend::test
