// The quick check that lets an envelope into the desktop event log unparsed: whatever it accepts
// must be JSON a strict reader accepts, on one line.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "outside/native/CompactJson.h"

namespace catnook::outside {
namespace {

// A refusal does not mean the text is bad JSON: the cases with a space, raw UTF-8 or a surrogate
// pair are valid but left to the full parser. The last cases pin the nesting limit: 31 arrays
// inside the object make 32 levels and pass, 32 arrays make 33 and do not.
TEST(CompactJson, AcceptsOnlyCompactAsciiObjectsThatAreJson) {
    struct Case {
        std::string text;
        bool accepted;
    } cases[] = {
        {R"({})", true},
        {R"({"level":3,"stage":-1,"revenue":0.0125,"big":1e+21,"small":1E-7,"batch_mode":false})", true},
        {R"({"a":[1,[],{"b":null}],"c":true,"d":"x\"y\\z\/\b\f\n\r\t\u00e9"})", true},
        {R"({"d":"\ud83d\udc31"})", false},  // surrogates are left to the parser
        {R"({"a": 1})", false},
        {"{\"a\":1}\n", false},
        {"{\"a\":\"two\nlines\"}", false},
        {"{\"a\":\"K\xc3\xa4tzchen\"}", false},
        {"{\"a\":\"\xff\"}", false},
        {R"([1,2])", false},
        {R"("text")", false},
        {R"({"a":1})"
         "x",
         false},
        {R"({"a":1,})", false},
        {R"({"a"})", false},
        {R"({a:1})", false},
        {R"({"a":01})", false},
        {R"({"a":1.})", false},
        {R"({"a":-})", false},
        {R"({"a":.5})", false},
        {R"({"a":1e})", false},
        {R"({"a":tru})", false},
        {R"({"a":"\x"})", false},
        {R"({"a":"\u12"})", false},
        {R"({"a":"open)", false},
        {std::string(40, '[') + std::string(40, ']'), false},
        {"{\"a\":" + std::string(31, '[') + std::string(31, ']') + "}", true},
        {"{\"a\":" + std::string(32, '[') + std::string(32, ']') + "}", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const bool accepted = CompactJson::IsCompactAsciiObject(c.text);
        EXPECT_EQ(accepted, c.accepted);
        // The comparison runs one way only. An accepted text goes into the log as it stands, so
        // the full parser must agree and no raw line break may split the record; a refused text
        // may still be valid JSON, so nothing more is asked of it.
        if (accepted) {
            EXPECT_TRUE(nlohmann::ordered_json::accept(c.text));
            EXPECT_EQ(c.text.find('\n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace catnook::outside
