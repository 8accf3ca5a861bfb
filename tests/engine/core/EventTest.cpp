/*
 * Checks how subscribers join, leave and are called while an event is raised. Handlers are added
 * through a Sink, Subscribe hands back a Subscription, and the handler stays on the event only as
 * long as that handle holds it. Most handlers write to locals captured by reference, and the
 * assertions compare that record with the expected calls. The later tests change the subscriber
 * list, or destroy the event itself, in the middle of a raise, where the order of steps matters
 * most.
 */
#include "engine/core/Event.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, InvokeReachesSubscribersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> calls;
    auto a =
        e.sink().Subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("a{}{}", n, s)); });
    auto b =
        e.sink().Subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("b{}{}", n, s)); });
    auto c =
        e.sink().Subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("c{}{}", n, s)); });

    e.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x", "c7x"}));
    EXPECT_EQ(e.SubscriberCount(), 3u);
}

TEST(EventTest, DroppingOrResettingASubscriptionUnsubscribes) {
    Event<> e;
    int a = 0, b = 0, c = 0;
    auto subA = e.sink().Subscribe([&] { ++a; });
    auto subC = e.sink().Subscribe([&] { ++c; });
    {
        auto subB = e.sink().Subscribe([&] { ++b; });
        e.Invoke();
    }
    subA.Reset();
    subA.Reset();  // a second reset is harmless
    EXPECT_FALSE(subA.Active());
    e.Invoke();

    // There were two raises, the first with all three subscribed and the second with subC alone,
    // which gives 1, 1 and 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(e.SubscriberCount(), 1u);
}

TEST(EventTest, MovingASubscriptionKeepsOneLiveHandle) {
    Event<> e;
    int calls = 0;
    Subscription kept;
    {
        auto original = e.sink().Subscribe([&] { ++calls; });
        kept = std::move(original);
        EXPECT_FALSE(original.Active());  // NOLINT(bugprone-use-after-move): moved-from is inert
    }                                     // the moved-from handle dies here without unsubscribing
    EXPECT_TRUE(kept.Active());
    e.Invoke();
    EXPECT_EQ(calls, 1);

    // Assigning over a live handle lets go of what it held.
    kept = e.sink().Subscribe([&] { calls += 10; });
    e.Invoke();
    // 1 from the first raise plus 10 from the second; a replaced handler still subscribed would
    // make it 12.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(e.SubscriberCount(), 1u);
}

TEST(EventTest, AHandlerRemovedDuringInvokeIsSkippedInThatSameInvoke) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared ahead of first because that handler captures it by reference, and filled in before
    // the raise.
    Subscription second;
    Subscription first = e.sink().Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        first.Reset();  // and itself, from inside its own call
    });
    second = e.sink().Subscribe([&] { calls.push_back("second"); });
    auto third = e.sink().Subscribe([&] { calls.push_back("third"); });

    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST(EventTest, AHandlerAddedDuringInvokeWaitsForTheNextInvoke) {
    Event<> e;
    int added = 0;
    std::vector<Subscription> extra;
    // The vector keeps the new handles, since a dropped one would unsubscribe its handler at once.
    auto sub = e.sink().Subscribe([&] { extra.push_back(e.sink().Subscribe([&] { ++added; })); });

    e.Invoke();
    EXPECT_EQ(added, 0);
    e.Invoke();  // the one added during the first call runs; another is added
    EXPECT_EQ(added, 1);
    EXPECT_EQ(extra.size(), 2u);
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
    Subscription sub;
    {
        auto e = std::make_unique<Event<int>>();
        sub = e->sink().Subscribe([](int) {});
        EXPECT_TRUE(sub.Active());
    }
    EXPECT_FALSE(sub.Active());
    sub.Reset();  // must not touch the dead event
}

TEST(EventTest, AHandlerMayDestroyTheEventItIsCalledFrom) {
    struct Owner {
        Event<> changed;
        // Must follow changed, as members are built in declaration order and the sink is made from
        // the event.
        Sink<> onChanged{changed};
    };
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> calls;
    auto first = owner->onChanged.Subscribe([&] {
        calls.push_back("first");
        // Frees the event while its own Invoke is still on the stack.
        owner.reset();
    });
    auto second = owner->onChanged.Subscribe([&] { calls.push_back("second"); });
    owner->changed.Invoke();
    // The raise finishes over the subscribers it started with; the handles then outlive the event.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(first.Active());
}

TEST(EventTest, ASnapshotSkipsHandlersRemovedAfterItWasTaken) {
    Event<int> e;
    int a = 0, b = 0;
    auto subA = e.sink().Subscribe([&](int n) { a += n; });
    auto subB = e.sink().Subscribe([&](int n) { b += n; });
    auto snapshot = e.Snapshot();
    // Joins too late for the snapshot; if it were called, a would be 202 instead of 2.
    auto late = e.sink().Subscribe([&](int n) { a += 100 * n; });
    subB.Reset();
    snapshot(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace engine
