// Command-line parsing and the refusals that happen before any file is touched, in-process.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// Keeps the printed text beside the parse result, so a failed assertion can show the parser's own
// explanation.
struct Parsed {
    CommandLine::Result result;
    std::string out;
    std::string err;
};

// Takes the arguments by value because it puts the program name in front, where a real argv has
// it.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "catnook");
    std::vector<const char*> argv;
    // The pointers stay valid because args is not changed any more. No closing null pointer is
    // added, so the count is the one bound the parser gets.
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    // The two texts start empty and are filled in afterwards, since the streams hold nothing until
    // Parse has returned.
    Parsed p{CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), out, err), {}, {}};
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(AppCommandLineTest, GameRunOptions) {
    const Parsed p =
        Parse({"--headless", "--data-dir", "/tmp/saves", "--seconds", "2.5", "--report", "out.json"});
    ASSERT_TRUE(p.result.options) << p.err;
    const AppOptions& o = *p.result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, fs::path("/tmp/saves"));
    // The field is an optional, so this comparison fails for a missing value as well as for a
    // wrong one.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.report, fs::path("out.json"));
    EXPECT_FALSE(o.prefs);

    const Parsed bare = Parse({"--headless"});
    ASSERT_TRUE(bare.result.options);
    EXPECT_FALSE(bare.result.options->seconds);  // run until the game quits
    EXPECT_FALSE(bare.result.options->dataDir);
    EXPECT_FALSE(bare.result.options->report);
}

TEST(AppCommandLineTest, BotOptions) {
    const Parsed p = Parse({"--headless", "--bot", "--seed", "9", "--bot-miss-rate", "0.2", "--bot-ads",
                            "off", "--bot-levels", "30", "--bot-report", "bot.json"});
    ASSERT_TRUE(p.result.options) << p.err;
    ASSERT_TRUE(p.result.options->bot);
    const BotOptions& bot = *p.result.options->bot;
    EXPECT_EQ(bot.seed, 9u);
    // Exact equality: the parser has to produce the same double as the literal 0.2, not one that
    // is merely close.
    EXPECT_EQ(bot.missRate, 0.2);
    EXPECT_FALSE(bot.watchAds);
    EXPECT_EQ(bot.levels, 30);
    EXPECT_EQ(bot.report, fs::path("bot.json"));

    // With --bot alone the bot watches ads and has no level limit; the options above change both.
    const Parsed plain = Parse({"--headless", "--bot"});
    // Both optionals are checked in this order, and ASSERT_TRUE ends the test, so the dereferences
    // below never meet an empty one.
    ASSERT_TRUE(plain.result.options && plain.result.options->bot);
    EXPECT_TRUE(plain.result.options->bot->watchAds);
    EXPECT_FALSE(plain.result.options->bot->levels);  // until the campaign is won
    EXPECT_FALSE(Parse({"--headless"}).result.options->bot);
}

// One seed for the whole run, the bot's choices included; a plain run has a fixed one too.
TEST(AppCommandLineTest, SeedIsTheRunsWithAFixedDefault) {
    const Parsed seeded = Parse({"--headless", "--seed", "9"});
    ASSERT_TRUE(seeded.result.options) << seeded.err;
    EXPECT_EQ(seeded.result.options->seed, 9u);
    // The temporary Parsed lives until the end of the full expression, long enough for the
    // comparison to read its seed.
    EXPECT_EQ(Parse({"--headless"}).result.options->seed, 1u);
    const Parsed bot = Parse({"--headless", "--bot", "--seed", "9"});
    ASSERT_TRUE(bot.result.options && bot.result.options->bot);
    EXPECT_EQ(bot.result.options->seed, 9u);
    // The seed is stored twice, for the run and for the bot. The two copies must agree, or the bot
    // would make its choices from another seed than the one asked for.
    EXPECT_EQ(bot.result.options->bot->seed, 9u);
}

