#include <gtest/gtest.h>

#include <climits>

#include <glm/gtc/quaternion.hpp>

#include "engine/json/JsonObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopFadePreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopMovePreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopPunchPreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopScalePreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/MovePreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/RotatePreset.h"
#include "tests/kit/AnimationFixture.h"

namespace kit_tests {
namespace {

using namespace Features::SimpleAnimation;
using namespace Features::SimpleAnimation::CoreModule::Presets;
using MoveType = MovePreset::MoveType;

constexpr float kEps = 1e-3f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

using PresetTest = AnimationTest;

// Rest (10, 20, 0), offset (0, -100, 0): where the move starts, where it is when it calls back,
// and where it is left once the reset has run.
TEST_F(PresetTest, MoveRunsBetweenRestAndOffsetAndResetsAtTheEnd) {
    struct Case {
        AnimateType type;
        bool reset;
        glm::vec3 start, atCallback, left;
    };
    const glm::vec3 rest{10, 20, 0};
    const glm::vec3 away{10, -80, 0};
    for (const Case& c : {Case{AnimateType::FromValue, true, away, rest, rest},
                          Case{AnimateType::ToValue, true, rest, away, rest},
                          Case{AnimateType::ToValue, false, rest, away, away}}) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.reset);
        auto& object = Make("mover");
        engine::Transform& t = object.transform();
        t.localPosition = {50, 50, 0};  // wherever it happens to be; the rest value is what counts
        MovePreset preset;
        preset.offset = {0, -100, 0};
        preset.moveTargetType = c.type;
        preset.isResetValuesOnCompleted = c.reset;
        preset.animationTime = 1.0f;
        preset.SetStartValues(t, rest);
        ExpectNear(t.localPosition, c.start);

        glm::vec3 atCallback{-1};
        int calls = 0;
        preset
            .CreateTween(t, rest,
                         [&] {
                             atCallback = t.localPosition;
                             ++calls;
                         })
            ->Play();
        Run(0.5f);
        EXPECT_NEAR(t.localPosition.y, (c.start.y + c.atCallback.y) / 2, 1.0f);
        Run(0.6f);
        EXPECT_EQ(calls, 1);
        ExpectNear(atCallback, c.atCallback);
        ExpectNear(t.localPosition, c.left);
    }
}

// With OnDelayEnd and a 0.5 s delay a rectangle stays put until the delay is over; a plain
// transform takes its start position at once and waits there.
TEST_F(PresetTest, OnDelayEndAppliesTheStartOnARectangleLateAndOnATransformAtOnce) {
    MovePreset preset;
    preset.offset = {0, -100, 0};
    preset.setStartValues = SetStartValuesType::OnDelayEnd;
    preset.delayTime = 0.5f;
    preset.animationTime = 1.0f;

    auto& panel = Make("panel");
    auto& rect = static_cast<engine::RectTransform&>(panel.transform());
    rect.anchoredPosition = {30, 0};
    preset.moveType = MoveType::Anchored;
    preset.CreateTween(rect, glm::vec3(0), nullptr)->Play();

    auto& sprite = Make("sprite");
    engine::Transform& t = sprite.transform();
    t.localPosition = {30, 0, 0};
    MovePreset local = preset;
    local.moveType = MoveType::Local;
    local.CreateTween(t, glm::vec3(0), nullptr)->Play();

    Run(0.25f);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(30, 0));
    ExpectNear(t.localPosition, {0, -100, 0});
    Run(0.3f);  // the delay is over: the rectangle jumped to its start and is moving up
    EXPECT_NEAR(rect.anchoredPosition.x, 0.0f, kEps);
    EXPECT_LT(rect.anchoredPosition.y, -90.0f);
    EXPECT_LT(t.localPosition.y, -90.0f);
    Run(1.0f);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0, 0));
    ExpectNear(t.localPosition, glm::vec3(0));
}

TEST_F(PresetTest, RestRotationIsReadInZeroTo360AndTurnedBackTo) {
    auto& object = Make("dial");
    engine::Transform& t = object.transform();
    t.localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    RotatePreset preset;
    for (auto space : {RotatePreset::RotateSpace::Local, RotatePreset::RotateSpace::World}) {
        preset.rotateSpace = space;
        EXPECT_NEAR(preset.GetDefaultRotation(t).z, 270.0f, kEps);
    }

    // FromValue with a 90 degree offset: from 360 (= 0) back to 270, the short way round.
    preset.offset = {0, 0, 90};
    preset.animationTime = 1.0f;
    const glm::vec3 rest = preset.GetDefaultRotation(t);
    preset.SetStartValues(t, rest);
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation, glm::quat(1, 0, 0, 0))), 1.0f, kEps);
    preset.CreateTween(t, rest, nullptr)->Play();
    Run(0.5f);
    EXPECT_NEAR(preset.GetDefaultRotation(t).z, 315.0f, 1.0f);
    Run(0.6f);
    EXPECT_NEAR(preset.GetDefaultRotation(t).z, 270.0f, kEps);
}

