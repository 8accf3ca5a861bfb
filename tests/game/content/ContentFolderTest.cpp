// The content folder: the campaign, collection, hints and level files read together, checked
// against each other, and what the game gets when some of it is broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "game/Scenes/ContentFolder.h"
#include "game/Scenes/GameBoot.h"
#include "support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

// Builds one level file's text. `cats` is pasted in unquoted as the first cat's position, so it
// must be a JSON array such as "[-5, 2]"; the second cat stays at [3, 0]. Two calls with the
// default therefore give identical cats under different ids, which the daily tests rely on. The
// text must end in the object's closing brace: the "unknown music" case cuts off that one
// character to append another field.
std::string LevelText(const std::string& id, const std::string& cats = "[-3, 0]") {
    return R"({"id": ")" + id + R"(", "bounds": {"x": -10, "y": -10, "width": 20, "height": 20},
        "cats": [{"position": )" +
           cats + R"(, "radius": 1.2, "size": 2}, {"position": [3, 0], "radius": 1.2, "size": 2}]})";
}

// Two settings (two levels, one level) and their two animals.
std::map<std::string, std::string> GoodFiles() {
    // Each call returns a new map, so a test can replace or erase entries without affecting the
    // next case. D1 and D2 are given cat positions of their own because a daily level with the
    // same cats as a campaign level is reported. D2 leaves out hintReward so that the default gets
    // read.
    return {
        {"campaign.json", R"({"allSetting": [
            {"levels": [{"levelScene": "A1"}, {"levelScene": "A2"}], "settingMainMenuName": "Attic",
             "settingMainMenuIcon": "attic", "collectableReward": {"uniqueID": "mouse"}},
            {"levels": [{"levelScene": "B1"}], "settingMainMenuName": "Barn",
             "settingMainMenuIcon": "barn", "collectableReward": {"uniqueID": "owl"}}]})"},
        {"collection.json", R"({"data": [
            {"uniqueID": "mouse", "icon": "mouse", "name": "Mouse", "description": "Small."},
            {"uniqueID": "owl", "icon": "owl", "name": "Owl", "description": "Wise."}]})"},
        {"hints.json", R"({"startHintCount": 3,
            "hintTargetLevelCurve": [{"time": 0, "value": 4, "inTangent": 0, "outTangent": 0}],
            "hintRewardCurve": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0},
                                {"time": 10, "value": 3, "inTangent": 0, "outTangent": 0}]})"},
        {"levels/B1.json", LevelText("B1")},
        {"levels/A2.json", LevelText("A2")},
        {"levels/A1.json", LevelText("A1")},
        {"daily.json", R"({"levels": [{"levelScene": "D1", "hintReward": 3}, {"levelScene": "D2"}]})"},
        {"levels/D1.json", LevelText("D1", "[-5, 2]")},
        {"levels/D2.json", LevelText("D2", "[4, -6]")},
    };
}

// gtest builds a new fixture for each TEST_F, so the folder is shared by the cases looped over
// inside one test but not between tests.
class ContentFolderTest : public ::testing::Test {
protected:
    // Can be called repeatedly on the same folder: existing directories are accepted and each file
    // is truncated and rewritten. Nothing is deleted, though, so a name written by an earlier case
    // would still be there for the next. The looped cases therefore only replace the text of files
    // that GoodFiles already has; leaving a file out needs a test of its own.
    ContentFolder::Result Load(const std::map<std::string, std::string>& files) {
        std::filesystem::create_directories(folder_.Path() / "levels");
        // The stream is a temporary, closed at the end of the statement, so every file is flushed
        // before the loader reads it. Only the levels subfolder is created, so a name in any other
        // subfolder would silently write nothing.
        for (const auto& [name, text] : files) std::ofstream(folder_.Path() / name) << text;
        return ContentFolder::Load(folder_.Path());
    }

    engine::test::TempFolder folder_;
};

TEST_F(ContentFolderTest, GoodFolderGivesTheCampaignWithItsLevelsAndRewards) {
    const auto result = Load(GoodFiles());
    EXPECT_TRUE(result.problems.empty()) << ::testing::PrintToString(result.problems);
    const GameContent& content = result.content;
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(content.campaign->allSetting.size(), 2u);
    EXPECT_EQ(content.campaign->allSetting[0]->settingMainMenuName, "Attic");
    // The reward is the collection's own animal, not a copy: owned animals are matched by identity.
    EXPECT_EQ(content.campaign->allSetting[1]->collectableReward, content.collection->Find("owl"));
    std::vector<std::string> ids;
    for (const auto& level : content.levels) ids.push_back(level.id);
    // D1 and D2 sit in the same levels folder but must not show up here; they are delivered in
    // dailyLevels.
    EXPECT_EQ(ids, (std::vector<std::string>{"A1", "A2", "B1"})) << "campaign order, not file order";
    EXPECT_EQ(content.startHintCount, 3);
    // The target curve has a single key, 4 at time 0, so 7 completed levels, well past that key,
    // still give 4.
    EXPECT_EQ(content.hints->GetTargetHint(7), 4);
    EXPECT_EQ(content.hints->GetRewardAt(0), 1);
    ASSERT_EQ(content.daily.size(), 2u);
    EXPECT_EQ(content.daily[0]->HintReward(), 3);
    EXPECT_EQ(content.daily[1]->HintReward(), 2) << "the default";
    ASSERT_EQ(content.dailyLevels.size(), 2u);
    // dailyLevels follows the order of the rotation, so index 1 is D2 in both lists.
    EXPECT_EQ(content.dailyLevels[1].id, "D2");
}

