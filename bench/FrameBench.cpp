// Cost of one headless frame of a busy scene: a thousand updating components, a thousand
// suspended routines of every kind of wait, and a thousand looping tweens.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Carries one update, one routine and one looping tween per object, so a single count, kObjects,
// fixes the size of all three loads.
class Busy : public engine::Component {
public:
    explicit Busy(int kind) : kind_(kind) {}
    long updates = 0;
    float value = 0.0f;

protected:
    void Start() override {
        // The index spreads the objects evenly over the four waits: 1000 objects give 250 of each,
        // and kind 6, for example, takes case 2. None of these routines finishes during the run,
        // which keeps the routine count constant.
        switch (kind_ % 4) {
            case 0:
                StartRoutine(Sleeps());
                break;
            case 1:
                StartRoutine(WaitsForever());
                break;
            case 2:
                StartRoutine(WaitsWhileHeld());
                break;
            default:
                StartRoutine(TicksEveryFrame());
                break;
        }
        // Periods run from 0.5 s for kind 0 to 1.499 s for kind 999, so the tweens do not all turn
        // round on the same frame. -1 loops without end.
        engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f,
                           0.5f + 0.001f * static_cast<float>(kind_))
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    void Update() override { ++updates; }

private:
    engine::Routine<> Sleeps() { co_await engine::WaitForSeconds(1e9f); }
    engine::Routine<> WaitsForever() {
        co_await engine::WaitUntil([this] { return released_; });
    }
    engine::Routine<> WaitsWhileHeld() {
        co_await engine::WaitWhile([this] { return !released_; });
    }
    engine::Routine<> TicksEveryFrame() {
        for (;;) co_await engine::NextFrame();
    }

    int kind_;
    // Stays false, so both condition waits keep testing their predicate and never resume.
    bool released_ = false;
};

void BM_HeadlessFrame(benchmark::State& state) {
    engine::Log::SilenceStandardError(true);
    engine::Application::Reset();
    engine::Engine engine;
    engine.registry().Register("Busy", [](engine::Scene&) {
        for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("busy").AddComponent<Busy>(i);
    });
    engine.scenes().LoadScene("Busy");
    // Load, Start (routines and tweens begin), then let the tweens take their start values.
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    // Timing starts only with exactly 1000 components, routines and tweens; a scene that was half
    // built would give a flattering figure.
    if (engine.activeComponentCount() != kObjects || engine.routines().Count() != kObjects ||
        engine.tweens().ActiveCount() != kObjects) {
        state.SkipWithError("the scene is not set up as intended");
        return;
    }

    for (auto _ : state) {
        engine.Step(kFrame);
        // Makes the compiler treat memory as read and changed here, so the frame's writes are not
        // optimised away.
        benchmark::ClobberMemory();
    }
    // Read after the loop, so the report shows the load still present at the end.
    state.counters["components"] = static_cast<double>(engine.activeComponentCount());
    state.counters["routines"] = static_cast<double>(engine.routines().Count());
    state.counters["tweens"] = static_cast<double>(engine.tweens().ActiveCount());
    engine::Log::SilenceStandardError(false);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
