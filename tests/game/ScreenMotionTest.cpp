// A screen's motion given to its widgets: panels take the screen's pop, buttons punch when
// pressed and come back to rest, counters punch when their text changes, titles come in
// character by character; and the records read from the content folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/Scenes/ContentFolder.h"
#include "game/UI/Motion/PunchOnClick.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableScaleAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

using engine::GameObject;
using Features::SimpleAnimation::SimpleAnimationExtensions;

class ScreenMotionTest : public engine::testing::EngineTest {
protected:
    ScreenMotionTest() {
        engine.registry().Register("ui", [](engine::Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
        root_ = &GameObject::CreateUI("canvas");
        root_->AddComponent<engine::Canvas>();
        panel_ = &GameObject::CreateUI("panel", root_);
        ShowHidePanel::Pop(*panel_);
        auto& buttonObject = GameObject::CreateUI("playButton", panel_);
        button_ = &buttonObject.AddComponent<engine::Button>();
        counter_ = &GameObject::CreateUI("counterText", panel_).AddComponent<engine::Label>();
        counter_->text = "0/8";
        title_ = &GameObject::CreateUI("titleText", panel_).AddComponent<engine::Label>();
        title_->text = "Well done";
        panel_->SetActive(false);
        motion_.panelPopIn.startScale = glm::vec3(0.5f);
        motion_.counters = {"counterText"};
        motion_.titles = {"titleText"};
    }

    void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    ScreenMotion motion_;
    GameObject* root_ = nullptr;
    GameObject* panel_ = nullptr;
    engine::Button* button_ = nullptr;
    engine::Label* counter_ = nullptr;
    engine::Label* title_ = nullptr;
};

TEST_F(ScreenMotionTest, WidgetsMoveAsTheScreenSays) {
    motion_.Apply(*root_);
    using Features::SimpleAnimation::CoreModule::OnEnableAnimations::OnEnableScaleAnimation;
    EXPECT_EQ(panel_->GetComponent<OnEnableScaleAnimation>()->settings.startScale, glm::vec3(0.5f));

    SimpleAnimationExtensions::SetActiveWithAnimation(panel_);
    Step();
    auto* animator =
        title_->GetComponent<Features::SimpleAnimation::TextAddon::TextAnimatorHolder>()->Animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCharColor(0).a, 0);  // the title waits for the pop
    Run(0.3f);
    EXPECT_EQ(animator->GetCharColor(0).a, 255);  // the first character is in,
    EXPECT_LT(animator->GetCharColor(8).a, 255);  // the last one still coming
    Run(0.5f);
    EXPECT_EQ(animator->GetCharColor(8).a, 255);
    EXPECT_EQ(animator->GetCharOffset(8), glm::vec3(0));

    // The counter's first text is no change; a new one punches it and it comes back to rest.
    auto& counterScale = counter_->transform().localScale;
    Step(2);
    EXPECT_EQ(counterScale, glm::vec3(1));
    counter_->text = "1/8";
    Step(4);
    EXPECT_GT(counterScale.x, 1.0f);
    Run(0.5f);
    EXPECT_EQ(counterScale, glm::vec3(1));

    // Presses in quick succession squeeze the button from its rest, never drifting it.
    auto& buttonScale = button_->transform().localScale;
    ASSERT_TRUE(button_->Click());
    Step(3);
    EXPECT_LT(buttonScale.x, 1.0f);
    ASSERT_TRUE(button_->Click());
    Step(3);
    ASSERT_TRUE(button_->Click());
    Run(0.5f);
    EXPECT_EQ(buttonScale, glm::vec3(1));
    EXPECT_NE(button_->GetComponent<PunchOnClick>(), nullptr);
}

// A screen file fills its record over the built-in motion; a broken one is a problem and leaves
// the screen as built in; a screen without a file is no problem.
TEST(ScreenMotionContent, ScreenFilesFillTheirRecords) {
    engine::test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "ui");
    std::ofstream(folder.Path() / "ui/Level.json") << R"({"counters": ["lifeText"],
        "coverShow": {"animationTime": {"singleValue": 0.5}}})";
    std::ofstream(folder.Path() / "ui/Menu.json") << R"({"counters": 3})";
    const auto result = ContentFolder::Load(folder.Path());
    const auto& motion = result.content.motion;
    ASSERT_EQ(motion.count("Level"), 1u);
    EXPECT_EQ(motion.at("Level").counters, (std::vector<std::string>{"lifeText"}));
    EXPECT_FLOAT_EQ(motion.at("Level").coverShow.animationTime.Value(), 0.5f);
    EXPECT_FLOAT_EQ(motion.at("Level").coverHide.animationTime.Value(),
                    ScreenMotion::BuiltIn().coverHide.animationTime.Value());
    EXPECT_EQ(motion.count("Menu"), 0u);
    int menuProblems = 0, otherUiProblems = 0;
    for (const auto& line : result.problems) {
        menuProblems += line.rfind("ui/Menu.json", 0) == 0;
        otherUiProblems += line.rfind("ui/", 0) == 0 && line.rfind("ui/Menu.json", 0) != 0;
    }
    EXPECT_GE(menuProblems, 1);
    EXPECT_EQ(otherUiProblems, 0);
}

