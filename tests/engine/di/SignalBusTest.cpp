/*
 * Checks a bus that carries typed signals from Fire to the handlers subscribed to that type. A
 * signal type has to be declared before it is fired or subscribed to, and declaring it again
 * changes nothing. Handlers stay connected for as long as their Subscription is held.
 */
#include "engine/di/SignalBus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct CatFound {
    int id;
};
struct LevelWon {};

TEST(SignalBusTest, UndeclaredSignalsCannotBeFiredOrSubscribedTo) {
    SignalBus bus;
    EXPECT_FALSE(bus.IsDeclared<CatFound>());
    EXPECT_THROW(bus.Fire(CatFound{1}), std::logic_error);
    // The cast discards the result on purpose, as the call should throw before there is a handle
    // to keep.
    EXPECT_THROW((void)bus.Subscribe<CatFound>([](const CatFound&) {}), std::logic_error);

    bus.DeclareSignal<CatFound>();
    EXPECT_TRUE(bus.IsDeclared<CatFound>());
    EXPECT_FALSE(bus.IsDeclared<LevelWon>()) << "each signal type is declared on its own";
    EXPECT_NO_THROW(bus.Fire(CatFound{1})) << "declared with no subscribers is fine";
}

TEST(SignalBusTest, FiredSignalsReachSubscribersInOrderUntilTheyDropTheirSubscription) {
    SignalBus bus;
    bus.DeclareSignal<CatFound>();
    bus.DeclareSignal<LevelWon>();
    std::vector<std::string> heard;
    auto first =
        bus.Subscribe<CatFound>([&](const CatFound& s) { heard.push_back("first " + std::to_string(s.id)); });
    auto second = bus.Subscribe<CatFound>(
        [&](const CatFound& s) { heard.push_back("second " + std::to_string(s.id)); });
    auto won = bus.Subscribe<LevelWon>([&](const LevelWon&) { heard.push_back("won"); });

    bus.Fire(CatFound{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "second 3"}));

    bus.DeclareSignal<CatFound>();  // declaring again keeps the subscribers
    // Assigning an empty handle releases the old one, so 4 is heard by the second subscriber only.
    first = {};
    heard.clear();
    bus.Fire(CatFound{4});
    bus.Fire(LevelWon{});
    EXPECT_EQ(heard, (std::vector<std::string>{"second 4", "won"}));
}

}  // namespace
}  // namespace engine
