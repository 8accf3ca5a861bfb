// A label animated per character is drawn character by character in each one's look, and the
// looks land on the right characters when the text wraps (the space the wrap drops still counts).

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/Screenshot.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/frontend/PixelSamples.h"

namespace catnook::frontend::test {
namespace {

using Features::SimpleAnimation::TextAddon::TextAnimatorHolder;

class AnimatedLabelDrawTest : public engine::testing::EngineTest {
protected:
    AnimatedLabelDrawTest() {
        engine::Screen::SetSize(1080, 1920);
        engine.registry().Register("ui", [](engine::Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
        auto& canvas = engine::GameObject::CreateUI("canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& o = engine::GameObject::CreateUI("label", &canvas);
        auto* r = o.rectTransform();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = corner_;
        r->sizeDelta = size_;
        label_ = &o.AddComponent<engine::Label>();
        label_->fontSize = 80;
        label_->alignment = engine::HorizontalAlignment::Left;
        label_->verticalAlignment = engine::VerticalAlignment::Top;
        label_->color = {0, 0, 1, 1};
        // Full blocks, so a sample inside a character's cell hits ink.
        label_->text = "\u2588 \u2588\u2588";
        holder_ = &o.AddComponent<TextAnimatorHolder>();
    }
    ~AnimatedLabelDrawTest() override { engine::Screen::Reset(); }

    // Inside the cell of the laid-out character with this index, moved by `shift` layout units.
    glm::vec2 Ink(const engine::TextLayout& layout, std::size_t index, glm::vec2 shift = {0, 0}) const {
        for (const auto& c : layout.characters)
            if (c.index == index)
                return corner_ + c.position + glm::vec2(c.advance / 2, layout.fontSize * 0.3f) + shift;
        ADD_FAILURE() << "no laid-out character " << index;
        return {};
    }

    const glm::vec2 corner_{100, 1200};
    const glm::vec2 size_{130, 400};
    engine::Label* label_ = nullptr;
    TextAnimatorHolder* holder_ = nullptr;
};

TEST_F(AnimatedLabelDrawTest, EachCharacterIsDrawnInTheLookOfItsIndex) {
    const Picture plain = Screenshot::Render(engine.scenes());
    const engine::TextLayout layout = label_->Layout(size_);
    ASSERT_EQ(layout.lineCount, 2u);
    ASSERT_EQ(layout.characters.size(), 3u);  // the space at the wrap is dropped
    const Rgb blue{0, 0, 255};
    const Rgb background = ColourAt(plain, Ink(layout, 0, {400, 0}));
    ASSERT_TRUE(Near(ColourAt(plain, Ink(layout, 2)), blue));

    auto* animator = holder_->Animator();
    ASSERT_NE(animator, nullptr);
    animator->SetCharOffset(0, {300, 0, 0});
    animator->SetCharColor(2, {255, 0, 0, 255});
    animator->SetCharColor(3, {0, 0, 255, 0});
    animator->SetCharRotation(0, {0, 0, 90});  // a turned block still covers its middle
    const Picture shot = Screenshot::Render(engine.scenes());
    EXPECT_TRUE(Near(ColourAt(shot, Ink(layout, 0)), background));
    EXPECT_TRUE(Near(ColourAt(shot, Ink(layout, 0, {300, 0})), blue));
    EXPECT_TRUE(Near(ColourAt(shot, Ink(layout, 2)), {255, 0, 0}));
    EXPECT_TRUE(Near(ColourAt(shot, Ink(layout, 3)), background));

    // Without its animator (the object hidden and shown again) the label is drawn plainly.
    holder_->gameObject().SetActive(false);
    holder_->gameObject().SetActive(true);
    const Picture again = Screenshot::Render(engine.scenes());
    EXPECT_TRUE(Near(ColourAt(again, Ink(layout, 0)), blue));
    EXPECT_TRUE(Near(ColourAt(again, Ink(layout, 3)), blue));
}

}  // namespace
}  // namespace catnook::frontend::test
