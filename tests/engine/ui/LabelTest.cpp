// A label's sizes times the player's text scale: larger text until its box is full, then wrapped
// and shrunk back into it, and laid out again as soon as the scale changes.

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/ProcessState.h"
#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {

// Every character as wide as the size, lines as high.
class GridMetrics final : public FontMetrics {
public:
    float Advance(char32_t, bool, float size) const override { return size; }
    float LineHeight(float size) const override { return size; }
    float Ascent(float size) const override { return size * 0.8f; }
};

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { FontMetrics::Use(&grid_); }
    void TearDown() override {
        FontMetrics::Use(nullptr);
        ProcessState::ResetAll();
    }
    GridMetrics grid_;
};

TEST_F(LabelTest, TheTextScaleGrowsTheTextUntilItsBoxIsFull) {
    Label label;
    label.text = "ab cd";
    label.fontSize = 20;
    const glm::vec2 box{200, 100};
    struct Case {
        float scale;
        float size;
        std::size_t lines;
    } cases[] = {
        {1, 20, 1},
        {1.5f, 30, 1},
        // 60 would need two lines of 60 in a box 100 high: the largest size that fits, wrapped.
        {3, 50, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        Label::SetTextScale(c.scale);
        // The same label, laid out again at the new scale.
        const TextLayout& layout = label.Layout(box);
        EXPECT_EQ(layout.fontSize, c.size);
        EXPECT_EQ(layout.lineCount, c.lines);
        EXPECT_TRUE(layout.fits);
    }

    // A long text in a tall box wraps at the larger size before it shrinks.
    label.text = "ab cd ef";
    Label::SetTextScale(1.5f);
    EXPECT_EQ(label.Layout({100, 100}).fontSize, 30);
    EXPECT_EQ(label.Layout({100, 100}).lineCount, 3u);
}

TEST_F(LabelTest, AutoSizedTextGrowsToItsScaledLargestSize) {
    Label label;
    label.text = "ab";
    label.autoSize = true;
    label.maxFontSize = 20;
    Label::SetTextScale(1.5f);
    EXPECT_EQ(label.Layout({500, 500}).fontSize, 30);
}

TEST_F(LabelTest, AScaleThatIsNotAPositiveNumberIsIgnored) {
    Label::SetTextScale(1.25f);
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        Label::SetTextScale(bad);
        EXPECT_FLOAT_EQ(Label::TextScale(), 1.25f) << bad;
    }
    ProcessState::ResetAll();
    EXPECT_FLOAT_EQ(Label::TextScale(), 1);
}

}  // namespace
}  // namespace engine
