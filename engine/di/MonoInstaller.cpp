/*
 * Takes the queued initialisers out of the member before sorting and running them, so a second
 * call does not repeat them.
 */
#include "engine/di/MonoInstaller.h"

#include <algorithm>

namespace engine {

void MonoInstaller::InitializeServices() {
    auto order = std::move(initializers_);
    initializers_.clear();
    std::stable_sort(order.begin(), order.end(),
                     [](const Initializer& a, const Initializer& b) { return a.position < b.position; });
    for (auto& initializer : order) initializer.run();
}

}  // namespace engine
