// Play scripts: what each line becomes, and how bad lines are reported before anything runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"

namespace catnook::app::test {
namespace {

TEST(AppScriptTest, EveryCommandWithItsArguments) {
    // Comments and blank lines give no command but still count as lines. The pinch line ends in a
    // carriage return, which must not become part of its last number; the scroll line has leading
    // blanks and a tab; the last line has no line end.
    const auto parsed = Script::Parse(
        "# a comment, then a blank line\n"
        "\n"
        "at 0.5 tap 540 960\n"
        "at 1 tapworld -3.5 12\n"
        "at 2 drag 100 200 300 400 0.75\n"
        "at 3 pinch 540 960 400 200 0.5\r\n"
        "  at 4\tscroll -2\n"
        "at 5 press watchRVButton\n"
        "at 6 quit");
    // ASSERT, because the commands are dereferenced right below and are absent after any error.
    ASSERT_TRUE(parsed.commands) << ::testing::PrintToString(parsed.errors);
    const auto& c = *parsed.commands;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Script::Kind::Tap);
    EXPECT_EQ(c[0].at, 0.5);
    EXPECT_EQ(c[0].from, glm::vec2(540, 960));
    // Lines are counted from 1 in the file, not among the commands: the comment and the blank line
    // come before this first command.
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Script::Kind::TapWorld);
    EXPECT_EQ(c[1].from, glm::vec2(-3.5f, 12));
    EXPECT_EQ(c[2].kind, Script::Kind::Drag);
    EXPECT_EQ(c[2].to, glm::vec2(300, 400));
    EXPECT_FLOAT_EQ(c[2].duration, 0.75f);
    EXPECT_EQ(c[3].kind, Script::Kind::Pinch);
    // The third and fourth numbers are the finger distances at the start and the end, so 400 to
    // 200 brings the fingers together.
    EXPECT_FLOAT_EQ(c[3].distanceFrom, 400);
    EXPECT_FLOAT_EQ(c[3].distanceTo, 200);
    EXPECT_EQ(c[4].kind, Script::Kind::Scroll);
    EXPECT_FLOAT_EQ(c[4].scroll, -2);
    EXPECT_EQ(c[5].kind, Script::Kind::Press);
    EXPECT_EQ(c[5].name, "watchRVButton");
    EXPECT_EQ(c[6].kind, Script::Kind::Quit);
    EXPECT_EQ(c[6].line, 9);
}

// Commands run in time order; lines with the same time keep the order of the file.
TEST(AppScriptTest, CommandsAreOrderedByTime) {
    const auto parsed = Script::Parse("at 2 quit\nat 1 scroll 1\nat 1 scroll 2\nat 0 scroll 3\n");
    ASSERT_TRUE(parsed.commands);
    std::vector<int> lines;
    for (const auto& c : *parsed.commands) lines.push_back(c.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 2, 3, 1}));
}

TEST(AppScriptTest, BadLinesAreReportedWithTheirNumbers) {
    // Each row breaks one rule. Too few and too many arguments get the same usage text, a word
    // that is not a number is quoted before it, and limits such as a negative duration have
    // messages of their own. "nan" is refused as a time although number parsers commonly accept
    // it.
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap 1 2", "expected \"at SECONDS COMMAND ARGS\""},
        {"at 1", "expected \"at SECONDS COMMAND ARGS\""},
        {"at soon tap 1 2", "\"soon\" is not a time in seconds, 0 or more"},
        {"at -1 tap 1 2", "\"-1\" is not a time in seconds, 0 or more"},
        {"at nan tap 1 2", "\"nan\" is not a time in seconds, 0 or more"},
        {"at 1 jump", "unknown command \"jump\" (tap, tapworld, drag, pinch, scroll, press, quit)"},
        {"at 1 tap 1", "expected \"at SECONDS tap X Y\""},
        {"at 1 tap 1 2 3", "expected \"at SECONDS tap X Y\""},
        {"at 1 tap 1 y", "\"y\" is not a number; expected \"at SECONDS tap X Y\""},
        {"at 1 drag 1 2 3 4", "expected \"at SECONDS drag X1 Y1 X2 Y2 DURATION\""},
        {"at 1 drag 1 2 3 4 -1", "DURATION must be 0 or more"},
        {"at 1 pinch 1 2 0 10 1", "the finger distances must be more than 0"},
        {"at 1 press", "expected \"at SECONDS press NAME\""},
        {"at 1 sdk Explode", "\"Explode\" is not an SDK call; expected \"at SECONDS sdk ShowGDPRPopup\""},
        {"at 1 quit now", "expected \"at SECONDS quit\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is third, after a valid command and a blank line. This shows that blank
        // lines are counted and that one valid command does not rescue the script.
        const auto parsed = Script::Parse(std::string("at 0 scroll 1\n\n") + c.line + "\n");
        EXPECT_FALSE(parsed.commands);
        // One bad line gives exactly one error, with no follow-up complaints about the same line.
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_EQ(parsed.errors[0], std::string("line 3: ") + c.error);
    }
}

// Every bad line is listed, not only the first, and nothing is given to run.
TEST(AppScriptTest, AllBadLinesAreListed) {
    const auto parsed = Script::Parse("at 1 tap 1 2\nat x quit\nat 2 tap 1 2\nat 3 fly\n");
    EXPECT_FALSE(parsed.commands);
    EXPECT_EQ(parsed.errors,
              (std::vector<std::string>{
                  "line 2: \"x\" is not a time in seconds, 0 or more",
                  "line 4: unknown command \"fly\" (tap, tapworld, drag, pinch, scroll, press, quit)"}));
}

