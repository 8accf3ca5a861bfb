#pragma once
// The attribution SDK as the SDK core sees it: the only operations it relies on. A device build
// puts the platform's attribution SDK behind it; desktop runs and tests put the simulated one of
// outside/ there. Every call is made on the main thread.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantorell {

// The install attribution as the attribution SDK reports it.
struct VantorellAttributionRecord {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    double costAmount = 0;
    std::string costCurrency;
    std::string fbInstallReferrer;
};

struct VantorellAttributionConfig {
    std::string appToken;
    bool production = true;
    bool costDataRequested = true;
    std::string externalDeviceId;
    bool sendInBackground = true;
};

class VantorellAttributionSdk {
public:
    virtual ~VantorellAttributionSdk() = default;

    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const VantorellAttributionConfig& config) = 0;
    // Nothing until the attribution SDK knows the install's attribution.
    virtual std::optional<VantorellAttributionRecord> Attribution() = 0;
    // "" until the attribution SDK has its device id.
    virtual std::string Adid() = 0;
    virtual void TrackEvent(const std::string& eventToken,
                            const std::vector<std::pair<std::string, std::string>>& partnerParameters) = 0;
    virtual void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                const std::string& networkName, const std::string& placement) = 0;
};

}  // namespace vantorell
