#pragma once
// Event<Args...>: synchronous multicast to the subscribers present when it is raised, in
// subscription order. Only the owner raises: it keeps the Event private and hands out a
// Sink<Args...>, through which others subscribe. Subscribe returns a move-only Subscription that
// unsubscribes when it is destroyed, so a component that keeps its subscriptions as members
// cannot forget to let go.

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
class Sink;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : impl_(std::make_shared<Impl>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Calls the handlers subscribed now, in order. A handler removed during the call is skipped;
    // one added during the call waits for the next Invoke. A handler may destroy the event's
    // owner: the subscriber list lives until the call ends.
    void Invoke(Args... args) const {
        if (impl_->slots.empty()) return;
        std::shared_ptr<Impl> impl = impl_;
        const std::size_t count = impl->slots.size();
        ++impl->raising;
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *impl->slots[i];  // slots may grow meanwhile; each stays where it is
            if (slot.alive) slot.handler(args...);
        }
        if (--impl->raising == 0 && impl->removed) impl->Compact();
    }

    // The current subscribers, as a callback taking the event's arguments (later subscribers are
    // not included; ones removed since are skipped), for APIs that take one callback.
    Handler Snapshot() const {
        std::vector<std::shared_ptr<Slot>> snapshot = impl_->slots;
        return [snapshot](Args... args) {
            for (auto& slot : snapshot)
                if (slot->alive) slot->handler(args...);
        };
    }

    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (auto& slot : impl_->slots) n += slot->alive ? 1 : 0;
        return n;
    }

    // What the owner hands out, so others can subscribe but not raise.
    Sink<Args...> sink() { return Sink<Args...>(*this); }

private:
    friend class Sink<Args...>;

    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct Impl : detail::SubscriptionTarget {
        // Shared so a Snapshot keeps the handlers it names alive.
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
        int raising = 0;
        bool removed = false;
        void Unsubscribe(std::uint64_t id) override {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if ((*it)->id != id) continue;
                (*it)->alive = false;
                // Erasing under a running Invoke would shift the slots it walks by index.
                if (raising > 0)
                    removed = true;
                else
                    slots.erase(it);
                return;
            }
        }
        void Compact() {
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
            removed = false;
        }
    };

    Subscription Add(Handler handler) {
        impl_->slots.push_back(std::make_shared<Slot>(Slot{++impl_->nextId, std::move(handler), true}));
        return Subscription(impl_, impl_->nextId);
    }

    std::shared_ptr<Impl> impl_;
};

// The public face of an Event: subscribing only. Cheap to copy; valid as long as its event.
template <class... Args>
class Sink {
public:
    using Handler = typename Event<Args...>::Handler;

    explicit Sink(Event<Args...>& event) : event_(&event) {}

    // Adds a handler; it is called on every later raise until the Subscription goes.
    [[nodiscard]] Subscription Subscribe(Handler handler) const { return event_->Add(std::move(handler)); }
    std::size_t SubscriberCount() const { return event_->SubscriberCount(); }

private:
    Event<Args...>* event_;
};

}  // namespace engine
