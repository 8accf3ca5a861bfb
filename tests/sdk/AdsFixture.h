#pragma once
// The SDK started over the simulated mediation network, with a remote configuration of the
// test's choosing, and helpers that run the game clock to a moment after ads started.

#include <string>
#include <vector>

#include "outside/mediation/SimulatedMediation.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell::testing {

// Remembers when each load was asked for, on the game clock.
class RecordingMediation : public catnook::outside::SimulatedMediation {
public:
    using SimulatedMediation::SimulatedMediation;
    void Load(Format format, const std::string& adUnit) override;
    std::vector<double> interstitialLoads, appOpenLoads;
};

class AdsTest : public SdkTest {
protected:
    static catnook::outside::SimulatedMediationSettings QuickNetwork();

    // Installs the network and serves `sections` (JSON members, without braces) as the remote
    // configuration, with ad units set, then starts the SDK.
    void StartAds(const std::string& sections = "",
                  catnook::outside::SimulatedMediationSettings network = QuickNetwork());
    // Seconds of game clock since ads started.
    double Since() const;
    void RunTo(double secondsSinceAdsStart);
    // Runs until the interstitial is loaded (at most 60 s).
    void UntilInterstitialLoaded();
    std::vector<std::string> AdEventNames() const;

    std::shared_ptr<RecordingMediation> network;
};

}  // namespace vantorell::testing
