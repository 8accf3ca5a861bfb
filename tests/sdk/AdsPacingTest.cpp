// Interstitial pacing, loading with retry and the rewarded show over the simulated network, on
// the fixed-step game clock.

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "tests/sdk/AdsFixture.h"

namespace vantorell {
namespace {

using testing::AdsTest;

// Adds one helper to the ads fixture. Times given to RunTo and read from Since are seconds of game
// clock since ads started, so a test can place its checks just before and just after a window
// ends.
class AdsPacing : public AdsTest {
protected:
    // Shows an interstitial for the placement and runs until it has closed.
    bool ShowAndClose(const std::string& placement = "int_play_click") {
        // The callback writes to this local by reference, so the loop waits for it before the
        // function returns. A refused show also calls back, at once, and then no step is run. The
        // bound of 600 steps, about ten seconds at 60 steps a second, makes a lost callback fail
        // the test instead of hanging it.
        bool closed = false;
        const bool shown = VantorellAds::ShowInterstitial(placement, [&] { closed = true; });
        for (int i = 0; i < 600 && !closed; ++i) Step();
        EXPECT_TRUE(closed);
        return shown;
    }
};

// Each row checks that the interstitial is refused one second before its window ends and shown
// when it ends. For a new device with after_first_start 60 that is refused at 59 and shown at 60.
TEST_F(AdsPacing, StartWindowDependsOnWhetherTheDeviceEverPassedIt) {
    struct Case {
        const char* what;
        int afterFirstStart;
        bool passedBefore;
        double window;
    };
    // after_first_start counts only on a device without the stored flag and only when it is above
    // 0. The other rows fall back to the default start window of 30.
    const Case cases[] = {
        {"defaults, device passed it before", 0, true, 30},
        {"after_first_start on a new device", 60, false, 60},
        {"after_first_start, device passed it before", 60, true, 30},
        {"after_first_start 0 on a new device", 0, false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.passedBefore) engine::PlayerPrefs::SetInt(VantorellAds::kFirstInstallation, 1);
        // Doubled braces are fmt's escape for single ones, so 60 gives
        // "ad_config":{"after_first_start":60}.
        StartAds(fmt::format(R"("ad_config":{{"after_first_start":{}}})", c.afterFirstStart));
        // With an ad already loaded, the refusal below can only come from the window.
        UntilInterstitialLoaded();
        RunTo(c.window - 1);
        EXPECT_FALSE(VantorellAds::InterstitialAvailable("int_play_click"));
        EXPECT_FALSE(VantorellAds::ShowInterstitial("int_play_click", nullptr));
        RunTo(c.window);
        EXPECT_TRUE(VantorellAds::InterstitialAvailable("int_play_click"));
        EXPECT_TRUE(ShowAndClose());
        // The two new-device rows began without this flag, so here it shows that passing the
        // window is stored.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(VantorellAds::kFirstInstallation, 0), 1);
        // The flag just stored would turn the next row's new device into one that passed the
        // window before, so the preferences are emptied between rows.
        prefs = engine::MemoryPrefs{};
        Relaunch();
    }
}

TEST_F(AdsPacing, GapsFollowTheArrayThenBetweenInterstitialAndAfterRewarded) {
    // With the flag stored, the start window is after_start, 30, which the first RunTo reaches.
    engine::PlayerPrefs::SetInt(VantorellAds::kFirstInstallation, 1);
    StartAds(R"("ad_config":{"after_start":30,"between_interstitial":35,"after_rewarded":45,
                "between_interstitial_array":[40,60]})");
    RunTo(30);
    // After the first show the gap is 40, after the second 60, then between_interstitial.
    for (double gap : {40.0, 60.0, 35.0, 35.0}) {
        SCOPED_TRACE(gap);
        UntilInterstitialLoaded();
        ASSERT_TRUE(ShowAndClose());
        // Gaps count from the close, not from the show. With a gap of 40 the answer is still no at
        // 39.5 s after this moment and yes at 40. Each pass ends with its gap just over, so the
        // next pass can show straight away.
        const double closedAt = Since();
        UntilInterstitialLoaded();
        RunTo(closedAt + gap - 0.5);
        EXPECT_FALSE(VantorellAds::ShouldShowinterstitial("int_play_click"));
        RunTo(closedAt + gap);
        EXPECT_TRUE(VantorellAds::ShouldShowinterstitial("int_play_click"));
    }
    EXPECT_EQ(VantorellAds::statics.interstitalCounter, 4);

