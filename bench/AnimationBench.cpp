// Showing a screenful of UI objects with their show animations: the frame that starts all of them,
// and the frames that follow while they run.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/TextAddon/OnEnableTextFadeAnimation.h"
#include "kit/SimpleAnimation/TextAddon/OnEnableTextMoveAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"

namespace {

using Features::SimpleAnimation::SimpleAnimationExtensions;
using Features::SimpleAnimation::SimpleAnimationOnEnableHelper;
using Features::SimpleAnimation::CoreModule::OnEnableAnimations::OnEnableCanvasGroupFadeAnimation;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kObjects = 100;

std::vector<engine::GameObject*> MakePanels(float animationTime) {
    std::vector<engine::GameObject*> panels;
    for (int i = 0; i < kObjects; ++i) {
        auto& panel = engine::GameObject::CreateUI("panel");
        panel.AddComponent<engine::Image>();
        panel.AddComponent<engine::CanvasGroup>();
        panel.AddComponent<SimpleAnimationOnEnableHelper>();
        panel.AddComponent<OnEnableCanvasGroupFadeAnimation>().settings.animationTime = animationTime;
        panel.SetActive(false);
        panels.push_back(&panel);
    }
    return panels;
}

// 100 objects shown in one frame, and that frame's update.
void BM_ShowAnimationStart100(benchmark::State& state) {
    SimpleAnimationExtensions::ResetStatics();
    engine::Engine engine;
    const auto panels = MakePanels(0.3f);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* panel : panels) panel->SetActive(false);  // ends the last round's tweens
        engine.Step(kDt);
        state.ResumeTiming();
        for (auto* panel : panels) SimpleAnimationExtensions::SetActiveWithAnimation(panel);
        engine.Step(kDt);
    }
    SimpleAnimationExtensions::ResetStatics();
}
BENCHMARK(BM_ShowAnimationStart100)->Unit(benchmark::kMicrosecond);

// The frames after: 100 show fades running.
void BM_ShowAnimationFrame100(benchmark::State& state) {
    SimpleAnimationExtensions::ResetStatics();
    engine::Engine engine;
    const auto panels = MakePanels(1.0e6f);  // still running however long the benchmark takes
    for (auto* panel : panels) SimpleAnimationExtensions::SetActiveWithAnimation(panel);
    engine.Step(kDt);
    for (auto _ : state) engine.Step(kDt);
    SimpleAnimationExtensions::ResetStatics();
}
BENCHMARK(BM_ShowAnimationFrame100)->Unit(benchmark::kMicrosecond);

// A 60-character label shown with a per-character fade and move: the frames while they run, with
// the label's layout (wrapped in a 600 x 200 rectangle) and without drawing.
void BM_TextAnimationFrame60(benchmark::State& state) {
    using namespace Features::SimpleAnimation::TextAddon;
    SimpleAnimationExtensions::ResetStatics();
    engine::Engine engine;
    auto& object = engine::GameObject::CreateUI("label");
    auto& label = object.AddComponent<engine::Label>();
    label.text = std::string(60, 'c');
    object.AddComponent<TextAnimatorHolder>();
    object.AddComponent<SimpleAnimationOnEnableHelper>();
    object.AddComponent<OnEnableTextFadeAnimation>().settings.animationTime = 1.0e6f;
    auto& move = object.AddComponent<OnEnableTextMoveAnimation>();
    move.settings.offset = {0, -40, 0};
    move.settings.animationTime = 1.0e6f;
    move.settings.animationTimeMovePercent = 100.0f;  // every character moving at once
    object.SetActive(false);
    SimpleAnimationExtensions::SetActiveWithAnimation(&object);
    engine.Step(kDt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(label.Layout({600, 200}).characters.size());
        engine.Step(kDt);
    }
    SimpleAnimationExtensions::ResetStatics();
}
BENCHMARK(BM_TextAnimationFrame60)->Unit(benchmark::kMicrosecond);

}  // namespace