// A daily entry without a level of its own is reported and left out of the rotation.
TEST_F(ContentFolderTest, DailyEntriesNeedLevelsOfTheirOwn) {
    // `changes` is laid over GoodFiles by file name, `problem` is the start of the one expected
    // report, and `kept` is how many of the two daily entries survive. An empty text writes an
    // empty file rather than removing it, hence "not valid JSON" in the first case.
    // LevelText("D2") falls back to the default cats, which makes it a copy of A1.
    struct Case {
        const char* name;
        std::map<std::string, std::string> changes;
        std::string problem;
        std::size_t kept;
    } cases[] = {
        {"no rotation file", {{"daily.json", ""}}, "daily.json: not valid JSON", 0},
        {"a campaign level",
         {{"daily.json", R"({"levels": [{"levelScene": "D1"}, {"levelScene": "A2"}]})"}},
         "daily.json: levels[1].levelScene: \"A2\" is a campaign level",
         1},
        {"a copy of a campaign level",
         {{"levels/D2.json", LevelText("D2")}},
         "levels/D2.json: cats: the same as levels/A1.json",
         1},
        {"no level file",
         {{"daily.json", R"({"levels": [{"levelScene": "D1"}, {"levelScene": "D9"}]})"}},
         "daily.json: levels[1].levelScene: no usable level file levels/D9.json",
         1},
        {"listed twice",
         {{"daily.json", R"({"levels": [{"levelScene": "D1"}, {"levelScene": "D1"}]})"}},
         "daily.json: levels[1].levelScene: \"D1\" is listed twice",
         1},
        {"negative reward",
         {{"daily.json", R"({"levels": [{"levelScene": "D1"}, {"levelScene": "D2", "hintReward": -1}]})"}},
         "daily.json: levels[1].hintReward: must be 0 or more",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto files = GoodFiles();
        for (const auto& [name, text] : c.changes) files[name] = text;
        const auto result = Load(files);
        // Exactly one report: a bad daily entry must not set off further complaints about the same
        // fault.
        ASSERT_EQ(result.problems.size(), 1u) << ::testing::PrintToString(result.problems);
        // rfind with position 0 can only match at the very start, so this is a prefix test; the
        // parser's own wording after the prefix is left open.
        EXPECT_EQ(result.problems[0].rfind(c.problem, 0), 0u) << result.problems[0];
        EXPECT_EQ(result.content.campaign->allSetting.size(), 2u) << "the campaign is not touched";
        EXPECT_EQ(result.content.daily.size(), c.kept);
        // The entries and their layouts have to shrink together, or an index into one would no
        // longer fit the other.
        EXPECT_EQ(result.content.dailyLevels.size(), c.kept);
    }
}

// What each fault is reported as, and whether the game keeps the folder's campaign.
TEST_F(ContentFolderTest, FaultsAreListedAndFallBackSafely) {
    // `campaignKept` is false where the campaign or the collection is at fault, and true for level
    // and hint faults. In the nesting case, `{"allSetting":` takes 14 bytes and opens depth 1; 63
    // lists reach depth 64 at byte 77, so the list opened at byte 78 is the first one too deep.
    struct Case {
        const char* name;
        std::map<std::string, std::string> changes;
        std::string problem;
        bool campaignKept;
    } cases[] = {
        {"level file empty", {{"levels/A2.json", ""}}, "levels/A2.json: not valid JSON (at byte 1)", true},
        {"level id not its file's name",
         {{"levels/A2.json", LevelText("A3")}},
         "levels/A2.json: id: \"A3\" does not match the file's name",
         true},
        {"unknown music",
         {{"levels/A2.json",
           LevelText("A2").substr(0, LevelText("A2").size() - 1) + R"(, "music": ["Jazz"]})"}},
         "levels/A2.json: music[0]: no sound is named \"Jazz\"",
         true},
        {"first level with one cat",
         {{"levels/A1.json", R"({"id": "A1", "bounds": {"x": -10, "y": -10, "width": 20, "height": 20},
            "cats": [{"position": [-3, 0], "radius": 1.2, "size": 2}]})"}},
         "levels/A1.json: cats: the campaign's first level needs at least 2 cats, has 1",
         true},
        {"campaign malformed", {{"campaign.json", "{"}}, "campaign.json: not valid JSON", false},
        // Deep enough to overflow the stack once copied as a tree: refused before one is built.
        {"campaign nested too deep",
         {{"campaign.json",
           R"({"allSetting":)" + std::string(90000, '[') + std::string(90000, ']') + R"(,"b":1})"}},
         "campaign.json: not valid JSON (nested deeper than 64 lists and objects at byte 78)",
         false},
        // A number beyond a double's range is an error of its own to the parser, not a parse error.
        {"level number overflow",
         {{"levels/A2.json", R"({"t": 1e400})"}},
         "levels/A2.json: not valid JSON (number overflow",
         true},
        {"campaign number overflow",
         {{"campaign.json", R"({"t": 1e400})"}},
         "campaign.json: not valid JSON (number overflow",
         false},
        {"collection number overflow",
         {{"collection.json", R"({"t": 1e400})"}},
         "collection.json: not valid JSON (number overflow",
         false},
        {"hints number overflow",
         {{"hints.json", R"({"startHintCount": 1e400})"}},
         "hints.json: not valid JSON (number overflow",
         true},
        {"reward names no animal",
         {{"collection.json", R"({"data": [{"uniqueID": "mouse", "name": "M", "description": "D"}]})"}},
         "campaign.json: allSetting[1].collectableReward: no collectable has uniqueID \"owl\"",
         false},
        {"animal id twice",
         {{"collection.json", R"({"data": [{"uniqueID": "mouse", "name": "M", "description": "D"},
            {"uniqueID": "mouse", "name": "O", "description": "D"}]})"}},
         "collection.json: data[1].uniqueID: \"mouse\" is used twice",
         false},
        {"level played twice",
         {{"campaign.json", R"({"allSetting": [{"levels": [{"levelScene": "A1"}, {"levelScene": "A1"}],
            "settingMainMenuName": "Attic", "collectableReward": {"uniqueID": "mouse"}}]})"}},
         "campaign.json: allSetting[0].levels[1].levelScene: \"A1\" is already "
         "allSetting[0].levels[0].levelScene",
         false},
        {"misspelt field",
         {{"collection.json", R"({"data": [{"uniqueID": "mouse", "name": "M", "description": "D"},
            {"uniqueID": "owl", "name": "O", "descripton": "D"}]})"}},
         "collection.json: data[1].descripton: unknown field",
         false},
        {"a schedule that never needs a level",
         {{"hints.json", R"({"hintTargetLevelCurve": [{"time": 0, "value": 0.5}]})"}},
         "hints.json: hintTargetLevelCurve: at 0 completed levels gives 0",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto files = GoodFiles();
        for (const auto& [name, text] : c.changes) files[name] = text;
        const auto result = Load(files);
        // Unlike the daily cases, more than one report is allowed here, but the fault itself has
        // to come first in the list.
        ASSERT_FALSE(result.problems.empty());
        EXPECT_EQ(result.problems[0].rfind(c.problem, 0), 0u) << ::testing::PrintToString(result.problems);
        // The folder's campaign is recognised by its two settings, so this check works only while
        // the fallback campaign has a different number.
        EXPECT_EQ(result.content.campaign->allSetting.size() == 2, c.campaignKept);
        // Kept or replaced, the campaign handed to the game has to pass its own checks.
        EXPECT_TRUE(result.content.campaign->Problems().empty());
        // The good folder's curve gives 4 and the default schedule gives 5, so the value shows
        // which one is in use. A fault in any other file must leave the folder's hints in place.
        EXPECT_EQ(result.content.hints->GetTargetHint(0), c.changes.count("hints.json") ? 5 : 4)
            << "a broken schedule gives the default one";
    }
}

