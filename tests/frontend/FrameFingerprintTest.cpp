// The digest that lets a window at rest skip its frames: the same scene gives the same digest,
// each change a frame would show gives another (so it is drawn), a scrolling pattern counts only
// once it has moved by a whole pixel, and what the digest cannot follow gives none at all; and
// the renderer that asks it before each frame.

#include "frontend/sdl/FrameFingerprint.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "extensions/UI/RawImage.h"
#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/UIDrawTable.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"
#include "tests/engine/core/EngineFixture.h"

namespace catnook::frontend::test {
namespace {

class FrameFingerprintTest : public engine::testing::EngineTest {
protected:
    FrameFingerprintTest() {
        engine::Screen::SetSize(1080, 1920);
        engine.registry().Register("ui", [](engine::Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
        auto& canvas = engine::GameObject::CreateUI("canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& panel = engine::GameObject::CreateUI("panel", &canvas);
        panel.rectTransform()->sizeDelta = {400, 300};
        image = &panel.AddComponent<engine::Image>();
        image->sprite = "panel";
        auto& text = engine::GameObject::CreateUI("text", &canvas);
        text.rectTransform()->sizeDelta = {400, 100};
        label = &text.AddComponent<engine::Label>();
        label->text = "Level 2";
        auto& back = engine::GameObject::CreateUI("back", &canvas);
        back.rectTransform()->Stretch();
        pattern = &back.AddComponent<extensions::RawImage>();
        pattern->pattern = "paws";
        pattern->uvRect = {0, 0, 4, 4};  // tiles 270 pixels wide
    }
    ~FrameFingerprintTest() override { engine::Screen::Reset(); }

    std::optional<std::uint64_t> Print() { return FrameFingerprint::Of(engine.scenes()); }

    engine::Image* image = nullptr;
    engine::Label* label = nullptr;
    extensions::RawImage* pattern = nullptr;
};

TEST_F(FrameFingerprintTest, EachChangeAFrameShowsChangesTheDigest) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"an image's colour", [this] { image->color.a = 0.5f; }},
        {"an image's sprite", [this] { image->sprite = "button"; }},
        {"an image's fill", [this] { image->SetFillAmount(0.4f); }},
        {"an image switched off", [this] { image->SetEnabled(false); }},
        {"an object moved", [this] { image->gameObject().rectTransform()->anchoredPosition.x += 1; }},
        {"a group faded", [this] { image->gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f; }},
        {"a label's text", [this] { label->text = "Level 3"; }},
        {"a label's size", [this] { label->fontSize += 2; }},
        {"the text scale", [] { engine::Label::SetTextScale(1.5f); }},
        {"a pattern's colour", [this] { pattern->color.r = 0.5f; }},
        {"a pattern moved by two pixels", [this] { pattern->uvRect.x += 2.0f / 270; }},
        {"the pointer moved",
         [] {
             engine::Input::FeedPointer({10, 10});
         }},
        {"the screen resized", [] { engine::Screen::SetSize(720, 1280); }},
        {"an object hidden", [this] { image->gameObject().SetActive(false); }},
    };
    // Each change comes on top of the ones before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        engine::Screen::SetSize(1080, 1920);
        Step();
        const auto before = Print();
        ASSERT_TRUE(before.has_value());
        EXPECT_EQ(Print(), before) << "the same frame twice";
        c.apply();
        Step();
        EXPECT_NE(Print(), before);
    }
}

TEST_F(FrameFingerprintTest, APatternCreepingBelowAPixelKeepsTheDigest) {
    Step();
    const auto before = Print();
    pattern->uvRect.x += 0.2f / 270;
    pattern->uvRect.y += 0.2f / 480;
    Step();
    EXPECT_EQ(Print(), before);
}

// The window's renderer asks before each frame: a change draws, and so do the few frames after
// it (pre-scaled art is remade once a zoom holds), then it rests until the next change.
TEST_F(FrameFingerprintTest, ARendererAtRestStopsDrawingAFewFramesAfterAChange) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(software, true);
        auto drawn = [&](int frames) {
            int count = 0;
            for (int i = 0; i < frames; ++i) {
                Step();
                if (!renderer.NeedsDraw(engine.scenes())) continue;
                renderer.Draw(engine.scenes());
                ++count;
            }
            return count;
        };
        EXPECT_EQ(drawn(10), 4) << "the first frame and three after it";
        EXPECT_EQ(drawn(10), 0);
        label->text = "Level 3";
        EXPECT_EQ(drawn(10), 4);
        pattern->uvRect.x += 0.3f;
        label->text = "Level 4";
        EXPECT_EQ(drawn(1), 1);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

struct Gauge : engine::Component {};

TEST_F(FrameFingerprintTest, AnAnimatedTextOrAWidgetKindItDoesNotKnowGivesNoDigest) {
    auto& holder =
        label->gameObject().AddComponent<Features::SimpleAnimation::TextAddon::TextAnimatorHolder>();
    Step();
    EXPECT_TRUE(Print().has_value()) << "a holder with no animator made";
    ASSERT_NE(holder.Animator(), nullptr);
    EXPECT_FALSE(Print().has_value());

    holder.gameObject().SetActive(false);  // disposes the animator
    Step();
    ASSERT_TRUE(Print().has_value());
    UIDrawTable::Register<Gauge>([](UIDrawContext&, const engine::Component&) {});
    image->gameObject().AddComponent<Gauge>();
    EXPECT_FALSE(Print().has_value());
}

}  // namespace
}  // namespace catnook::frontend::test
