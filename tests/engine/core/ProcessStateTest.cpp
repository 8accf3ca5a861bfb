#include <gtest/gtest.h>

#include <string>

#include "engine/core/ProcessState.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

std::string order;

// Owners above the engine are put back before it, higher layers first, whatever the order in
// which their statics were registered.
TEST(ProcessState, OneCallResetsEveryOwnerHigherLayersFirst) {
    static const bool registered = [] {
        ProcessState::Register(ProcessState::Layer::Kit, [] { order += "kit "; });
        ProcessState::Register(ProcessState::Layer::Game, [] { order += "game "; });
        ProcessState::Register(ProcessState::Layer::Sdk, [] { order += "sdk "; });
        return true;
    }();
    ASSERT_TRUE(registered);
    Screen::SetSize(720, 1280);
    WallClock::Set(WallClock::TimePoint{});
    order.clear();

    ProcessState::ResetAll();

    EXPECT_EQ(order, "game sdk kit ");
    EXPECT_NE(Screen::width(), 720);
    EXPECT_NE(WallClock::Now(), WallClock::TimePoint{});
}

}  // namespace
}  // namespace engine