TEST_F(ContentFolderTest, ALevelWithoutAFileIsNamedByTheCampaign) {
    auto files = GoodFiles();
    files.erase("levels/A2.json");
    const auto result = Load(files);
    // Compares the whole list, so the wording is exact and no second problem may appear.
    EXPECT_EQ(result.problems,
              std::vector<std::string>{
                  "campaign.json: allSetting[0].levels[1].levelScene: no usable level file levels/A2.json"});
    // A1 and B1 stay usable; only the level without a file is dropped.
    EXPECT_EQ(result.content.levels.size(), 2u);
}

// A campaign level with no layout still has a scene: it goes back to the menu instead of leaving
// the player on a covered screen.
TEST(UnavailableLevel, ReturnsToTheMenu) {
    testing::GameHarness::Options options;
    options.content = GameContent::BuiltIn();
    // Removes the layouts but leaves the campaign's settings, so the level can still be entered
    // with nothing to build it from. This has to happen before the harness is constructed from the
    // options.
    options.content->levels.clear();
    testing::GameHarness game(options);
    // Reaching the level first matters: without it, a game that went straight to the menu would
    // pass as well.
    ASSERT_TRUE(game.RunUntilScene(SceneNames::FirstLevel, 10));
    EXPECT_TRUE(game.RunUntilScene(SceneNames::Menu, 10));
    // Runs on for a second to show that the menu stays, rather than leading straight back into the
    // level.
    game.RunSeconds(1);
    EXPECT_EQ(game.ActiveSceneName(), SceneNames::Menu);
}

}  // namespace
}  // namespace catnook
