// A routine that waits on "the next frame or 10 s" every frame: the composed wait is set up,
// decided and resumed once per frame (the frame itself, on an otherwise empty scene, included).

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineGroup.h"

namespace {

class Racer : public engine::Component {
public:
    long resumed = 0;

protected:
    void Start() override { StartRoutine(Race()); }

private:
    engine::Routine<> Race() {
        for (;;) {
            co_await engine::WhenAny(engine::NextFrame(), engine::WaitForSeconds(10));
            ++resumed;
        }
    }
};

void BM_WhenAnyOfTwoWaitsPerFrame(benchmark::State& state) {
    engine::Engine engine;
    auto& racer = engine::GameObject::Create("racer").AddComponent<Racer>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    if (racer.resumed < static_cast<long>(state.iterations())) state.SkipWithError("the race fell behind");
}
BENCHMARK(BM_WhenAnyOfTwoWaitsPerFrame);

}  // namespace
