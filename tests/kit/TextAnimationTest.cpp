#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/SimpleAnimation/TextAddon/OnDisableTextFadeAnimation.h"
#include "kit/SimpleAnimation/TextAddon/OnEnableTextFadeAnimation.h"
#include "kit/SimpleAnimation/TextAddon/OnEnableTextMoveAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorCharData.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"
#include "kit/SimpleAnimation/TextAddon/TextFadePreset.h"
#include "tests/kit/AnimationFixture.h"

namespace kit_tests {
namespace {

using namespace Features::SimpleAnimation;
using namespace Features::SimpleAnimation::TextAddon;

engine::GameObject& Text(const char* text) {
    auto& object = engine::GameObject::CreateUI("text");
    object.AddComponent<engine::Label>().text = text;
    object.AddComponent<TextAnimatorHolder>();
    return object;
}

float Alpha(TextAnimator& animator, int i) {
    return animator.GetCharColor(i).a / 255.0f;
}

using TextAnimationTest = AnimationTest;

// animationTime 1 over 10 characters at 80 percent: each fades for 0.08, 0.02 after the one
// before; reversed, character 9 starts at 0.02 and character 0 at 0.2.
TEST_F(TextAnimationTest, CharactersShareTheAnimationTimeInTurn) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        auto& object = Text("0123<b>456</b>789");  // tags are not characters
        TextAnimator* animator = object.GetComponent<TextAnimatorHolder>()->Animator();
        ASSERT_NE(animator, nullptr);
        ASSERT_EQ(animator->CharacterCount(), 10);
        TextFadePreset preset;
        preset.startAlpha = 0;
        preset.targetAlpha = 1;
        preset.animationTime = 1.0f;
        preset.reverseCharOrder = reversed;
        preset.animationCurve = engine::Ease::Linear;
        preset.SetStartValues(*animator);
        int calls = 0;
        preset.CreateTween(*animator, [&] { ++calls; })->Play();