// A motion value of the right type but out of range (an easing that is none of the curves, a
// fade of an hour) is named by the file and the field, and the screen keeps the built-in motion:
// nothing in a screen file can end the game or hold a screen for good.
TEST(ScreenMotionContent, ValuesOutOfRangeLeaveTheScreenAsBuiltIn) {
    struct Case {
        const char* screen;
        std::string text;
        const char* problem;  // null: in range, the screen takes its record
    } cases[] = {
        {"Boot", R"({"loadingBarCurve": {"toggle": true, "easyValue": -1}})",
         "loadingBarCurve.easyValue: -1"},
        {"Boot", R"({"loadingBarCurve": {"toggle": true, "easyValue": 36}})",
         "loadingBarCurve.easyValue: 36"},
        {"Boot", R"({"loadingBarCurve": {"easyValue": 99}})", "is not an easing"},
        {"Boot", R"({"loadingBarCurve": {"easyValue": 1000}})", "is not an easing"},
        {"Boot", R"({"loadingBarCurve": {"easyValue": 30}})", nullptr},
        {"Global", R"({"coverShow": {"animationTime": {"singleValue": 3600}}})",
         "coverShow.animationTime.singleValue: 3600"},
        {"Global", R"({"coverShow": {"animationTime": {"singleValue": 1e9}}})", "outside 0 to 10"},
        {"Global", R"({"coverHide": {"animationTime": {"singleValue": 1e30}}})", "outside 0 to 10"},
        {"Global", R"({"coverHide": {"delayTime": {"singleValue": -1}}})", "coverHide.delayTime.singleValue"},
        {"Menu", R"({"panelPopIn": {"animationTime": {"toggle": false, "rangeValue": [0.1, 50]}}})",
         "panelPopIn.animationTime.rangeValue[1]"},
        {"Level", R"({"buttonPunch": {"punchScaleSettings": {"duration": {"singleValue": 86400}}}})",
         "buttonPunch.punchScaleSettings.duration.singleValue"},
        {"Global", R"({"coverShow": {"animationTime": {"singleValue": 10}}})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::test::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "ui");
        const std::string file = std::string("ui/") + c.screen + ".json";
        std::ofstream(folder.Path() / file) << c.text;
        const auto result = ContentFolder::Load(folder.Path());
        std::vector<std::string> named;
        for (const auto& line : result.problems)
            if (line.rfind(file, 0) == 0) named.push_back(line);
        if (!c.problem) {
            EXPECT_TRUE(named.empty()) << ::testing::PrintToString(named);
            EXPECT_EQ(result.content.motion.count(c.screen), 1u);
            continue;
        }
        ASSERT_EQ(named.size(), 1u) << ::testing::PrintToString(result.problems);
        EXPECT_NE(named[0].find(c.problem), std::string::npos) << named[0];
        EXPECT_EQ(result.content.motion.count(c.screen), 0u) << "the built-in motion plays";
    }
}

}  // namespace
}  // namespace catnook