    // A rewarded close holds interstitials back for after_rewarded.
    bool earned = false;
    double rewardedClosed = 0;
    // The last gap of 35 s has already run out here, so whatever holds interstitials back from now
    // on is the rewarded close. Its time is taken inside the callback, since the 4 s run below
    // goes on past it.
    VantorellAds::ShowRewarded("rew_hint_use", [&](bool r) { earned = r, rewardedClosed = Since(); });
    RunTo(Since() + 4);
    ASSERT_TRUE(earned);
    RunTo(rewardedClosed + 44.5);
    EXPECT_FALSE(VantorellAds::ShouldShowinterstitial("int_play_click"));
    RunTo(rewardedClosed + 45);
    EXPECT_TRUE(VantorellAds::ShouldShowinterstitial("int_play_click"));
}

TEST_F(AdsPacing, RewardedCloseEndsTheStartWindowWhenLateEnough) {
    // New device, window 30: a rewarded close at about 4 s + 45 > 30 ends it; the next
    // interstitial needs 35 s since ads start and 45 s since the rewarded close.
    StartAds(R"("ad_config":{"after_start":30,"between_interstitial":35,"after_rewarded":45})");
    bool earned = false;
    double closed = 0;
    // Waits for the rewarded ad to load. If it never does, the check on earned below fails.
    for (int i = 0; i < 600 && !VantorellAds::RewardedAvailable("rew_revive"); ++i) Step();
    VantorellAds::ShowRewarded("rew_revive", [&](bool r) { earned = r, closed = Since(); });
    RunTo(Since() + 4);
    ASSERT_TRUE(earned);
    // No interstitial has been shown yet: the rewarded close alone ended the window and stored the
    // flag.
    EXPECT_TRUE(VantorellAds::statics._skipStartInterstitialAds);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VantorellAds::kFirstInstallation, 0), 1);
    UntilInterstitialLoaded();
    // With the close at about 4 s this is about 48.9 s, past both the 30 s window and the 35 s
    // since ads start, so only after_rewarded still refuses.
    RunTo(closed + 44.9);
    EXPECT_FALSE(VantorellAds::InterstitialAvailable("int_play_click"));
    RunTo(closed + 45);
    EXPECT_TRUE(VantorellAds::InterstitialAvailable("int_play_click"));
}

// The game stands still while a full-screen ad is up, and pacing runs on the game clock: a
// rewarded ad's own seconds do not count toward the start window or the gaps.
TEST_F(AdsPacing, ARewardedAdsTimeDoesNotCountTowardTheWindows) {
    // This local holds settings and hides the fixture's member of the same name, which is the
    // running network.
    auto network = QuickNetwork();
    network.rewardedSeconds = 15;
    // after_rewarded is 0 so that the rewarded close adds no wait of its own and only the window
    // and the gap are measured.
    StartAds(R"("ad_config":{"after_first_start":60,"between_interstitial":35,"after_rewarded":0})", network);
    // As the game does: time scale 0 while the ad is up.
    auto pause =
        VantorellAds::OnFullScreenAd().Subscribe([](bool up) { engine::Time::SetTimeScale(up ? 0 : 1); });
    for (int i = 0; i < 600 && !VantorellAds::RewardedAvailable("rew_revive"); ++i) Step();
    bool closed = false;
    VantorellAds::ShowRewarded("rew_revive", [&](bool) { closed = true; });
    const double shownAt = Since();
    // Counts steps because Since() does not move while the ad is up. 1200 steps are about 20 s,
    // enough for the 15 s ad.
    for (int i = 0; i < 60 * 20 && !closed; ++i) Step();
    ASSERT_TRUE(closed);
    EXPECT_NEAR(Since(), shownAt, 0.1) << "the game clock stood still under the ad";
    // A close a few seconds in plus after_rewarded 0 falls short of 60, so the start window stays
    // in force, unlike in the test before.
    EXPECT_FALSE(VantorellAds::statics._skipStartInterstitialAds);

    UntilInterstitialLoaded();
    // Counting the ad's 15 s, about 74.5 s have gone by here, yet the window is still closed.
    RunTo(59.5);
    EXPECT_FALSE(VantorellAds::InterstitialAvailable("int_play_click"));
    RunTo(60);
    ASSERT_TRUE(VantorellAds::InterstitialAvailable("int_play_click"));
    ASSERT_TRUE(ShowAndClose());
    // The gap after this interstitial too: a rewarded ad inside it leaves it as long.
    const double interstitialClosed = Since();
    for (int i = 0; i < 600 && !VantorellAds::RewardedAvailable("rew_revive"); ++i) Step();
    // Left true from the first ad, this would end the loop below before the second ad had closed.
    closed = false;
    VantorellAds::ShowRewarded("rew_revive", [&](bool) { closed = true; });
    for (int i = 0; i < 60 * 20 && !closed; ++i) Step();
    ASSERT_TRUE(closed);
    UntilInterstitialLoaded();
    RunTo(interstitialClosed + 34.5);
    EXPECT_FALSE(VantorellAds::ShouldShowinterstitial("int_play_click"));
    RunTo(interstitialClosed + 35);
    EXPECT_TRUE(VantorellAds::ShouldShowinterstitial("int_play_click"));
}