// A word starting with '#' ends the line; a '#' inside a word belongs to it.
TEST(AppScriptTest, CommentsAfterACommandAreSkipped) {
    // "Cat#2" keeps its mark because the word does not start with it. The tab ends that word, so
    // "#and" starts a new one and with it the comment.
    const auto parsed = Script::Parse(
        "at 1 tap 540 960 # the middle\n"
        "at 2 press Cat#2\t#and a comment\n"
        "at 3 quit #\n");
    ASSERT_TRUE(parsed.commands) << ::testing::PrintToString(parsed.errors);
    const auto& c = *parsed.commands;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].from, glm::vec2(540, 960));
    EXPECT_EQ(c[1].name, "Cat#2");
    EXPECT_EQ(c[2].kind, Script::Kind::Quit);

    // A comment cannot stand in for an argument, nor hide inside a number.
    EXPECT_EQ(Script::Parse("at 1 press #Cat\n").errors,
              (std::vector<std::string>{"line 1: expected \"at SECONDS press NAME\""}));
    // Without a blank before the mark, "2#x" is a single word and fails as a number instead of
    // being read as 2.
    EXPECT_EQ(Script::Parse("at 1 tap 1 2#x\n").errors,
              (std::vector<std::string>{"line 1: \"2#x\" is not a number; expected \"at SECONDS tap X Y\""}));
}

// The example in the README is read as it stands, so the page and the parser cannot drift apart.
TEST(AppScriptTest, TheReadmeExampleParses) {
    // The README is looked up in the folder that holds the content folder.
    const auto readme = std::filesystem::path(CATNOOK_CONTENT_DIR).parent_path() / "README.md";
    std::ifstream in(readme);
    ASSERT_TRUE(in) << readme;
    // The indented block that follows the sentence introducing play scripts.
    std::string line, example;
    bool introduced = false;
    // Nothing counts before the introducing sentence. After it, lines without a four-space indent
    // are passed over until the block begins; then the first such line, even a blank one, ends it.
    // The indent is stripped from the lines that are kept.
    while (std::getline(in, line)) {
        if (line.find("A play script has one command per line") != std::string::npos) introduced = true;
        if (!introduced) continue;
        if (line.rfind("    ", 0) == 0)
            example += line.substr(4) + "\n";
        else if (!example.empty())
            break;
    }
    // If the sentence or the indent changes, this says so directly instead of leaving an odd
    // mismatch further down.
    ASSERT_FALSE(example.empty()) << "no play-script example in " << readme;
    const auto parsed = Script::Parse(example);
    ASSERT_TRUE(parsed.commands) << ::testing::PrintToString(parsed.errors) << "\n" << example;
    std::vector<Script::Kind> kinds;
    for (const auto& c : *parsed.commands) kinds.push_back(c.kind);
    // The README has to show each of these kinds once. Parsed commands are in time order, so this
    // is the order by time in the example.
    EXPECT_EQ(kinds, (std::vector<Script::Kind>{Script::Kind::Tap, Script::Kind::TapWorld, Script::Kind::Drag,
                                                Script::Kind::Pinch, Script::Kind::Scroll,
                                                Script::Kind::Press, Script::Kind::Sdk, Script::Kind::Quit}));
    EXPECT_EQ(parsed.commands->at(5).name, "tryAgainButton");
}

TEST(AppScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
    // The literal is in two pieces because a hex escape takes in every hex digit after it: the "a"
    // of "at" would become part of the last escape.
    const auto parsed = Script::Parse(
        "\xEF\xBB\xBF"
        "at 1 quit\n");
    ASSERT_TRUE(parsed.commands) << ::testing::PrintToString(parsed.errors);
    EXPECT_EQ(parsed.commands->size(), 1u);
}

// A runaway word is cut to 80 characters, counted as characters rather than bytes.
TEST(AppScriptTest, ErrorsQuoteAtMostEightyCharacters) {
    // "jump" is 4 characters, so 76 more make 80 and fit, while 77 make 81 and are cut to 80 with
    // "..." added. The last unit is one character of two bytes: counting bytes would keep only
    // half as many, or split one.
    struct Case {
        std::string unit;
        std::size_t count;  // after "jump", so 76 fill the 80
        bool cut;
    } cases[] = {{"y", 76, false}, {"y", 77, true}, {"y", 5000, true}, {"\xC3\xA9", 200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::string word = "jump", quoted = "jump";
        for (std::size_t i = 0; i < c.count; ++i) word += c.unit;
        // Builds the expected quote from whole units, at most 76 of them after the 4 letters.
        for (std::size_t i = 0; i < std::min<std::size_t>(c.count, 76); ++i) quoted += c.unit;
        const auto errors = Script::Parse("at 1 " + word + "\n").errors;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "line 1: unknown command \"" + quoted + (c.cut ? "..." : "") +
                                 "\" (tap, tapworld, drag, pinch, scroll, press, quit)");
    }
}

// A file that is not a script at all (a picture, a log) gives twenty errors and a summary.
TEST(AppScriptTest, ParsingStopsAfterTwentyErrors) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "nonsense\n";
    text += "\nat 1 quit\nat 2 quit\n";
    const auto parsed = Script::Parse(text);
    EXPECT_FALSE(parsed.commands);
    // Twenty errors and the summary, which comes last and has no line number.
    ASSERT_EQ(parsed.errors.size(), 21u);
    EXPECT_EQ(parsed.errors[19], "line 20: expected \"at SECONDS COMMAND ARGS\"");
    EXPECT_EQ(parsed.errors[20], "stopped after 20 errors; 8 more lines not checked");
}

}  // namespace
}  // namespace catnook::app::test