TEST(AppCommandLineTest, PrefsRequests) {
    // The value matters for Set alone; the other actions carry an empty string that is never
    // compared.
    struct Case {
        std::vector<std::string> args;
        PrefsAction action;
        std::string key;
        engine::PrefValue value;
    };
    // "12" stays text unless --int is given, and then becomes the integer 12. The flag may come
    // before the key or after the value, "-12" is read as a value and not as an option, and an
    // empty string is a valid value to store.
    const std::vector<Case> cases{
        {{"prefs", "list"}, PrefsAction::List, "", std::string()},
        {{"prefs", "get", "Coins"}, PrefsAction::Get, "Coins", std::string()},
        {{"prefs", "delete", "Coins"}, PrefsAction::Delete, "Coins", std::string()},
        {{"prefs", "set", "Name", "Tom"}, PrefsAction::Set, "Name", std::string("Tom")},
        {{"prefs", "set", "Name", "12"}, PrefsAction::Set, "Name", std::string("12")},
        {{"prefs", "set", "Coins", "12", "--int"}, PrefsAction::Set, "Coins", 12},
        {{"prefs", "set", "--int", "Coins", "-12"}, PrefsAction::Set, "Coins", -12},
        {{"prefs", "set", "Empty", ""}, PrefsAction::Set, "Empty", std::string()},
    };
    for (const Case& c : cases) {
        // Names the arguments in each failure message of this round, which the line number alone
        // would not tell in a table test.
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Parsed p = Parse(c.args);
        ASSERT_TRUE(p.result.options) << p.err;
        ASSERT_TRUE(p.result.options->prefs);
        const PrefsRequest& r = *p.result.options->prefs;
        EXPECT_EQ(r.action, c.action);
        EXPECT_EQ(r.key, c.key);
        // What a list, get or delete request holds as its value is left open, so it is not
        // checked.
        if (c.action == PrefsAction::Set) {
            EXPECT_EQ(r.value, c.value);
        }
    }
}

TEST(AppCommandLineTest, SaveRequests) {
    struct Case {
        std::vector<std::string> args;
        SaveAction action;
    };
    // The last case shows that --data-dir may follow the file name and does not get taken for a
    // second file.
    const std::vector<Case> cases{
        {{"save", "export", "out.json"}, SaveAction::Export},
        {{"save", "import", "out.json"}, SaveAction::Import},
        {{"save", "show", "out.json"}, SaveAction::Show},
        {{"save", "show", "out.json", "--data-dir", "/tmp/saves"}, SaveAction::Show},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Parsed p = Parse(c.args);
        ASSERT_TRUE(p.result.options) << p.err;
        ASSERT_TRUE(p.result.options->save);
        // The prefs and save requests are separate optionals; filling one must leave the other
        // empty.
        EXPECT_FALSE(p.result.options->prefs);
        EXPECT_EQ(p.result.options->save->action, c.action);
        EXPECT_EQ(p.result.options->save->file, fs::path("out.json"));
    }
}

TEST(AppCommandLineTest, HelpPrintsUsageAndExitsZero) {
    // The first element spells out its type because the list's element type is deduced from it;
    // the plain braces after it follow. Help also wins over an incomplete command: "prefs set
    // --help" has neither key nor value and is still no error.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--help"}, {"prefs", "set", "--help"}, {"save", "import", "--help"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Parsed p = Parse(args);
        // Missing options alone do not mean failure: help returns none with exit code 0, so a
        // caller has to pass on the exit code.
        EXPECT_FALSE(p.result.options);
        EXPECT_EQ(p.result.exitCode, 0);
        EXPECT_NE(p.out.find("Usage: catnook"), std::string::npos) << p.out;
    }
}

