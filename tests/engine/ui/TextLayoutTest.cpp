// Labels laid out in their rectangles: wrapping at spaces, alignment, fitting sizes, rich text
// that keeps its styles across the lines it wraps onto, and the player's text scale.

#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// Every character 10 units wide at size 10 (a space too), lines 10 apart: easy to reason about.
class GridMetrics final : public FontMetrics {
public:
    float Advance(char32_t, bool, float size) const override { return size; }
    float LineHeight(float size) const override { return size; }
    float Ascent(float size) const override { return size * 0.8f; }
};
const GridMetrics kGrid;

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lineCount);
    for (const auto& c : layout.characters) lines[c.line] += c.text;
    return lines;
}

TextStyle Sized(float size) {
    TextStyle style;
    style.fontSize = size;
    return style;
}

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsTooLongForALine) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 130, {"one two three"}},
        {"one two three", 80, {"one two", "three"}},
        {"one two three", 60, {"one", "two", "three"}},
        // A newline always starts a line; a space after a wrap does not start one.
        {"ab\ncd ef", 200, {"ab", "cd ef"}},
        {"ab  cd", 30, {"ab", "cd"}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"", 100, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(TextLayout::Make(c.text, {c.width, 500}, Sized(10), kGrid)), c.lines);
    }
    TextStyle noWrap = Sized(10);
    noWrap.wrap = false;
    EXPECT_EQ(Lines(TextLayout::Make("one two three", {60, 500}, noWrap, kGrid)),
              (std::vector<std::string>{"one two three"}));
}

TEST(TextLayout, AlignsLinesAndTheBlockInTheRectangle) {
    // "ab cd" in a 100 x 100 rectangle wrapped to 30 units: lines "ab" and "cd", 20 wide, 10 high.
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float x;         // first character's left edge
        float baseline;  // first line's baseline, from the bottom
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 92},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 5, 52},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 10, 12},
    };
    for (const auto& c : cases) {
        TextStyle style = Sized(10);
        style.alignment = c.h;
        style.verticalAlignment = c.v;
        const TextLayout layout = TextLayout::Make("ab cd", {30, 100}, style, kGrid);
        ASSERT_EQ(layout.lineCount, 2u);
        EXPECT_FLOAT_EQ(layout.characters[0].position.x, c.x);
        EXPECT_FLOAT_EQ(layout.characters[0].position.y, c.baseline);
        // The second line sits one line height lower, its characters one advance apart.
        EXPECT_FLOAT_EQ(layout.characters[2].position.y, c.baseline - 10);
        EXPECT_FLOAT_EQ(layout.characters[3].position.x - layout.characters[2].position.x, 10);
    }
}

TEST(TextLayout, ShrinksToFitDownToTheMinimumAndAutoSizeFillsTheRectangle) {
    TextStyle shrink = Sized(40);
    shrink.shrinkToFit = true;
    shrink.minFontSize = 5;
    // 12 characters in 120 x 30: size 10 fits on one line; 40 would need four lines of 30.
    TextLayout layout = TextLayout::Make("abcdef ghijk", {120, 30}, shrink, kGrid);
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(layout.fontSize, 15);
    EXPECT_GE(layout.fontSize, 10);

    // Text that fits at its own size keeps it.
    EXPECT_EQ(TextLayout::Make("ab", {120, 60}, shrink, kGrid).fontSize, 40);

    // Nothing fits above the minimum: the minimum is used and the layout says it overflows.
    shrink.minFontSize = 20;
    layout = TextLayout::Make("abcdefghijklmnop", {50, 20}, shrink, kGrid);
    EXPECT_EQ(layout.fontSize, 20);
    EXPECT_FALSE(layout.fits);

    TextStyle autoSize = Sized(10);
    autoSize.autoSize = true;
    layout = TextLayout::Make("abcd", {200, 100}, autoSize, kGrid);
    EXPECT_EQ(layout.fontSize, 50);  // four 50-unit characters span the width
}

// A word wider than its line is never broken while a smaller size would hold it whole; only at
// the minimum, or with shrinking off, is it broken, and the layout then says it does not fit.
TEST(TextLayout, AWordTooWideForItsLineShrinksTheTextRatherThanBreaking) {
    TextLayout layout = TextLayout::Make("kittens", {100, 100}, Sized(20), kGrid);
    EXPECT_EQ(layout.fontSize, 14);  // seven 14-unit characters in 100
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"kittens"}));
    EXPECT_TRUE(layout.fits);

    TextStyle floor = Sized(20);
    floor.minFontSize = 18;
    layout = TextLayout::Make("kittens", {100, 100}, floor, kGrid);
    EXPECT_EQ(layout.fontSize, 18);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"kitte", "ns"}));
    EXPECT_FALSE(layout.fits);

    TextStyle keep = Sized(20);
    keep.shrinkToFit = false;
    layout = TextLayout::Make("kittens", {100, 100}, keep, kGrid);
    EXPECT_EQ(layout.fontSize, 20);
    EXPECT_FALSE(layout.fits);

    // A text smaller than the minimum that does not fit keeps its own size, never grows.
    layout = TextLayout::Make("abcdefgh", {30, 500}, Sized(10), kGrid);
    EXPECT_EQ(layout.fontSize, 10);
}

TEST(TextLayout, RichTextStylesFollowTheirCharactersAcrossWrappedLines) {
    const TextLayout layout =
        TextLayout::Make("a <color=#FF0000>bb <b>cc</b></color> d", {40, 100}, Sized(10), kGrid);
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"a bb", "cc d"}));
    const TextColour red{255, 0, 0};
    for (const auto& c : layout.characters) {
        SCOPED_TRACE(c.text);
        const bool coloured =
            c.text == "b" || c.text == "c" || (c.text == " " && c.line == 0 && c.position.x > 10);
        EXPECT_EQ(c.color == red, coloured || c.text == "c");
        EXPECT_EQ(c.bold, c.text == "c");
    }
    // Multi-byte characters are laid out as one character each.
    EXPECT_EQ(TextLayout::Make("é✓", {100, 100}, Sized(10), kGrid).characters.size(), 2u);
}

// A label's sizes times the player's text scale: larger text until its box is full, then wrapped
// and shrunk back into it, and laid out again as soon as the scale changes.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { FontMetrics::Use(&kGrid); }
    void TearDown() override {
        FontMetrics::Use(nullptr);
        ProcessState::ResetAll();
    }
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
    for (float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Label::SetTextScale(bad);
        EXPECT_FLOAT_EQ(Label::TextScale(), 1.25f) << bad;
    }
    ProcessState::ResetAll();
    EXPECT_FLOAT_EQ(Label::TextScale(), 1);
}

}  // namespace
}  // namespace engine
