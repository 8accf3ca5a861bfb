// The first level of each shipped setting, painted offscreen as the game paints it, checked by
// pixel samples: the scene is full (no one colour takes over), and each setting reads as itself.
// Reads the shipped content on purpose.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "frontend/sdl/LevelArtLayers.h"
#include "game/Scenes/LevelFile.h"

namespace catnook::app::test {
namespace {

// Channels run from 0 to 1 once divided. They first serve as running sums, so luminance means
// something only after Sample has finished.
struct Mean {
    double r = 0, g = 0, b = 0;
    // The green-heavy weights are those of Rec. 709 and add up to 1, so white gives 1 and black 0.
    double luminance() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

struct Samples {
    Mean all;
    Mean bottom;           // the lowest twentieth of the scene
    double commonest = 0;  // share of the samples in the commonest coarse colour
};

// Looks at every fourth pixel in both directions, about one in sixteen, which is enough for
// averages and colour shares.
Samples Sample(const frontend::LevelArtLayers& l) {
    Samples s;
    std::map<std::uint32_t, int> coarse;
    int n = 0, bottomN = 0;
    for (int y = 0; y < l.height; y += 4)
        for (int x = 0; x < l.width; x += 4) {
            // Widened before the multiplication, so the index is not computed in int. Pixels lie
            // row by row, with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
            const std::uint32_t p = l.below.pixels[static_cast<std::size_t>(y) * l.width + x];
            const double r = ((p >> 16) & 0xff) / 255.0, g = ((p >> 8) & 0xff) / 255.0,
                         b = (p & 0xff) / 255.0;
            s.all.r += r, s.all.g += g, s.all.b += b, ++n;
            // Multiplies before dividing, as 19 / 20 alone is 0 in integers. A height of 200 gives
            // rows from 190 down.
            if (y >= l.height * 19 / 20) s.bottom.r += r, s.bottom.g += g, s.bottom.b += b, ++bottomN;
            // Keeps the upper four bits of each channel, so near shades count as one: 0x12ab34
            // becomes 0x010a03.
            ++coarse[(p >> 4) & 0x0f0f0f];
        }
    for (double* v : {&s.all.r, &s.all.g, &s.all.b}) *v /= n;
    for (double* v : {&s.bottom.r, &s.bottom.g, &s.bottom.b}) *v /= bottomN;
    for (const auto& [colour, count] : coarse)
        s.commonest = std::max(s.commonest, static_cast<double>(count) / n);
    return s;
}

TEST(SettingScenes, EachSettingsFirstLevelIsFullAndLooksLikeItsPlace) {
    struct Case {
        const char* level;
        const char* looks;
        // Gets the finished averages and compares channels or sets wide limits, so small changes
        // to the art still pass.
        std::function<bool(const Samples&)> check;
    };
    const Case cases[] = {
        {"Level01", "meadow: green over blue",
         [](const Samples& s) { return s.all.g > s.all.b && s.all.g > s.all.r; }},
        {"Level09", "harbour: the sea along the bottom",
         [](const Samples& s) { return s.bottom.b > s.bottom.r + 0.1; }},
        {"Level17", "old town: warm stone", [](const Samples& s) { return s.all.r > s.all.b; }},
        {"Level25", "bakery: a light, warm room",
         [](const Samples& s) { return s.all.r > s.all.b && s.all.luminance() > 0.45; }},
        {"Level33", "attic: dim and warm",
         [](const Samples& s) { return s.all.r > s.all.b && s.all.luminance() < 0.4; }},
        {"Level41", "winter market: bright with snow",
         [](const Samples& s) { return s.all.luminance() > 0.6 && s.bottom.b > 0.6; }},
    };
    const std::filesystem::path levels = std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto loaded = LevelFile::Load(levels / (std::string(c.level) + ".json"), c.level);
        // Stops here on a failed load, since the layout is dereferenced next.
        ASSERT_TRUE(loaded.layout.has_value());
        const auto layers = frontend::LevelArtLayers::Paint(*loaded.layout, 6);
        const Samples s = Sample(layers);
        EXPECT_LT(s.commonest, 0.4) << "one colour takes over the scene";
        EXPECT_TRUE(c.check(s)) << c.looks << ": mean " << s.all.r << " " << s.all.g << " " << s.all.b
                                << ", bottom " << s.bottom.r << " " << s.bottom.g << " " << s.bottom.b;
    }
}

}  // namespace
}  // namespace catnook::app::test
