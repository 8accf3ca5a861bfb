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
    auto a = e.Subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("a{}{}", n, s)); });
    auto b = e.Subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("b{}{}", n, s)); });
    auto c = e.Subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("c{}{}", n, s)); });

    e.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x", "c7x"}));
    EXPECT_EQ(e.SubscriberCount(), 3u);
}

TEST(EventTest, DroppingOrResettingASubscriptionUnsubscribes) {
    Event<> e;
    int a = 0, b = 0, c = 0;
    auto subA = e.Subscribe([&] { ++a; });
    auto subC = e.Subscribe([&] { ++c; });
    {
        auto subB = e.Subscribe([&] { ++b; });
        e.Invoke();
    }
    subA.Reset();
    subA.Reset();  // a second reset is harmless
    EXPECT_FALSE(subA.Active());
    e.Invoke();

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
        auto original = e.Subscribe([&] { ++calls; });
        kept = std::move(original);
        EXPECT_FALSE(original.Active());  // NOLINT(bugprone-use-after-move): moved-from is inert
    }                                     // the moved-from handle dies here without unsubscribing
    EXPECT_TRUE(kept.Active());
    e.Invoke();
    EXPECT_EQ(calls, 1);

    // Assigning over a live handle lets go of what it held.
    kept = e.Subscribe([&] { calls += 10; });
    e.Invoke();
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(e.SubscriberCount(), 1u);
}

TEST(EventTest, AHandlerRemovedDuringInvokeIsSkippedInThatSameInvoke) {
    Event<> e;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = e.Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        first.Reset();  // and itself, from inside its own call
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    auto third = e.Subscribe([&] { calls.push_back("third"); });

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
    auto sub = e.Subscribe([&] { extra.push_back(e.Subscribe([&] { ++added; })); });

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
        sub = e->Subscribe([](int) {});
        EXPECT_TRUE(sub.Active());
    }
    EXPECT_FALSE(sub.Active());
    sub.Reset();  // must not touch the dead event
}

}  // namespace
}  // namespace engine
