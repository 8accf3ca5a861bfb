/*
 * Stores handlers in a shared Slots block that Subscriptions reference weakly, so a Subscription
 * may outlive its LogHandlers. Subscribe, Unsubscribe and Invoke take the same recursive mutex.
 * Invoke walks a copy of the list, so a running handler may add or remove handlers.
 */
#include "engine/core/LogHandlers.h"

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

struct LogHandlers::Slots : detail::SubscriptionTarget {
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive = true;
    };

    // Held while handlers run, so removing one waits for a call on another thread to end.
    mutable std::recursive_mutex mutex;
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 0;

    void Unsubscribe(std::uint64_t id) override {
        std::lock_guard lock(mutex);
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                slots.erase(it);
                return;
            }
        }
    }
};

LogHandlers::LogHandlers() : slots_(std::make_shared<Slots>()) {}

Subscription LogHandlers::Subscribe(Handler handler) {
    std::lock_guard lock(slots_->mutex);
    // Ids start at 1, because Subscription treats 0 as inactive.
    auto slot = std::make_shared<Slots::Slot>(Slots::Slot{++slots_->nextId, std::move(handler)});
    slots_->slots.push_back(slot);
    return Subscription(slots_, slot->id);
}

void LogHandlers::Invoke(LogLevel level, std::string_view message) const {
    std::lock_guard lock(slots_->mutex);
    if (slots_->slots.empty()) return;
    // The copy shares ownership of the slots, so a handler that unsubscribes itself is not
    // destroyed while it is still running.
    const auto snapshot = slots_->slots;
    for (const auto& slot : snapshot)
        if (slot->alive) slot->handler(level, message);
}

}  // namespace engine
