#pragma once
// Event<Args...>: synchronous multicast to the subscribers present when it is raised, in
// subscription order. Subscribe returns a move-only Subscription that unsubscribes when it is
// destroyed, so a component that keeps its subscriptions as members cannot forget to let go.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
class SubscriptionTarget {
public:
    virtual ~SubscriptionTarget() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};
}  // namespace detail

// Handle of one subscription. Destroying or resetting it unsubscribes; it may outlive its event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionTarget> target, std::uint64_t id)
        : target_(std::move(target)), id_(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            target_ = std::move(other.target_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now; safe to call more than once and from inside the handler.
    void Reset() {
        if (auto target = target_.lock()) target->Unsubscribe(id_);
        target_.reset();
        id_ = 0;
    }
    bool Active() const { return !target_.expired() && id_ != 0; }

private:
    std::weak_ptr<detail::SubscriptionTarget> target_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : impl_(std::make_shared<Impl>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; it is called on every later Invoke until the Subscription goes.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{++impl_->nextId, std::move(handler), true});
        impl_->slots.push_back(slot);
        return Subscription(impl_, slot->id);
    }

    // Calls the handlers subscribed now, in order. A handler removed during the call is skipped;
    // one added during the call waits for the next Invoke.
    void Invoke(Args... args) const {
        if (impl_->slots.empty()) return;
        auto snapshot = impl_->slots;
        for (auto& slot : snapshot)
            if (slot->alive) slot->handler(args...);
    }

    // The current subscribers, as a callback taking the event's arguments (a snapshot: later
    // subscribers are not included), for APIs that take one callback.
    Handler Snapshot() const {
        auto snapshot = impl_->slots;
        return [snapshot](Args... args) {
            for (auto& slot : snapshot)
                if (slot->alive) slot->handler(args...);
        };
    }

    std::size_t SubscriberCount() const { return impl_->slots.size(); }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct Impl : detail::SubscriptionTarget {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
        void Unsubscribe(std::uint64_t id) override {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->alive = false;
                    slots.erase(it);
                    return;
                }
            }
        }
    };
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
