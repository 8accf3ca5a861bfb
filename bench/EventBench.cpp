// One raise of an event with ten subscribers, the way a find or a life change fans out to the HUD,
// the combo, the camera and the sounds.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Event.h"

namespace {

void BM_EventRaiseTenSubscribers(benchmark::State& state) {
    engine::Event<int> changed;
    engine::Sink<int> onChanged{changed};
    int total = 0;
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < 10; ++i)
        subscriptions.push_back(onChanged.Subscribe([&total](int n) { total += n; }));
    for (auto _ : state) {
        changed.Invoke(1);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_EventRaiseTenSubscribers);

}  // namespace
