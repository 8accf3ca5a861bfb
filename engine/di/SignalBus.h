#pragma once
// Typed signals: a signal type must be declared before it is fired or subscribed to; a fired
// signal reaches every current subscriber, synchronously, in subscription order.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace engine {

class SignalBus {
public:
    template <class S>
    void DeclareSignal() {
        channels_.try_emplace(Key<S>(), std::make_unique<Channel<S>>());
    }

    template <class S>
    bool IsDeclared() const {
        return channels_.count(Key<S>()) != 0;
    }

    // Subscribes to S; throws when S was never declared (a wiring mistake).
    template <class S>
    [[nodiscard]] Subscription Subscribe(std::function<void(const S&)> handler) {
        return Get<S>().event.sink().Subscribe(std::move(handler));
    }

    // Delivers the signal to S's subscribers; throws when S was never declared.
    template <class S>
    void Fire(const S& signal) {
        Get<S>().event.Invoke(signal);
    }

private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <class S>
    struct Channel : ChannelBase {
        Event<const S&> event;
    };
    using TypeKey = const void*;
    template <class S>
    static TypeKey Key() {
        static const char tag = 0;
        return &tag;
    }
    template <class S>
    Channel<S>& Get() {
        auto it = channels_.find(Key<S>());
        if (it == channels_.end())
            throw std::logic_error(fmt::format("SignalBus: {} was not declared", TypeName<S>()));
        return static_cast<Channel<S>&>(*it->second);
    }

    std::unordered_map<TypeKey, std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace engine
