#pragma once
// The ad-mediation SDK as the ads code sees it: the only operations and events it relies on.
// A device build puts the platform's mediation SDK behind it; desktop runs and tests put the
// simulated network of outside/ there. Events are raised on the main thread, from Update.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/Vantorell/Events/VantorellAdError.h"
#include "sdk/Vantorell/Events/VantorellAdInfo.h"
#include "sdk/Vantorell/Events/VantorellNetworkInfo.h"
#include "sdk/Vantorell/Events/VantorellWaterfallResponse.h"

namespace vantorell {

enum class VantorellAdFormat { Interstitial, Rewarded, Banner, AppOpen };

// The ad format as the mediation SDK names it ("INTER", "REWARDED", "BANNER", "APPOPEN").
constexpr std::string_view AdFormatLabel(VantorellAdFormat format) {
    switch (format) {
        case VantorellAdFormat::Interstitial:
            return "INTER";
        case VantorellAdFormat::Rewarded:
            return "REWARDED";
        case VantorellAdFormat::Banner:
            return "BANNER";
        case VantorellAdFormat::AppOpen:
            return "APPOPEN";
    }
    return "";
}

// A load's waterfall: each network asked, in order.
using VantorellWaterfall = std::vector<VantorellWaterfallResponse>;

struct VantorellBannerColour {
    float red = 1, green = 1, blue = 1, alpha = 1;
};

class VantorellMediation {
public:
    virtual ~VantorellMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // OnSdkInitialized fires once afterwards, and IsInitialized turns true.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // Full-screen formats (interstitial, rewarded, app-open). Show displays the loaded ad and
    // leads to exactly one of OnDisplayFailed or OnHidden.
    virtual void Load(VantorellAdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(VantorellAdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(VantorellAdFormat format, const std::string& adUnit, const std::string& placement) = 0;

    // The banner sits at the bottom centre and loads and refreshes by itself once created.
    virtual void CreateBanner(const std::string& adUnit, VantorellBannerColour background) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;

    // Consent: whether the player's region needs the GDPR consent flow, the mediation SDK's own
    // consent form for an existing user (the callback runs once it is closed), and the consent.
    virtual bool IsConsentFlowGdpr() const = 0;
    virtual void ShowConsentFormForExistingUser(std::function<void()> onCompleted) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual std::vector<VantorellNetworkInfo> AvailableMediatedNetworks() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // Called once a frame with the game clock (seconds since start): due events are raised here.
    virtual void Update(double now) = 0;

    engine::Sink<> OnSdkInitialized{onSdkInitialized_};
    engine::Sink<VantorellAdFormat, const VantorellAdInfo&, const VantorellWaterfall&> OnLoaded{onLoaded_};
    engine::Sink<VantorellAdFormat, const VantorellAdError&, const VantorellWaterfall&> OnLoadFailed{
        onLoadFailed_};
    engine::Sink<VantorellAdFormat, const VantorellAdInfo&> OnDisplayed{onDisplayed_};
    engine::Sink<VantorellAdFormat, const VantorellAdInfo&> OnHidden{onHidden_};
    engine::Sink<VantorellAdFormat, const VantorellAdError&, const VantorellAdInfo&> OnDisplayFailed{
        onDisplayFailed_};
    // Rewarded only; raised before OnHidden when the reward was earned.
    engine::Sink<const VantorellAdInfo&> OnReceivedReward{onReceivedReward_};
    // Once per paid impression (banners: once per refresh).
    engine::Sink<VantorellAdFormat, const VantorellAdInfo&> OnRevenuePaid{onRevenuePaid_};
    engine::Sink<VantorellAdFormat, const VantorellAdInfo&> OnClicked{onClicked_};

protected:
    engine::Event<> onSdkInitialized_;
    engine::Event<VantorellAdFormat, const VantorellAdInfo&, const VantorellWaterfall&> onLoaded_;
    engine::Event<VantorellAdFormat, const VantorellAdError&, const VantorellWaterfall&> onLoadFailed_;
    engine::Event<VantorellAdFormat, const VantorellAdInfo&> onDisplayed_;
    engine::Event<VantorellAdFormat, const VantorellAdInfo&> onHidden_;
    engine::Event<VantorellAdFormat, const VantorellAdError&, const VantorellAdInfo&> onDisplayFailed_;
    engine::Event<const VantorellAdInfo&> onReceivedReward_;
    engine::Event<VantorellAdFormat, const VantorellAdInfo&> onRevenuePaid_;
    engine::Event<VantorellAdFormat, const VantorellAdInfo&> onClicked_;
};

}  // namespace vantorell
