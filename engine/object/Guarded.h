#pragma once
// Guarded(owner, fn): the callback to hand to anything that may answer after its owner is gone
// (an ad's result, an HTTP answer, a delayed call). It calls fn only while the owner lives and
// otherwise does nothing, so `[this]` inside fn is safe.
//
//   adsManager->ShowRewarded(placement, engine::Guarded(this, [this](bool rewarded) { ... }));

#include <functional>
#include <utility>

#include "engine/object/Ref.h"

namespace engine {

template <class Owner, class F>
auto Guarded(Owner* owner, F fn) {
    return [owner = Ref<Owner>(owner), fn = std::move(fn)](auto&&... args) {
        if (owner) std::invoke(fn, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
