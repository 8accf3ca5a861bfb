// A screen over a scrolling pattern, drawn through the still layer once what is on it holds
// still: every frame matches the frame drawn layer by layer, wherever the pattern has moved, with
// a pulsing panel and a badge over it drawn each frame, and a change or a pressed button is drawn
// at once.

#include "frontend/sdl/StillLayer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/UI/RawImage.h"
#include "frontend/sdl/Renderer.h"
#include "tests/engine/core/EngineFixture.h"

namespace catnook::frontend::test {
namespace {

constexpr int kWidth = 360, kHeight = 640;

// A software renderer on a surface of its own.
struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<std::uint32_t> Pixels() const {
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + kWidth * kHeight};
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

class StillLayerTest : public engine::testing::EngineTest {
protected:
    StillLayerTest() {
        engine::Screen::SetSize(kWidth, kHeight);
        engine.registry().Register("ui", [](engine::Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
        auto& canvas = engine::GameObject::CreateUI("canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& back = engine::GameObject::CreateUI("back", &canvas);
        back.rectTransform()->Stretch();
        pattern = &back.AddComponent<extensions::RawImage>();
        pattern->pattern = "paws";
        pattern->uvRect = {0, 0, 4, 4 * 640.0f / 360.0f};
        pattern->color = {0.55f, 0.35f, 0.2f, 0.6f};
        // Washes over the pattern, as a menu's scenery does: one over all of it, one over a band.
        auto& wash = engine::GameObject::CreateUI("wash", &back);
        wash.rectTransform()->Stretch();
        washImage = &wash.AddComponent<engine::Image>();
        washImage->color = {0.3f, 0.6f, 0.9f, 0.45f};
        auto& band = engine::GameObject::CreateUI("band", &back);
        band.rectTransform()->sizeDelta = {300, 120};
        band.AddComponent<engine::Image>().color = {0.2f, 0.5f, 0.1f, 0.55f};
        // A still panel; a pulsing one, and a badge drawn after it over its corner.
        panel = &engine::GameObject::CreateUI("panel", &canvas);
        panel->rectTransform()->sizeDelta = {200, 100};
        panel->rectTransform()->anchoredPosition = {0, 600};
        auto& panelImage = panel->AddComponent<engine::Image>();
        panelImage.sprite = "button";
        panelImage.color = {1, 1, 1, 0.8f};
        panel->AddComponent<engine::Button>();
        auto& pulsing = engine::GameObject::CreateUI("pulse", &canvas);
        pulse = pulsing.rectTransform();
        pulse->sizeDelta = {160, 80};
        pulsing.AddComponent<engine::Image>().color = {0.8f, 0.2f, 0.1f, 0.9f};
        auto& badge = engine::GameObject::CreateUI("badge", &canvas);
        badge.rectTransform()->sizeDelta = {40, 40};
        badge.rectTransform()->anchoredPosition = {80, 40};
        badge.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.6f, 0.7f};
    }
    ~StillLayerTest() override { engine::Screen::Reset(); }

    // The largest difference of a channel between this frame of `kept` and the frame a fresh
    // renderer draws layer by layer.
    int Worst(Renderer& kept, Target& target) {
        kept.Draw(engine.scenes());
        Target fresh;
        Renderer once(fresh.sdl, false);
        once.Draw(engine.scenes());
        const auto a = target.Pixels(), b = fresh.Pixels();
        int worst = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                                                 static_cast<int>((b[i] >> shift) & 0xff)));
        return worst;
    }

    extensions::RawImage* pattern = nullptr;
    engine::Image* washImage = nullptr;
    engine::RectTransform* pulse = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(StillLayerTest, EveryFrameMatchesTheFrameDrawnLayerByLayer) {
    Target target;
    Renderer kept(target.sdl, false);
    // The first frames are drawn as usual, then what holds still goes into the layer; a change
    // under the pattern makes the layer again.
    const long settled = StillLayer::kLiveFrames + 3;
    for (long frame = 0; frame < settled + 10; ++frame) {
        pattern->uvRect.x = -0.013f * static_cast<float>(frame);
        pattern->uvRect.y = 0.021f * static_cast<float>(frame);
        pulse->sizeDelta = glm::vec2{160, 80} * (1.0f + 0.05f * static_cast<float>(frame % 7));
        if (frame == settled + 6) washImage->color = {0.9f, 0.2f, 0.2f, 0.3f};
        // The still button held down shows pressed, and let go, not.
        if (frame == settled + 1 || frame == settled + 3) {
            const engine::Rect button = engine::UIRaycast::ScreenRect(*panel);
            engine::Input::FeedPointer({button.x + button.width / 2, button.y + button.height / 2});
            engine::Input::FeedButton(frame == settled + 1);
            Step();
        }
        if (frame > 2 && frame < settled - 2) {
            kept.Draw(engine.scenes());
            continue;
        }
        EXPECT_LE(Worst(kept, target), 2) << "frame " << frame;
    }
}

}  // namespace
}  // namespace catnook::frontend::test