TEST_F(AdsPacing, SwitchedOffPlacementShowsNothingAndUnlistedIsOn) {
    engine::PlayerPrefs::SetInt(VantorellAds::kFirstInstallation, 1);
    StartAds(R"("ads_placements":[{"placement":"int_play_click","status":"off"},
                                  {"placement":"rew_magic_wand","status":"Off"},
                                  {"placement":"rew_revive","status":"on"}])");
    UntilInterstitialLoaded();
    // Past the 30 s start window, so a refusal below comes from the placement's status.
    RunTo(31);
    // Both "off" and "Off" switch a placement off, and one that is not in the list counts as on.
    EXPECT_FALSE(VantorellAds::InterstitialAvailable("int_play_click"));
    EXPECT_TRUE(VantorellAds::InterstitialAvailable("int_level_end"));
    EXPECT_FALSE(VantorellAds::RewardedAvailable("rew_magic_wand"));
    EXPECT_TRUE(VantorellAds::RewardedAvailable("rew_revive"));
    EXPECT_TRUE(VantorellAds::RewardedAvailable("rew_hint_use"));
    // Starting values are the opposite of what is expected, so the checks prove that the callback
    // ran, and ran with false, before ShowRewarded returned.
    bool called = false, result = true;
    VantorellAds::ShowRewarded("rew_magic_wand", [&](bool r) { called = true, result = r; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(result);
}

TEST_F(AdsPacing, FailedLoadsRetryWithAGrowingDelayThatIsNeverReset) {
    auto settings = QuickNetwork();
    settings.interstitialFill = 0;
    StartAds("", settings);
    // The eight waits add up to 175 s, so nine loads fit into 200 s.
    RunTo(200);
    const auto& loads = network->interstitialLoads;
    // The loop below reads up to the ninth entry, so the test must stop here if there are fewer.
    ASSERT_GE(loads.size(), 9u);
    const double expected[] = {5, 10, 15, 20, 25, 30, 35, 35};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.05) << "retry " << i + 1;
    // Each finished load reports its failure once. A load still under way has not reported yet, so
    // the flag takes one off the count.
    EXPECT_EQ(native.Events("int_not_loaded").size(),
              loads.size() - (VantorellAds::statics.interstitialFetching));
    EXPECT_EQ(native.Events("waterfall_info_int_not_loaded").size(), native.Events("int_not_loaded").size());
}

TEST_F(AdsPacing, RewardedEarnsOnlyWhenItsTimeIsUpAndRefusesWhileLoading) {
    auto settings = QuickNetwork();
    settings.autoClose = false;  // the player closes it, as in the window
    StartAds("", settings);

    // While the first load runs: false at once.
    for (int i = 0; i < 60 && !VantorellAds::statics.rewardedFetching; ++i) Step();
    // Makes sure the refusal below is met during a load.
    ASSERT_TRUE(VantorellAds::statics.rewardedFetching);
    bool called = false, result = true;
    VantorellAds::ShowRewarded("rew_revive", [&](bool r) { called = true, result = r; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(result);

    for (int i = 0; i < 600 && !VantorellAds::RewardedAvailable("rew_revive"); ++i) Step();
    std::vector<bool> results;
    VantorellAds::ShowRewarded("rew_revive", [&](bool r) { results.push_back(r); });
    RunTo(Since() + 1);
    network->Close();  // early: nothing earned
    for (int i = 0; i < 600 && !VantorellAds::RewardedAvailable("rew_revive"); ++i) Step();
    VantorellAds::ShowRewarded("rew_hint_use", [&](bool r) { results.push_back(r); });
    // Closing after 1 s earned nothing, while 3.1 s is long enough for the reward.
    RunTo(Since() + 3.1);
    network->Close();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));

    // Loading events are left out because they belong to fetching the next ad, not to the order of
    // events within a show.
    std::vector<std::string> rewarded;
    for (const auto& name : AdEventNames())
        if (name.starts_with("rew_") && name != "rew_fetch" && name != "rew_loaded") rewarded.push_back(name);
    // The ad closed early is still paid but has no rew_shown, which appears only for the one
    // watched to its end.
    EXPECT_EQ(rewarded, (std::vector<std::string>{"rew_start", "rew_paid", "rew_closed", "rew_start",
                                                  "rew_paid", "rew_shown", "rew_closed"}));
    // Every paid impression also reaches the analytics wrapper.
    EXPECT_EQ(native.Count("firebaseAdRevenue"), 2);
}

TEST_F(AdsPacing, ShowWithNoLoadedAdSendsNofillAndStillCallsBack) {
    engine::PlayerPrefs::SetInt(VantorellAds::kFirstInstallation, 1);
    auto settings = QuickNetwork();
    settings.interstitialFill = 0;
    StartAds("", settings);
    // The start window is over by now, so the missing ad is the only thing that stops the show.
    RunTo(31);
    while (VantorellAds::statics.interstitialFetching) Step();
    int calls = 0;
    EXPECT_FALSE(VantorellAds::ShowInterstitial("int_level_end", [&] { ++calls; }));
    // A caller that waits for the callback goes on even though nothing was shown, and it is called
    // exactly once.
    EXPECT_EQ(calls, 1);
    // The failed loads before this did not send int_nofill; only the attempt to show did.
    ASSERT_EQ(native.Events("int_nofill").size(), 1u);
}

}  // namespace
}  // namespace vantorell
