// The rich-text tags labels use, and text that only looks like them.

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

TEST(RichText, SplitsRunsByColourAndWeight) {
    constexpr TextColour red{255, 0, 0};
    constexpr TextColour blue{0, 0, 255};
    struct Case {
        const char* text;
        std::vector<std::vector<TextRun>> lines;
    } cases[] = {
        {"plain", {{{"plain", std::nullopt, false}}}},
        {"", {{}}},
        {"a <b>bold</b> c",
         {{{"a ", std::nullopt, false}, {"bold", std::nullopt, true}, {" c", std::nullopt, false}}}},
        {"<color=#FF0000>3</color>/5", {{{"3", red, false}, {"/5", std::nullopt, false}}}},
        {"<color=#ff0000>x<color=#0000FF><b>y</b></color>z</color>",
         {{{"x", red, false}, {"y", blue, true}, {"z", red, false}}}},
        // Unknown tags, malformed colours and stray closers are text.
        {"<i>x</i>", {{{"<i>x</i>", std::nullopt, false}}}},
        {"<color=red>x", {{{"<color=red>x", std::nullopt, false}}}},
        {"<color=#12345>x", {{{"<color=#12345>x", std::nullopt, false}}}},
        {"x</b>", {{{"x</b>", std::nullopt, false}}}},
        {"1 < 2", {{{"1 < 2", std::nullopt, false}}}},
        // An unclosed tag lasts to the end.
        {"<b>x", {{{"x", std::nullopt, true}}}},
        {"one\n<b>two</b>", {{{"one", std::nullopt, false}}, {{"two", std::nullopt, true}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text), c.lines);
    }
}

}  // namespace
}  // namespace engine
