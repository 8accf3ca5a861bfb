// Per-frame cost of the runner with a busy screen's worth of float tweens, loose or in sequences.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_TweenRunnerUpdate1000(benchmark::State& state) {
    engine::TweenRunner runner;
    // The runner is made current before the tweens are created, and cleared at the end so that no
    // pointer to this local object outlives the function.
    engine::TweenRunner::SetCurrent(&runner);
    std::vector<float> values(1000, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* slot = &values[i];
        // Durations run from 0.5 s for the first tween to 1.499 s for the last, so the tweens
        // reach their turning points on different frames rather than all at once.
        engine::Tweens::FromTo([slot](float v) { *slot = v; }, 0.0f, 1.0f,
                               0.5f + 0.001f * static_cast<float>(i))
            ->SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    }
    runner.Update(0.0f, 0.0f);  // starts them all, outside the measured loop
    for (auto _ : state) {
        runner.Update(1.0f / 60.0f, 1.0f / 60.0f);
        // These two calls make the compiler treat the written floats as observed, so the stores
        // cannot be dropped.
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    engine::TweenRunner::SetCurrent(nullptr);
}
BENCHMARK(BM_TweenRunnerUpdate1000);

// 100 looping sequences of 10 steps each: the same 1000 values, driven through timelines.
void BM_Sequence(benchmark::State& state) {
    engine::TweenRunner runner;
    engine::TweenRunner::SetCurrent(&runner);
    std::vector<float> values(1000, 0.0f);
    for (std::size_t s = 0; s < 100; ++s) {
        auto sequence = engine::Tweens::Sequence();
        for (std::size_t i = 0; i < 10; ++i) {
            // Sequence 3, step 4 writes slot 34, and the last step of the last sequence writes
            // slot 999, so no two steps share a value.
            float* slot = &values[s * 10 + i];
            auto step = engine::Tweens::FromTo([slot](float v) { *slot = v; }, 0.0f, 1.0f, 0.2f);
            // Even steps extend the timeline and the odd step after each joins it, giving five
            // pairs of 0.2 s, or 1 s per pass.
            if (i % 2 == 0) {
                sequence->Append(std::move(step));
            } else {
                sequence->Join(std::move(step));
            }
        }
        sequence->AppendCallback([] {}).SetLoops(-1, engine::LoopType::Yoyo);
    }
    runner.Update(0.0f, 0.0f);
    for (auto _ : state) {
        runner.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    engine::TweenRunner::SetCurrent(nullptr);
}
BENCHMARK(BM_Sequence);

}  // namespace
