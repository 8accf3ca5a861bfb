// Every text the player reads, on every screen and at both phone sizes, against what lies behind
// it: measured on screenshots. Behind a label is the commonest colour in its rectangle; its ink is
// the colour that stands out most from that, taken a few pixels in so a stray edge does not count.
// Text reads at 4.5:1 or more, large bold text (24 px and up at 1080x1920) at 3:1.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/GameScreens.h"
#include "tests/frontend/PixelSamples.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

glm::vec4 Float(Rgb c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

struct Reading {
    float ratio = 0;
    Rgb ink{}, behind{};
};

// The contrast of a label's ink against the commonest colour of its rectangle.
Reading Measure(const Picture& shot, const engine::Label& label) {
    const engine::Rect r = engine::UIRaycast::ScreenRect(label.gameObject());
    std::map<int, int> counts;
    std::vector<Rgb> pixels;
    const float x0 = std::max(r.x + 1, 0.0f), y0 = std::max(r.y + 1, 0.0f);
    const float x1 = std::min(r.x + r.width - 1, static_cast<float>(shot.width - 1));
    const float y1 = std::min(r.y + r.height - 1, static_cast<float>(shot.height - 1));
    for (float y = y0; y < y1; y += 1)
        for (float x = x0; x < x1; x += 1) {
            const Rgb c = ColourAt(shot, {x, y});
            pixels.push_back(c);
            ++counts[(c.r << 16) | (c.g << 8) | c.b];
        }
    if (pixels.empty()) return {};
    const int mode = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                     })->first;
    Reading reading;
    reading.behind = {mode >> 16, (mode >> 8) & 0xff, mode & 0xff};
    std::vector<std::pair<float, int>> ratios;
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i)
        ratios.push_back({kit::Contrast::Ratio(Float(pixels[i]), Float(reading.behind)), i});
    // The eighth strongest pixel: the glyphs' core, not one stray pixel of an edge.
    const std::size_t nth = std::min<std::size_t>(7, ratios.size() - 1);
    std::nth_element(ratios.begin(), ratios.begin() + nth, ratios.end(), std::greater<>());
    reading.ratio = ratios[nth].first;
    reading.ink = pixels[ratios[nth].second];
    return reading;
}

// The colours a label's text names in its tags (<color=#RRGGBB>): each run of them is read too.
std::vector<Rgb> TaggedInks(const std::string& text) {
    std::vector<Rgb> inks;
    const std::string tag = "<color=#";
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        const std::string hex = text.substr(at + tag.size(), 6);
        if (hex.size() < 6) break;
        const int v = std::stoi(hex, nullptr, 16);
        inks.push_back({v >> 16, (v >> 8) & 0xff, v & 0xff});
    }
    return inks;
}

// Labels the player reads under `root`: shown, with text, opaque and on screen.
std::vector<const engine::Label*> Readable(const engine::GameObject& root) {
    std::vector<const engine::Label*> labels;
    for (const auto* label : root.GetComponentsInChildren<engine::Label>()) {
        if (label->text.empty() || !label->gameObject().activeInHierarchy() || label->color.a < 0.99f)
            continue;
        bool faded = false;
        for (const auto* o = &label->gameObject(); o; o = o->parent())
            if (const auto* group = o->GetComponent<engine::CanvasGroup>())
                faded = faded || group->alpha < 0.99f;
        const engine::Rect r = engine::UIRaycast::ScreenRect(label->gameObject());
        if (faded || r.width < 4 || r.height < 4) continue;
        labels.push_back(label);
    }
    return labels;
}

class ContrastScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    void Check(GameHarness& game, const GameScreen& screen) {
        SCOPED_TRACE(screen.name);
        const engine::GameObject* root = screen.open(game);
        ASSERT_NE(root, nullptr);
        game.RunSeconds(screen.settle);
        const Picture shot = Screenshot::Render(game.engine().scenes());
        const auto labels = Readable(*root);
        EXPECT_FALSE(labels.empty()) << "a screen with nothing to read";
        const float reference = static_cast<float>(GetParam().x) / 1080.0f;
        for (const auto* label : labels) {
            const Reading reading = Measure(shot, *label);
            const float scale = engine::UIRaycast::ScaleOf(label->gameObject());
            const engine::Rect r = engine::UIRaycast::ScreenRect(label->gameObject());
            const engine::TextLayout& layout = label->Layout({r.width / scale, r.height / scale});
            const bool bold = std::all_of(layout.characters.begin(), layout.characters.end(),
                                          [](const auto& c) { return c.bold; });
            const bool largeBold = bold && layout.fontSize * scale / reference >= 24;
            EXPECT_GE(reading.ratio, largeBold ? 3.0f : 4.5f)
                << label->gameObject().name() << " \"" << label->text << "\": ink " << reading.ink.r << ","
                << reading.ink.g << "," << reading.ink.b << " on " << reading.behind.r << ","
                << reading.behind.g << "," << reading.behind.b;
            for (const Rgb ink : TaggedInks(label->text))
                EXPECT_GE(kit::Contrast::Ratio(Float(ink), Float(reading.behind)), 4.5f)
                    << label->gameObject().name() << " \"" << label->text << "\": a run in " << ink.r << ","
                    << ink.g << "," << ink.b;
        }
    }
};

TEST_P(ContrastScreenshot, EveryMenuScreensTextReads) {
    GameScreens::EachMenuScreen({}, GetParam(),
                                [this](GameHarness& game, const GameScreen& screen) { Check(game, screen); });
}

TEST_P(ContrastScreenshot, EveryLevelScreensTextReads) {
    GameScreens::EachLevelScreen(
        {}, GetParam(), [this](GameHarness& game, const GameScreen& screen) { Check(game, screen); });
}

TEST_P(ContrastScreenshot, TheDailyLevelsTimeAndTimeUpScreenRead) {
    GameScreens::DailyScreens({}, GetParam(),
                              [this](GameHarness& game, const GameScreen& screen) { Check(game, screen); });
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ContrastScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test
