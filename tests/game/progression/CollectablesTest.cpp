// The collection: a setting's animal is granted when its last level is won, once, whatever the
// number of passes through the campaign.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "tests/game/progression/CampaignFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;
using Owned = std::vector<std::string>;

std::string Stored() {
    return engine::PlayerPrefs::GetString(CollectablesManager::kSaveKey, "");
}

TEST(Collectables, OnlyTheLastLevelOfASettingGrantsItsAnimalAndOnlyOnce) {
    struct Win {
        Owned owned;
        const char* stored;
    } wins[] = {
        {{}, ""},
        {{"animal-0"}, R"({"ownedCollectables":["animal-0"]})"},
        {{"animal-0"}, R"({"ownedCollectables":["animal-0"]})"},
        {{"animal-0", "animal-1"}, R"({"ownedCollectables":["animal-0","animal-1"]})"},
        // The second pass through the campaign.
        {{"animal-0", "animal-1"}, R"({"ownedCollectables":["animal-0","animal-1"]})"},
        {{"animal-0", "animal-1"}, R"({"ownedCollectables":["animal-0","animal-1"]})"},
        {{"animal-0", "animal-1"}, R"({"ownedCollectables":["animal-0","animal-1"]})"},
        {{"animal-0", "animal-1"}, R"({"ownedCollectables":["animal-0","animal-1"]})"},
    };
    GameHarness game(fixtures::WithContent(fixtures::TwoByTwoCampaign()));
    game.Step();
    auto& progression = *game.Project<ProggressionManager>();
    auto& collection = *game.Project<CollectablesManager>();
    ASSERT_EQ(collection.AllCollectables().size(), 2u);
    for (std::size_t i = 0; i < std::size(wins); ++i) {
        SCOPED_TRACE(i + 1);
        progression.AddProggress();
        EXPECT_EQ(collection.OwnedCollectables(), wins[i].owned);
        EXPECT_EQ(Stored(), wins[i].stored);
    }
}

// An id the content no longer has stays stored but is not counted as owned; a repeat grant must
// not write, so the stored text stays exactly what the player had.
TEST(Collectables, UnknownStoredIdsAreKeptButNotCountedAndRepeatGrantsWriteNothing) {
    const char* stored = R"({"ownedCollectables":["animal-1","gone-animal"]})";
    auto content = fixtures::TwoByTwoCampaign();
    GameHarness game(fixtures::WithContent(content, {{CollectablesManager::kSaveKey, stored}}));
    game.Step();
    auto& collection = *game.Project<CollectablesManager>();
    EXPECT_EQ(collection.OwnedCollectables(), Owned{"animal-1"});
    engine::PlayerPrefs::DeleteKey(CollectablesManager::kSaveKey);
    collection.AddOwnedCollectable(*content.collection->data[1]);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CollectablesManager::kSaveKey));

    collection.AddOwnedCollectable(*content.collection->data[0]);
    EXPECT_EQ(Stored(), R"({"ownedCollectables":["animal-1","gone-animal","animal-0"]})");
    EXPECT_EQ(collection.OwnedCollectables(), (Owned{"animal-1", "animal-0"}));
}

}  // namespace
}  // namespace catnook
