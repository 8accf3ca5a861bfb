#pragma once
// Install attribution: starts the attribution SDK with the configuration's app token, looks up
// its device id and the install's attribution, stores and reports the attribution once it
// differs from the stored source, and re-runs the ad-timing overrides with its campaign. Without
// an attribution SDK installed, starting and tracking do nothing.

#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "sdk/Vantorell/Adjust/VantorellAttributionSdk.h"

namespace vantorell {

class VantorellAdjust;

struct VantorellAdjustStatics {
    std::shared_ptr<VantorellAttributionSdk> attributionSdk;
    VantorellAdjust* adjustInstance = nullptr;
};

class VantorellAdjust : public engine::Component {
public:
    static constexpr const char* kObjectName = "[VantorellAdjust]";
    static constexpr float kIdLookupSeconds = 0.5f;

    // The attribution SDK to speak to; installed by the platform before the SDK starts.
    static void SetAttributionSdk(std::shared_ptr<VantorellAttributionSdk> sdk);
    static VantorellAttributionSdk* attributionSdk() { return statics.attributionSdk.get(); }

    // Creates the persistent object and starts attribution on it; a second call does nothing.
    static void Init();
    // An attribution event with one partner parameter.
    static void TrackEvent(const std::string& eventToken, const std::string& parameterKey,
                           const std::string& parameterValue);
    // A paid ad impression: revenue in the currency, with the network and its placement.
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                               const std::string& networkName, const std::string& placement);

    // The wait before the next attribution lookup after `failedLookups` failed ones: 5 s before
    // the first, then 5, 10, 15, 20, 25 and 30 s from then on.
    static float LookupDelaySeconds(int failedLookups);
    // Stores (through the SDK core), reports and applies a record; false when its install
    // referrer cannot be read, and then nothing is stored or sent.
    static bool SendAttributionToVantorell(const VantorellAttributionRecord& attribution, int tryCount);

    static inline VantorellAdjustStatics statics{};
    static void ResetStatics() { statics = VantorellAdjustStatics{}; }

protected:
    void OnDestroy() override;

private:
    engine::Routine<> AttributionRoutine();
    engine::Routine<> AttributionIdRoutine();
    engine::Routine<> AttributionLookupRoutine();
};

}  // namespace vantorell