        const int first = reversed ? 9 : 0;
        const int last = reversed ? 0 : 9;
        Step(10, 0.01f);  // t = 0.10
        EXPECT_FLOAT_EQ(Alpha(*animator, first), 1.0f);
        EXPECT_NEAR(Alpha(*animator, reversed ? 5 : 4), reversed ? 0.0f : 0.25f, 0.02f);
        EXPECT_FLOAT_EQ(Alpha(*animator, last), 0.0f);
        Step(reversed ? 17 : 15, 0.01f);  // 0.01 before the last character ends
        EXPECT_LT(Alpha(*animator, last), 1.0f);
        EXPECT_GT(Alpha(*animator, last), 0.7f);
        EXPECT_EQ(calls, 0);
        Step(2, 0.01f);
        EXPECT_FLOAT_EQ(Alpha(*animator, last), 1.0f);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(TextAnimationTest, AnEmptyLabelCompletesAtOnce) {
    auto& object = Text("");
    object.AddComponent<SimpleAnimationOnEnableHelper>();
    object.AddComponent<OnEnableTextFadeAnimation>();
    object.SetActive(false);
    int calls = 0;
    SimpleAnimationExtensions::SetActiveWithAnimation(&object, [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 1);
}

// A show with OnDelayEnd keeps the current look through its delay; hiding the object disposes the
// animator, so the next show starts again from the label's plain look.
TEST_F(TextAnimationTest, ShowsStartFromThePlainLookAfterAHide) {
    auto& object = Text("cats");
    object.AddComponent<SimpleAnimationOnEnableHelper>();
    object.AddComponent<SimpleAnimationOnDisableHelper>();
    auto& show = object.AddComponent<OnEnableTextFadeAnimation>();
    show.settings.setStartValues = SetStartValuesType::OnDelayEnd;
    show.settings.delayTime = 0.5f;
    auto& move = object.AddComponent<OnEnableTextMoveAnimation>();
    move.settings.offset = {0, -20, 0};
    object.AddComponent<OnDisableTextFadeAnimation>();
    auto* holder = object.GetComponent<TextAnimatorHolder>();

    SimpleAnimationExtensions::SetActiveWithAnimation(&object);
    TextAnimator* animator = holder->Animator();
    EXPECT_EQ(animator->GetCharOffset(2), glm::vec3(0, -20, 0));
    Run(0.25f);
    EXPECT_FLOAT_EQ(Alpha(*animator, 0), 1.0f);
    Run(0.3f);
    EXPECT_LT(Alpha(*animator, 3), 0.1f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Alpha(*animator, 3), 1.0f);
    EXPECT_EQ(animator->GetCharOffset(3), glm::vec3(0));

    int hidden = 0;
    SimpleAnimationExtensions::SetInactiveWithAnimation(&object, [&] { ++hidden; });
    Run(0.5f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(holder->Animator(), nullptr);
    object.GetComponent<engine::Label>()->color = {1, 0, 0, 1};
    object.SetActive(true);
    EXPECT_EQ(holder->Animator()->GetCharColor(0), glm::u8vec4(255, 0, 0, 255));
}

// The characters are produced lazily: a text that grows on the way is followed to its new end.
TEST_F(TextAnimationTest, CharDataFollowsTheTextWhileItIsRead) {
    auto& object = Text("ab");
    TextAnimator* animator = object.GetComponent<TextAnimatorHolder>()->Animator();
    std::vector<int> seen;
    for (const TextAnimatorCharData& c : GetCharData(*animator)) {
        seen.push_back(c.index);
        c.SetCharOffset({0, static_cast<float>(c.index), 0});
        if (c.index == 0) object.GetComponent<engine::Label>()->text = "a<b>bc</b>";
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(animator->GetCharOffset(2), glm::vec3(0, 2, 0));
    EXPECT_EQ(animator->GetCharScale(7), glm::vec3(1));  // past the text: the plain look
}

// Index i is the laid-out character whose index is i, however the text wraps: the spaces a wrap
// drops still count, line breaks and tags do not, and a tagged character starts in its tag's colour.
TEST_F(TextAnimationTest, CharactersAreCountedAsTheLayoutIndexesThem) {
    auto& object = Text("one <color=#FF0000>two</color> three\nfour");
    auto* label = object.GetComponent<engine::Label>();
    label->color = {0, 0, 1, 1};
    TextAnimator* animator = object.GetComponent<TextAnimatorHolder>()->Animator();
    const engine::TextLayout& wrapped = label->Layout({label->fontSize * 2.2f, 1000});
    ASSERT_GT(wrapped.lineCount, 3u);
    ASSERT_EQ(animator->CharacterCount(), 17);
    for (const auto& c : wrapped.characters) {
        ASSERT_LT(c.index, 17u);
        EXPECT_EQ(c.text, std::string(1, "one two threefour"[c.index]));
    }
    EXPECT_EQ(wrapped.characters.back().index, 16u);
    EXPECT_LT(wrapped.characters.size(), 17u);  // the spaces at the wraps are not laid out
    EXPECT_EQ(animator->GetCharColor(4), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(animator->GetCharColor(3), glm::u8vec4(0, 0, 255, 255));
}

// Each rotate mode from a start of 350 degrees toward 10 degrees (the end value).
TEST_F(TextAnimationTest, RotateModesTurnTheirOwnWay) {
    struct Case {
        RotateMode mode;
        float halfway;
        float end;
    };
    const Case cases[] = {
        {RotateMode::Fast, 360.0f, 370.0f},          // the short way, 20 degrees forward
        {RotateMode::FastBeyond360, 180.0f, 10.0f},  // straight to the value
        {RotateMode::LocalAxisAdd, 355.0f, 360.0f},  // adds 10
        {RotateMode::WorldAxisAdd, 355.0f, 360.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& object = Text("a");
        TextAnimator* animator = object.GetComponent<TextAnimatorHolder>()->Animator();
        animator->SetCharRotation(0, {0, 0, 350});
        animator->DORotateChar(0, {0, 0, 10}, 1.0f, c.mode)->SetEase(engine::Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(animator->GetCharRotation(0).z, c.halfway, 0.5f);
        Run(0.6f);
        EXPECT_NEAR(animator->GetCharRotation(0).z, c.end, 0.01f);
    }
}

// Punches and shakes move a character and leave it exactly where they found it.
TEST_F(TextAnimationTest, PunchesAndShakesEndOnTheStartingLook) {
    auto& object = Text("ab");
    TextAnimator* animator = object.GetComponent<TextAnimatorHolder>()->Animator();
    animator->SetCharOffset(0, {5, 0, 0});
    std::vector<TextAnimatorCharData> chars;
    for (const TextAnimatorCharData& c : GetCharData(*animator)) chars.push_back(c);
    chars[0].DOPunchCharOffset({0, 30, 0}, 0.5f);
    chars[0].DOPunchCharScale(0.5f, 0.5f);
    chars[1].DOShakeCharRotation(0.5f, {0, 0, 40});
    Run(0.1f);
    EXPECT_NE(animator->GetCharOffset(0), glm::vec3(5, 0, 0));
    EXPECT_NE(animator->GetCharScale(0), glm::vec3(1));
    EXPECT_NE(animator->GetCharRotation(1), glm::vec3(0));
    Run(0.5f);
    EXPECT_EQ(animator->GetCharOffset(0), glm::vec3(5, 0, 0));
    EXPECT_EQ(animator->GetCharScale(0), glm::vec3(1));
    EXPECT_EQ(animator->GetCharRotation(1), glm::vec3(0));
}

}  // namespace
}  // namespace kit_tests