TEST_F(PresetTest, FadingACanvasGroupSetsItsFlagsAtStartAndEnd) {
    auto& panel = Make("panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
    FadePreset preset(0, 1);
    preset.delayTime = 0.2f;
    preset.animationTime = 0.5f;
    int calls = 0;
    preset.CreateTween(group, [&] { ++calls; })->Play();
    Run(0.1f);
    EXPECT_FALSE(group.blocksRaycasts);
    Run(0.2f);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_FALSE(group.interactable);
    Run(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.interactable);
    EXPECT_EQ(calls, 1);
}

// A negative count means without end, kept as INT_MAX; the cycle repeats from startScale, after the
// start delay once and the pause between cycles each time.
TEST_F(PresetTest, LoopsRunWithoutEndAfterTheirStartDelayOnce) {
    auto& object = Make("pulse");
    engine::Transform& t = object.transform();
    LoopScalePreset preset;
    preset.startScale = glm::vec3(1);
    preset.targetScale = glm::vec3(2);
    preset.delayTime = 0.5f;
    preset.animationTime = 1.0f;
    preset.delayBetweenLoop = 0.5f;
    preset.animationCurve = engine::Ease::Linear;
    int calls = 0;
    preset.CreateTween(t, [&] { ++calls; })->Play();
    EXPECT_EQ(preset.loopCount, INT_MAX);
    EXPECT_FLOAT_EQ(preset.delayTime.Value(), 0.5f);  // put back after the build

    Run(0.25f);
    EXPECT_FLOAT_EQ(t.localScale.x, 1.0f);
    Run(0.75f);  // 0.5 into the first cycle
    EXPECT_NEAR(t.localScale.x, 1.5f, 0.02f);
    Run(0.75f);  // in the pause after it
    EXPECT_FLOAT_EQ(t.localScale.x, 2.0f);
    Run(0.75f);  // 0.5 into the second cycle: the start delay came only once
    EXPECT_NEAR(t.localScale.x, 1.5f, 0.02f);
    Run(30.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(PresetTest, LoopPunchStartsAfterTheLargestOfItsThreeDelays) {
    auto& object = Make("button");
    engine::Transform& t = object.transform();
    LoopPunchPreset preset;
    preset.isPunchScaleEnabled = true;  // only one channel plays; all three delays count
    preset.punchScaleSettings.delay = 0.1f;
    preset.punchRotationSettings.delay = 0.4f;
    preset.punchPositionSettings.delay = 0.2f;
    preset.punchScaleSettings.duration = 0.5f;
    preset.punchScaleSettings.strength = glm::vec3(0.5f);
    preset.loopCount = 2;
    preset.CreateTween(t, nullptr)->Play();
    EXPECT_FLOAT_EQ(preset.punchRotationSettings.delay.Value(), 0.4f);

    Run(0.35f);
    EXPECT_EQ(t.localScale, glm::vec3(1));
    Run(0.1f);
    EXPECT_NE(t.localScale, glm::vec3(1));
    Run(1.0f);  // two cycles of 0.5, back where it started
    ExpectNear(t.localScale, glm::vec3(1));
}

// On a plain transform the loop's move keeps its end action, so each cycle ends with the
// callback and the reset, and the loop's own end adds one more; on a rectangle the callback comes
// once, after the last cycle.
TEST_F(PresetTest, LoopMoveCallsBackPerCycleOnATransformAndOnceOnARectangle) {
    LoopMovePreset preset;
    preset.offset = {0, 10, 0};
    preset.moveTargetType = AnimateType::ToValue;
    preset.animationTime = 0.5f;
    preset.loopCount = 3;

    auto& sprite = Make("sprite");
    int spriteCalls = 0;
    preset.CreateTween(sprite.transform(), glm::vec3(0), [&] { ++spriteCalls; })->Play();

    auto& panel = Make("panel");
    auto& rect = static_cast<engine::RectTransform&>(panel.transform());
    LoopMovePreset anchored = preset;
    anchored.moveType = MoveType::Anchored;
    int panelCalls = 0;
    anchored.CreateTween(rect, glm::vec3(0), [&] { ++panelCalls; })->Play();

    Run(0.75f);
    EXPECT_EQ(spriteCalls, 1);
    EXPECT_EQ(panelCalls, 0);
    Run(1.0f);
    EXPECT_EQ(spriteCalls, 3 + 1);
    EXPECT_EQ(panelCalls, 1);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0));
}

// Presets are filled from content text over their defaults, loop fields included.
TEST(PresetRecordsTest, ReadFromContentText) {
    LoopFadePreset fade(0.2f, 1.0f);
    ASSERT_TRUE(engine::json::FromJsonOverwrite(
                    R"({"targetAlpha":0.5,"loopCount":3,"animationTime":{"singleValue":2}})", fade)
                    .ok);
    EXPECT_FLOAT_EQ(fade.startAlpha, 0.2f);
    EXPECT_FLOAT_EQ(fade.targetAlpha, 0.5f);
    EXPECT_EQ(fade.loopCount, 3);
    EXPECT_FLOAT_EQ(fade.animationTime.Value(), 2.0f);
}

}  // namespace
}  // namespace kit_tests
