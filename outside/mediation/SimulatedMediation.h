#pragma once
// A desktop stand-in for the ad-mediation SDK: a seeded network whose loads answer after the
// configured latency with the configured fill, whose ads pay the configured revenue, and whose
// delays all run on the game clock it is given, so a headless run repeats exactly.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "outside/mediation/SimulatedMediationSettings.h"
#include "sdk/Vantorell/Ads/VantorellMediation.h"

namespace catnook::outside {

class SimulatedMediation : public vantorell::VantorellMediation {
public:
    using Format = vantorell::VantorellAdFormat;

    // The full-screen ad on screen, for the card that draws it.
    struct Showing {
        Format format;
        std::string networkName;
        std::string placement;
        double secondsLeft = 0;
        double totalSeconds = 0;
    };
    // Impressions shown in this run.
    struct Counts {
        int interstitials = 0, rewarded = 0, banner = 0, appOpen = 0;
    };

    explicit SimulatedMediation(SimulatedMediationSettings settings);

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void Load(Format format, const std::string& adUnit) override;
    bool IsReady(Format format, const std::string& adUnit) const override;
    void Show(Format format, const std::string& adUnit, const std::string& placement) override;
    void CreateBanner(const std::string& adUnit, vantorell::VantorellBannerColour background) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void StartBannerAutoRefresh(const std::string& adUnit) override;
    void StopBannerAutoRefresh(const std::string& adUnit) override;
    bool IsConsentFlowGdpr() const override { return settings_.gdprRegion; }
    void ShowConsentFormForExistingUser(std::function<void()> onCompleted) override;
    void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
    std::vector<vantorell::VantorellNetworkInfo> AvailableMediatedNetworks() const override;
    void ShowMediationDebugger() override;
    void Update(double now) override;

    // The player closes the ad on screen: a rewarded ad closed before its time earns nothing.
    void Close();
    std::optional<Showing> showing() const;
    bool bannerVisible() const { return bannerShowing_ && bannerFilled_; }
    const Counts& counts() const { return counts_; }
    bool hasUserConsent() const { return hasUserConsent_; }
    int consentFormsShown() const { return consentFormsShown_; }
    const SimulatedMediationSettings& settings() const { return settings_; }

private:
    struct Slot {
        bool loading = false;
        std::optional<vantorell::VantorellAdInfo> loaded;
    };
    struct Pending {
        double at;
        std::uint64_t order;
        std::function<void()> action;
    };
    struct OnScreen {
        Format format;
        vantorell::VantorellAdInfo ad;
        std::string placement;
        double endsAt = 0;
    };

    Slot& SlotOf(Format format);
    const Slot& SlotOf(Format format) const;
    double Fill(Format format) const;
    double Seconds(Format format) const;
    double Roll();
    void After(double seconds, std::function<void()> action);
    void AnswerLoad(Format format, const std::string& adUnit);
    void BannerImpression();
    void EndShow(bool earned);

    SimulatedMediationSettings settings_;
    std::mt19937 random_;
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Pending> pending_;
    bool initializing_ = false, initialized_ = false;
    Slot interstitial_, rewarded_, appOpen_;
    std::optional<OnScreen> onScreen_;
    std::string bannerUnit_;
    bool bannerCreated_ = false, bannerShowing_ = false, bannerFilled_ = false, bannerRefresh_ = true;
    std::uint64_t bannerCycle_ = 0;
    Counts counts_;
    bool hasUserConsent_ = false;
    int consentFormsShown_ = 0;
};

}  // namespace catnook::outside
