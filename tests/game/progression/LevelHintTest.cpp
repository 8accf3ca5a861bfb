// Hints in a level: which cat a hint goes to, what it costs, the zoom and the glide, and the
// advertisement asked for when the stock is empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/UI/LevelCanvasBase.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

GameHarness::Options HintLevel(std::vector<FindPointLayout> points, int stock) {
    auto options = fixtures::Level(std::move(points));
    options.prefs.push_back(
        {HintGlobalData::kSaveKey, "{\"currentHintCount\":" + std::to_string(stock) + "}"});
    return options;
}

struct HintLevelTest : ::testing::Test {
    std::unique_ptr<GameHarness> game;
    LevelHintManager* hints = nullptr;
    GameplayLevelCameraController* camera = nullptr;
    FindManager* find = nullptr;
    int applyStarts = 0, applyEnds = 0, lost = 0;
    std::vector<engine::Subscription> subscriptions;

    void Start(std::vector<FindPointLayout> points, int stock) {
        game = std::make_unique<GameHarness>(HintLevel(std::move(points), stock));
        ASSERT_TRUE(game->RunUntilLevelStarted());
        hints = game->InScene<LevelHintManager>();
        camera = game->InScene<GameplayLevelCameraController>();
        find = game->InScene<FindManager>();
        ASSERT_TRUE(hints && camera && find);
        subscriptions.push_back(hints->OnApplyStart.Subscribe([this] { ++applyStarts; }));
        subscriptions.push_back(hints->OnApplyEnd.Subscribe([this] { ++applyEnds; }));
        subscriptions.push_back(hints->OnHintLost.Subscribe([this] { ++lost; }));
    }
    glm::vec3 LookTarget() const { return camera->defaultCameraLookTarget->transform().position(); }
    std::vector<bool> Outlined() const {
        std::vector<bool> outlined;
        for (auto* p : find->allFindPoints) outlined.push_back(p->IsOutlined());
        return outlined;
    }
};

// Successive hints mark different cats, nearest to the view first; once all are marked a hint
// goes to the nearest marked one again and still costs a hint.
TEST_F(HintLevelTest, HintsMarkTheNearestUnmarkedCatThenTheNearestMarkedOne) {
    ASSERT_NO_FATAL_FAILURE(Start({{{2, 0}, 1}, {{-5, 0}, 1}}, 3));
    struct Use {
        glm::vec3 glideTo;
        std::vector<bool> outlined;
    } uses[] = {
        {{2, 0, 0}, {true, false}},
        {{-5, 0, 0}, {true, true}},
        {{-5, 0, 0}, {true, true}},
    };
    for (std::size_t i = 0; i < std::size(uses); ++i) {
        SCOPED_TRACE(i + 1);
        hints->ProccessHintButtonClick(false);
        EXPECT_EQ(hints->HintCount(), 3 - static_cast<int>(i) - 1);
        EXPECT_EQ(lost, static_cast<int>(i) + 1);
        EXPECT_EQ(Outlined(), uses[i].outlined);
        game->RunSeconds(1.5);
        EXPECT_NEAR(LookTarget().x, uses[i].glideTo.x, 1e-3);
        EXPECT_NEAR(LookTarget().y, uses[i].glideTo.y, 1e-3);
    }
    EXPECT_EQ(game->Project<HintGlobalData>()->currentHintCount(), 0);
}

// The canvas takes no input during the glide; the apply events come at once, not after it.
TEST_F(HintLevelTest, TheCanvasIsLockedForTheGlideOnly) {
    ASSERT_NO_FATAL_FAILURE(Start({{{4, 4}, 1}}, 1));
    auto* canvas = game->InScene<LevelCanvasBase>();
    ASSERT_TRUE(canvas);
    ASSERT_TRUE(canvas->interactable());
    hints->ProccessHintButtonClick(true);
    EXPECT_EQ(applyStarts, 1);
    EXPECT_EQ(applyEnds, 1);
    EXPECT_FALSE(canvas->interactable());
    game->RunSeconds(0.3);
    EXPECT_FALSE(canvas->interactable());
    game->RunSeconds(0.4);
    EXPECT_TRUE(canvas->interactable());
}

// The zoom is for cats out of view, and only when the caller asks for it.
TEST(LevelHint, OnlyACatOutOfViewIsZoomedTo) {
    struct Case {
        glm::vec2 cat;
        bool inView;
        bool withZoom;
    } cases[] = {{{2, 0}, true, true}, {{0, 20}, false, true}, {{0, 20}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cat.x << "," << c.cat.y << " withZoom " << c.withZoom);
        GameHarness game(HintLevel({{c.cat, 1}}, 1));
        ASSERT_TRUE(game.RunUntilLevelStarted());
        auto* camera = game.InScene<GameplayLevelCameraController>();
        const float before = camera->CurrentSize();
        ASSERT_EQ(camera->IsLookPoint({c.cat, 0}), c.inView);
        game.InScene<LevelHintManager>()->ProccessHintButtonClick(c.withZoom);
        game.RunSeconds(1);
        // 0.8 of the fixture's lens range 12..19.
        EXPECT_FLOAT_EQ(camera->CurrentSize(), c.withZoom && !c.inView ? 17.6f : before);
    }
}

// With no stock a hint is offered for an advertisement; with none to show, the player is warned
// and nothing is spent or marked.
TEST_F(HintLevelTest, AnEmptyStockAsksForAnAdvertisementAndWithoutOneNothingHappens) {
    ASSERT_NO_FATAL_FAILURE(Start({{{2, 0}, 1}, {{-5, 0}, 1}}, 1));
    std::vector<std::string> warnings;
    auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    hints->ProccessHintButtonClick(true);
    EXPECT_EQ(hints->HintCount(), 0);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(warnings.empty());

    hints->ProccessHintButtonClick(true);
    EXPECT_EQ(hints->HintCount(), 0);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(applyStarts, 1);
    EXPECT_EQ(Outlined(), (std::vector<bool>{true, false}));
    EXPECT_EQ(game->Project<HintGlobalData>()->currentHintCount(), 0);
    EXPECT_EQ(warnings, std::vector<std::string>{"No ads available!"});
}

}  // namespace
}  // namespace catnook
