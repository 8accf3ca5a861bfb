// The campaign and collection as content texts: shared records read in place, scene references as
// names, a setting's reward linked to the collection's animal by id, and what makes a campaign
// unplayable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonObject.h"
#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/LevelsSystem/Data/DailyLevelData.h"

namespace catnook {
namespace {

using engine::json::FromJsonOverwrite;
using Lines = std::vector<std::string>;

// Short JSON texts are parsed into campaign and collection objects, which are then linked and
// checked, with no game running. The order matters: the collection is read first, then the
// campaign, then LinkRewards joins the two, and Problems looks at the result. LinkRewards and
// Problems each answer with a list of lines, empty when there is nothing to report. The owl here
// has no icon or description, so the tests can see what an absent field becomes.
constexpr const char* kCollection =
    R"({"data":[{"uniqueID":"fox","icon":"fox-icon","name":"Fox","description":"Red."},)"
    R"({"uniqueID":"owl","name":"Owl"}]})";

TEST(CampaignData, ReadsSettingsAndLinksEachRewardToTheCollectionsAnimal) {
    AllCollectablesData collection;
    ASSERT_TRUE(FromJsonOverwrite(kCollection, collection).ok);
    AllSettingData campaign;
    auto read = FromJsonOverwrite(
        R"({"allSetting":[{"levels":[{"levelScene":"A1"},{"levelScene":"A2"}],"settingMainMenuName":"Meadow",)"
        R"("settingMainMenuIcon":"meadow","collectableReward":{"uniqueID":"owl"}}]})",
        campaign);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(campaign.allSetting.size(), 1u);
    const auto& setting = *campaign.allSetting[0];
    ASSERT_EQ(setting.levels.size(), 2u);
    EXPECT_EQ(setting.levels[1]->LevelScene().SceneName(), "A2");
    EXPECT_EQ(setting.SettingMainMenuIcon(), "meadow");

    EXPECT_EQ(campaign.LinkRewards(collection), Lines{});
    // Both sides are the same shared record, not an equal copy: the parsed reward carried only the
    // id "owl", and linking put the collection's second entry in its place.
    EXPECT_EQ(setting.CollectableReward(), collection.data[1]);
    EXPECT_EQ(campaign.Problems(), Lines{});
    // Writing after the link spells out the whole owl, its absent icon and description as empty
    // strings, and puts the icon before the menu name although the input had them the other way
    // round.
    EXPECT_EQ(
        engine::json::ToJson(campaign),
        R"({"allSetting":[{"levels":[{"levelScene":"A1"},{"levelScene":"A2"}],"settingMainMenuIcon":"meadow",)"
        R"("settingMainMenuName":"Meadow","collectableReward":{"uniqueID":"owl","icon":"","name":"Owl",)"
        R"("description":""}}]})");
}

TEST(CampaignData, ProblemsNameTheRecordAndTheField) {
    // link is what LinkRewards must return and problems what Problems must return after it. In the
    // last case linking reports only "lynx" in setting 1 and passes over setting 0, which names no
    // reward; Problems then reports only setting 0.
    struct Case {
        const char* campaign;
        Lines link;
        Lines problems;
    } cases[] = {
        {R"({"allSetting":[]})", {}, {"allSetting: the campaign has no settings"}},
        {R"({"allSetting":[{"collectableReward":{"uniqueID":"fox"}}]})",
         {},
         {"allSetting[0].levels: no levels"}},
        {R"({"allSetting":[{"levels":[{"levelScene":"A1"},{}],"collectableReward":{"uniqueID":"fox"}}]})",
         {},
         {"allSetting[0].levels[1].levelScene: not set"}},
        {R"({"allSetting":[{"levels":[{"levelScene":"A1"}]}]})",
         {},
         {"allSetting[0].collectableReward: not set"}},
        {R"({"allSetting":[{"levels":[{"levelScene":"A1"}]},{"levels":[{"levelScene":"B1"}],)"
         R"("collectableReward":{"uniqueID":"lynx"}}]})",
         {"allSetting[1].collectableReward: no collectable has uniqueID \"lynx\""},
         {"allSetting[0].collectableReward: not set"}},
    };
    AllCollectablesData collection;
    ASSERT_TRUE(FromJsonOverwrite(kCollection, collection).ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.campaign);
        AllSettingData campaign;
        // Every text here parses cleanly: an absent field is no read error and shows up only in
        // the later checks.
        ASSERT_TRUE(FromJsonOverwrite(c.campaign, campaign).ok);
        EXPECT_EQ(campaign.LinkRewards(collection), c.link);
        EXPECT_EQ(campaign.Problems(), c.problems);
    }
}

TEST(CampaignData, WrongTypesAreReportedWithTheirPath) {
    AllSettingData campaign;
    auto read = FromJsonOverwrite(R"({"allSetting":[{"levels":[{"levelScene":7}]}]})", campaign);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("allSetting[0].levels[0].levelScene"), std::string::npos) << read.error;

    DailyLevelData daily;
    EXPECT_TRUE(FromJsonOverwrite(R"({"levelScene":"Daily"})", daily).ok);
    // The text gives no hint reward, so this 2 is the default that reading leaves in place.
    EXPECT_EQ(daily.HintReward(), 2);
    EXPECT_EQ(daily.LevelScene().SceneName(), "Daily");
}

}  // namespace
}  // namespace catnook
