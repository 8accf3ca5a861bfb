#pragma once
// A desktop stand-in for the attribution SDK: after start, its device id and the install's
// attribution become known after the configured delays on the clock it is given (the game's
// real-time clock in a run), so a headless run repeats exactly. What the game hands it (start,
// session parameters, events, ad revenue) leaves one line each in the desktop event log, marked
// "source": "attribution".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "outside/attribution/SimulatedAttributionSettings.h"
#include "outside/native/DesktopEventLog.h"
#include "sdk/Vantorell/Adjust/VantorellAttributionSdk.h"

namespace catnook::outside {

class SimulatedAttribution : public vantorell::VantorellAttributionSdk {
public:
    using Clock = std::function<double()>;

    // Without a log nothing is recorded.
    SimulatedAttribution(SimulatedAttributionSettings settings, Clock clock,
                         std::shared_ptr<DesktopEventLog> log = nullptr);

    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(const vantorell::VantorellAttributionConfig& config) override;
    std::optional<vantorell::VantorellAttributionRecord> Attribution() override;
    std::string Adid() override;
    void TrackEvent(const std::string& eventToken,
                    const std::vector<std::pair<std::string, std::string>>& partnerParameters) override;
    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                        const std::string& networkName, const std::string& placement) override;

    struct Revenue {
        std::string source;
        double revenue;
        std::string currency, networkName, placement;
    };
    struct TrackedEvent {
        std::string token;
        std::vector<std::pair<std::string, std::string>> partnerParameters;
    };
    const std::optional<vantorell::VantorellAttributionConfig>& started() const { return started_; }
    const std::vector<std::pair<std::string, std::string>>& sessionParameters() const {
        return sessionParameters_;
    }
    const std::vector<TrackedEvent>& events() const { return events_; }
    const std::vector<Revenue>& revenue() const { return revenue_; }
    // How often the attribution was asked for.
    int attributionAsks() const { return attributionAsks_; }

private:
    bool Known(double delay) const;
    void Record(nlohmann::ordered_json line);

    SimulatedAttributionSettings settings_;
    Clock clock_;
    std::shared_ptr<DesktopEventLog> log_;
    std::optional<vantorell::VantorellAttributionConfig> started_;
    double startedAt_ = 0;
    std::vector<std::pair<std::string, std::string>> sessionParameters_;
    std::vector<TrackedEvent> events_;
    std::vector<Revenue> revenue_;
    int attributionAsks_ = 0;
};

}  // namespace catnook::outside
