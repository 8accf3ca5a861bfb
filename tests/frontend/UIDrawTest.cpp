// The UI's drawing functions on the software renderer: SVG sprites at the drawn size, from other
// art folders and as silhouettes, sliced sprites that keep their corners, a visible placeholder
// for a sprite that cannot be read, and
// a widget kind drawn by the function registered for it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/UIDrawContext.h"
#include "frontend/sdl/UIDrawTable.h"
#include "tests/engine/core/EngineFixture.h"

namespace catnook::frontend::test {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const Picture& p, int x, int yFromTop) {
    const std::uint32_t v = p.At(x, yFromTop);
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

bool Near(Rgb a, Rgb b, int tolerance = 30) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class UIDrawTest : public engine::testing::EngineTest {
protected:
    UIDrawTest() {
        engine::Screen::SetSize(1080, 1920);
        engine.registry().Register("ui", [](engine::Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
        canvas_ = &engine::GameObject::CreateUI("canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    ~UIDrawTest() override { engine::Screen::Reset(); }

    // An image whose top left corner is at (x, y) from the screen's top left.
    engine::Image& ImageAt(const char* sprite, int x, int y, glm::vec2 size) {
        auto& o = engine::GameObject::CreateUI(sprite, canvas_);
        auto* r = o.rectTransform();
        r->anchorMin = r->anchorMax = r->pivot = {0, 1};
        r->anchoredPosition = {static_cast<float>(x), static_cast<float>(-y)};
        r->sizeDelta = size;
        auto& image = o.AddComponent<engine::Image>();
        image.sprite = sprite;
        return image;
    }

    Picture Shot() { return Screenshot::Render(engine.scenes()); }

    engine::GameObject* canvas_ = nullptr;
};

TEST_F(UIDrawTest, SvgSpritesDrawAtTheirSizeAndAnUnreadableOneShowsAPlaceholderLoggedOnce) {
    engine::testing::LogCapture log;
    ImageAt("heart", 100, 100, {192, 192});
    ImageAt("no-such-sprite", 400, 100, {100, 100});
    const Picture first = Shot();
    const Picture second = Shot();
    // The heart's coral fill at its middle, the background outside its outline.
    EXPECT_TRUE(Near(At(second, 100 + 120, 100 + 110), {239, 111, 94}));
    EXPECT_FALSE(Near(At(second, 100 + 2, 100 + 2), {239, 111, 94}));
    // Magenta, crossed in black.
    EXPECT_TRUE(Near(At(first, 400 + 80, 100 + 50), {255, 0, 255}, 10));
    EXPECT_TRUE(Near(At(first, 400 + 50, 100 + 50), {0, 0, 0}, 10));
    int lines = 0;
    for (const auto& line : log.lines) lines += line.message.find("no-such-sprite") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A name with a folder reads from beside the UI art; its silhouette is one flat shape in the
// image's colour; a name that climbs out of the art folder is not read.
TEST_F(UIDrawTest, FolderSpritesSilhouettesAndNamesOutsideTheArt) {
    ImageAt("animals/meadow-hare", 100, 100, {200, 200});
    ImageAt("animals/meadow-hare#silhouette", 400, 100, {200, 200}).color = {0.2f, 0.4f, 0.6f, 1};
    ImageAt("../ui/heart", 700, 100, {100, 100});
    const Picture shot = Shot();
    // The hare's belly, then the same point on the silhouette; outside the drawing, no shape.
    EXPECT_TRUE(Near(At(shot, 100 + 100, 100 + 170), {243, 228, 204}, 12));
    EXPECT_TRUE(Near(At(shot, 400 + 100, 100 + 170), {51, 102, 153}, 6));
    EXPECT_TRUE(Near(At(shot, 400 + 90, 100 + 80), {51, 102, 153}, 6));  // the head: no features
    EXPECT_FALSE(Near(At(shot, 400 + 4, 100 + 4), {51, 102, 153}, 30));
    EXPECT_TRUE(Near(At(shot, 700 + 80, 100 + 50), {255, 0, 255}, 10));
}

TEST_F(UIDrawTest, SlicedSpriteKeepsItsCornersWhenStretched) {
    auto& natural = ImageAt("frame", 100, 100, {96, 96});
    auto& wide = ImageAt("frame", 100, 400, {600, 240});
    natural.type = wide.type = engine::Image::Type::Sliced;
    natural.border = wide.border = {32, 32, 32, 32};
    const Picture shot = Shot();
    int differing = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Top left and bottom right corners match the sprite drawn at its own size.
            if (!Near(At(shot, 100 + x, 100 + y), At(shot, 100 + x, 400 + y), 8)) ++differing;
            if (!Near(At(shot, 100 + 64 + x, 100 + 64 + y), At(shot, 100 + 568 + x, 400 + 208 + y), 8))
                ++differing;
        }
    EXPECT_LT(differing, 20);
}

// A material repeats the sprite at its scale and moves it by its offset, inside the image only.
TEST_F(UIDrawTest, AnImageWithAMaterialRepeatsItsSpriteMovedByTheOffset) {
    auto& image = ImageAt("heart", 100, 100, {400, 200});
    image.material = std::make_shared<engine::Material>();
    image.material->SetTextureScale(engine::Material::kMainTex, {2, 1});
    const Rgb coral{239, 111, 94};
    const Picture still = Shot();
    EXPECT_TRUE(Near(At(still, 220, 210), coral));
    EXPECT_TRUE(Near(At(still, 420, 210), coral));
    EXPECT_FALSE(Near(At(still, 320, 210), coral));

    image.material->SetTextureOffset(engine::Material::kMainTex, {2.5f, 0});  // half a tile: left by 100
    const Picture moved = Shot();
    EXPECT_TRUE(Near(At(moved, 120, 210), coral));
    EXPECT_TRUE(Near(At(moved, 320, 210), coral));
    EXPECT_FALSE(Near(At(moved, 220, 210), coral));
    EXPECT_FALSE(Near(At(moved, 20, 210), coral));  // the tile left of the image is cut off
}

struct Marker : engine::Component {};

TEST_F(UIDrawTest, AWidgetKindIsDrawnByTheFunctionRegisteredForIt) {
    UIDrawTable::Register<Marker>([](UIDrawContext& context, const engine::Component&) {
        SDL_SetRenderDrawColor(context.renderer, 0, 200, 0, 255);
        SDL_RenderFillRectF(context.renderer, &context.rect);
    });
    auto& o = engine::GameObject::CreateUI("marker", canvas_);
    o.rectTransform()->sizeDelta = {100, 100};
    o.AddComponent<Marker>();
    EXPECT_TRUE(Near(At(Shot(), 540, 960), {0, 200, 0}, 2));
}

}  // namespace
}  // namespace catnook::frontend::test