// Every refusal exits 2 with one "catnook:" line naming the problem, and creates nothing.
TEST(AppCommandLineTest, BadCommandLinesAreRefusedWithoutTouchingTheDataFolder) {
    engine::test::TempFolder sandbox;
    // The test never creates this folder itself, so finding it later means that the program did.
    const std::string data = (sandbox.Path() / "data").string();
    // The parent folder "nowhere" does not exist. The same path also serves as an unreadable
    // script and as a missing content folder.
    const std::string missingFolderReport = (sandbox.Path() / "nowhere" / "r.json").string();
    // The message is a fragment that has to appear somewhere in the error text, so the rest of the
    // wording may change freely.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The table mixes unknown options, bad values, missing or surplus arguments, and options that
    // are fine alone but not together, such as --bot-levels without --bot.
    const std::vector<Case> cases{
        {{"--frobnicate"}, "--frobnicate"},
        {{"--headless", "--seconds", "soon"}, "--seconds"},
        {{"--headless", "--seconds", "-1"}, "--seconds"},
        {{"--headless", "--seconds", "nan"}, "--seconds"},
        {{"--headless", "--seconds", "inf"}, "--seconds"},
        {{"--headless", "--report", missingFolderReport}, "does not exist"},
        {{"--headless", "--report", ""}, "--report"},
        {{"--data-dir", "", "--headless"}, "--data-dir"},
        {{"--headless", "--screenshot", ""}, "--screenshot"},
        {{"prefs"}, "subcommand"},
        {{"prefs", "get"}, "KEY"},
        {{"prefs", "set", "OnlyKey"}, "VALUE"},
        {{"prefs", "get", "A", "B"}, "B"},
        {{"prefs", "set", "Coins", "12.5", "--int"}, "'12.5' is not a whole number"},
        {{"--headless", "prefs", "list"}, "not for prefs"},
        {{"prefs", "list", "--report", "r.json"}, "not for prefs"},
        {{"prefs", "list", "--screenshot", "s.png"}, "not for prefs"},
        {{"--headless", "--screen", "1080"}, "--screen"},
        {{"--headless", "--safe-area", "80,0,0"}, "--safe-area"},
        {{"--headless", "--attribution", "network"}, "--attribution: expected KEY=VALUE"},
        {{"--headless", "--attribution", "colour=red"}, "unknown attribution setting 'colour'"},
        {{"--headless", "--attribution", "attributionDelay=soon"}, "attributionDelay"},
        {{"--headless", "--script", ""}, "--script"},
        {{"--headless", "--script", missingFolderReport}, "cannot read"},
        {{"--headless", "--content-dir", missingFolderReport}, "does not exist"},
        {{"--validate-content", "--headless"}, "runs nothing else"},
        {{"--validate-content", "prefs", "list"}, "runs nothing else"},
        {{"--validate-content", "save", "show", "f.json"}, "runs nothing else"},
        {{"save"}, "subcommand"},
        {{"save", "import"}, "FILE"},
        {{"save", "export", ""}, "the file name is empty"},
        {{"save", "import", "f.json", "--headless"}, "not for save"},
        {{"save", "show", "f.json", "--content-dir", "c"}, "not for save"},
        {{"save", "show", "f.json", "--bot"}, "not for save"},
        {{"--headless", "--bot-levels", "4"}, "go with --bot"},
        {{"--seed", "4", "prefs", "list"}, "not for prefs"},
        {{"--headless", "--bot", "--bot-miss-rate", "1.5"}, "--bot-miss-rate"},
        {{"--headless", "--bot", "--bot-ads", "maybe"}, "--bot-ads"},
        {{"--headless", "--bot", "--bot-levels", "0"}, "--bot-levels"},
        {{"--headless", "--bot", "--bot-report", missingFolderReport}, "does not exist"},
    };
    // Each case is copied because its arguments are extended below; the trace is taken first and
    // shows them as written in the table.
    for (Case c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The data folder goes in front so that the end of the line stays as written: "save
        // import" still lacks its FILE. A case that tests --data-dir itself keeps its own value,
        // since a second one would blur what is being refused.
        if (std::find(c.args.begin(), c.args.end(), "--data-dir") == c.args.end())
            c.args.insert(c.args.begin(), {"--data-dir", data});
        c.args.insert(c.args.begin(), "catnook");
        std::vector<const char*> argv;
        for (const std::string& a : c.args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        // Runs the whole of App::Main and not just the parser, so the folder check below covers
        // everything it does before it refuses.
        EXPECT_EQ(App::Main(static_cast<int>(argv.size()), argv.data(), out, err), 2);
        // rfind with position 0 can match at the very start or not at all, which makes it a
        // starts-with test.
        EXPECT_EQ(err.str().rfind("catnook: ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(data));
    }
}

TEST(AppCommandLineTest, ContentAndScriptOptions) {
    const Parsed p =
        Parse({"--headless", "--content-dir", "/tmp/c", "--script", "play.txt", "--screen", "720x1280"});
    ASSERT_TRUE(p.result.options) << p.err;
    const AppOptions& o = *p.result.options;
    EXPECT_EQ(o.contentDir, fs::path("/tmp/c"));
    EXPECT_EQ(o.script, fs::path("play.txt"));
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_FALSE(o.validateContent);

    const Parsed bare = Parse({"--headless"});
    ASSERT_TRUE(bare.result.options);
    // Without --screen the size is an upright 1080 by 1920.
    EXPECT_EQ(bare.result.options->screenWidth, 1080);
    EXPECT_EQ(bare.result.options->screenHeight, 1920);

    // --content-dir goes with --validate-content, while --headless beside it is refused in the
    // table of bad command lines.
    const Parsed validate = Parse({"--validate-content", "--content-dir", "/tmp/c"});
    ASSERT_TRUE(validate.result.options) << validate.err;
    EXPECT_TRUE(validate.result.options->validateContent);
}

TEST(AppCommandLineTest, StandInsAndTheSimulatedSafeArea) {
    // --attribution may be repeated, and each use adds one setting.
    const Parsed p = Parse({"--headless", "--safe-area", "132,48,0,16", "--attribution", "network=Meta",
                            "--attribution", "campaign=summer cats", "--attribution", "attributionDelay=-1"});
    ASSERT_TRUE(p.result.options) << p.err;
    const AppOptions& o = *p.result.options;
    EXPECT_EQ(o.safeInsets, (engine::SafeInsets{132, 48, 0, 16}));
    // The pairs must keep the order of the command line. Values stay text, so "-1" is not turned
    // into a number and the space in "summer cats" survives.
    EXPECT_EQ(o.attributionSettings,
              (std::vector<std::pair<std::string, std::string>>{
                  {"network", "Meta"}, {"campaign", "summer cats"}, {"attributionDelay", "-1"}}));
    // In turn: too few sides, too many, a negative one, an empty one, letters, and a number that
    // is too large.
    for (const char* bad : {"1,2,3", "1,2,3,4,5", "1,-2,3,4", "1,,3,4", "a,b,c,d", "1,2,3,99999"})
        EXPECT_FALSE(CommandLine::ParseSafeArea(bad)) << bad;
}

TEST(AppCommandLineTest, ParseScreenTakesTwoPositiveSides) {
    // Each side runs from 1 to 16384, so 16384 passes and 16385 does not. The separator is a small
    // x, a sign is refused even when it is a plus, and both sides must be there with nothing after
    // them.
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {"1080x1920", std::pair{1080, 1920}},
        {"1x1", std::pair{1, 1}},
        {"16384x16384", std::pair{16384, 16384}},
        {"0x100", std::nullopt},
        {"100x", std::nullopt},
        {"x100", std::nullopt},
        {"-5x100", std::nullopt},
        {"+5x100", std::nullopt},
        {"16385x10", std::nullopt},
        {"10X10", std::nullopt},
        {"10x10x10", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommandLine::ParseScreen(c.text), c.size);
    }
}

// --date and --time name a local moment; a day that does not exist is refused, not moved on.
TEST(AppCommandLineTest, DateAndTimeSetTheWallClockLocally) {
    const Parsed p = Parse({"--headless", "--date", "2027-01-14", "--time", "23:59"});
    ASSERT_TRUE(p.result.options) << p.err;
    ASSERT_TRUE(p.result.options->wallClock);
    const std::time_t at = std::chrono::system_clock::to_time_t(*p.result.options->wallClock);
    // Reading the moment back as local time lets the test expect the same numbers whatever zone
    // the machine is set to.
    std::tm local{};
    localtime_r(&at, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 become 2027 and 1.
    EXPECT_EQ((std::vector<int>{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min}),
              (std::vector<int>{2027, 1, 14, 23, 59}));
    EXPECT_FALSE(Parse({"--headless"}).result.options->wallClock);

    // 2027 is not a leap year, so 29 February does not exist in it. Months, days and hours need
    // two digits, the day ends at 23:59 and not at 24:00, and a time without a date is refused.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--date", "2027-02-29"},
             {"--date", "2027-13-01"},
             {"--date", "2027-1-14"},
             {"--date", "14.01.2027"},
             {"--date", "2027-01-14", "--time", "24:00"},
             {"--date", "2027-01-14", "--time", "9:30"},
             {"--time", "10:00"},
         }) {
        const Parsed r = Parse(bad);
        // Each case has at least two entries, and the second is the value of its first option.
        EXPECT_FALSE(r.result.options) << bad[1];
        EXPECT_EQ(r.result.exitCode, CommandLine::kUsageError);
        EXPECT_NE(r.err.find("--"), std::string::npos) << r.err;
    }
    // 2028 is a leap year, so the same day is valid here. The time text may be empty.
    EXPECT_TRUE(CommandLine::ParseLocalTime("2028-02-29", ""));
}

TEST(AppCommandLineTest, ParseIntAcceptsOnlyWholeNumbersInIntRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Leading zeros do not switch to octal: "0042" is 42. Both ends of the range pass and one step
    // beyond either gives nothing. The lowest value is written as -2147483647 - 1 because
    // 2147483648 does not fit an int before the minus applies. Spaces are not skipped, on either
    // side.
    const std::vector<Case> cases{
        {"0", 0},
        {"-0", 0},
        {"+15", 15},
        {"0042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"", {}},
        {"+", {}},
        {"-", {}},
        {"++1", {}},
        {"+-1", {}},
        {"1.0", {}},
        {"1e2", {}},
        {"12abc", {}},
        {" 1", {}},
        {"1 ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(CommandLine::ParseInt(c.text), c.value);
    }
}

TEST(AppDataFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::optional<fs::path> expected;
    };
    // XDG_DATA_HOME counts when it is an absolute path; an empty or relative one falls through to
    // HOME. HOME has to be absolute as well, and with neither usable there is no default at all.
    const std::vector<Case> cases{
        {"xdg wins", "/x/data", "/home/p", fs::path("/x/data/catnook")},
        {"no xdg", std::nullopt, "/home/p", fs::path("/home/p/.local/share/catnook")},
        {"empty xdg", "", "/home/p", fs::path("/home/p/.local/share/catnook")},
        {"relative xdg is ignored", "data", "/home/p", fs::path("/home/p/.local/share/catnook")},
        {"nothing usable", std::nullopt, "relative", std::nullopt},
        {"nothing at all", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands in for the process environment, so the variables of the machine running the suite
        // cannot change the outcome.
        auto env = [&](const char* name) -> std::optional<std::string> {
            // The string_view makes this compare the characters; two char pointers would be
            // compared by address.
            if (std::string_view(name) == "XDG_DATA_HOME") return c.xdg;
            if (std::string_view(name) == "HOME") return c.home;
            return std::nullopt;
        };
        EXPECT_EQ(DataFolder::Default(env), c.expected);
    }
}

TEST(AppDataFolderTest, PrepareCreatesNestedFoldersAndRefusesFiles) {
    engine::test::TempFolder sandbox;
    std::string error;
    // Neither "a" nor "b" exists yet, so both levels have to be created in one call.
    const std::optional<fs::path> made = DataFolder::Prepare(sandbox.Path() / "a" / "b", error);
    ASSERT_TRUE(made) << error;
    EXPECT_TRUE(made->is_absolute());
    EXPECT_TRUE(fs::is_directory(*made));
    // Preparing again is fine: it is the normal start of every later launch.
    EXPECT_TRUE(DataFolder::Prepare(*made, error)) << error;

    // The stream written next is a temporary and closes at the end of its statement, so the file
    // is complete before Prepare sees it.
    const fs::path file = sandbox.Path() / "file";
    { std::ofstream(file) << "x"; }
    // Emptied so that the path found below must come from the next call and not from an earlier
    // one.
    error.clear();
    EXPECT_FALSE(DataFolder::Prepare(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    // No folder can be created beneath a regular file. This must come back as a refusal too, since
    // an exception would fail the test.
    EXPECT_FALSE(DataFolder::Prepare(file / "below", error));
}

}  // namespace
}  // namespace catnook::app::test
