#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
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

// What harnesses used to put back by hand: the store in use (owned by whoever installed it)
// and the log's settings.
TEST(ProcessState, DropsThePreferencesStoreAndRestoresTheLogSettings) {
    MemoryPrefs store;
    PlayerPrefs::SetBackend(&store);
    Log::SetMinimumLevel(LogLevel::Error);
    Log::SilenceStandardError(true);

    ProcessState::ResetAll();

    EXPECT_THROW(PlayerPrefs::HasKey("anything"), std::logic_error);
    EXPECT_EQ(Log::MinimumLevel(), LogLevel::Info);
    // Standard error speaks again, as in a fresh process.
    ::testing::internal::CaptureStderr();
    Log::Info("heard after the reset");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("heard after the reset"), std::string::npos);
}

}  // namespace
}  // namespace engine
