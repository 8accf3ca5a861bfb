/*
 * Keeps what the game reports in memory and passes a JSON line for each report to the log. Start
 * fixes the moment from which the delays count; Attribution and Adid compare the clock with it on
 * every call and answer from the settings. Events, revenue and session parameters are taken before
 * Start as well as after it.
 */
#include "outside/attribution/SimulatedAttribution.h"

namespace catnook::outside {

SimulatedAttribution::SimulatedAttribution(SimulatedAttributionSettings settings, Clock clock,
                                           std::shared_ptr<DesktopEventLog> log)
    : settings_(std::move(settings)), clock_(std::move(clock)), log_(std::move(log)) {}

void SimulatedAttribution::Record(nlohmann::ordered_json line) {
    if (log_) log_->Append(std::move(line));
}

void SimulatedAttribution::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    sessionParameters_.emplace_back(key, value);
    Record(
        {{"source", "attribution"}, {"call", "addSessionCallbackParameter"}, {"key", key}, {"value", value}});
}

void SimulatedAttribution::Start(const vantorell::VantorellAttributionConfig& config) {
    // Only the first start counts: a repeated one leaves the config and the start time alone and
    // logs nothing, so the delays do not begin again.
    if (started_) return;
    started_ = config;
    startedAt_ = clock_();
    // The app token is the game's id at the attribution service, not a secret.
    Record({{"source", "attribution"},
            {"call", "start"},
            {"appToken", config.appToken},
            {"environment", config.production ? "production" : "sandbox"},
            {"costData", config.costDataRequested},
            {"externalDeviceId", config.externalDeviceId},
            {"sendInBackground", config.sendInBackground}});
}

bool SimulatedAttribution::Known(double delay) const {
    // started_ is tested first because startedAt_ means nothing before Start. A negative delay
    // means never, and 0 means at once. Started at 12 with a delay of 3, the answer is no at 14.9
    // and yes from 15.
    return started_ && delay >= 0 && clock_() - startedAt_ >= delay;
}

std::optional<vantorell::VantorellAttributionRecord> SimulatedAttribution::Attribution() {
    // Counted before the check, so asks that come too early are included.
    ++attributionAsks_;
    if (!Known(settings_.attributionDelay)) return std::nullopt;
    return settings_.record;
}

std::string SimulatedAttribution::Adid() {
    // Has its own delay, so the id can become known before or after the attribution.
    return Known(settings_.adidDelay) ? settings_.record.adid : std::string();
}

void SimulatedAttribution::TrackEvent(
    const std::string& eventToken,
    const std::vector<std::pair<std::string, std::string>>& partnerParameters) {
    events_.push_back({eventToken, partnerParameters});
    nlohmann::ordered_json partner = nlohmann::ordered_json::object();
    // A repeated key keeps its last value in the log line, while events_ holds every pair in the
    // order given.
    for (const auto& [key, value] : partnerParameters) partner[key] = value;
    Record({{"source", "attribution"}, {"call", "trackEvent"}, {"token", eventToken}, {"partner", partner}});
}

void SimulatedAttribution::TrackAdRevenue(const std::string& source, double revenue,
                                          const std::string& currency, const std::string& networkName,
                                          const std::string& placement) {
    revenue_.push_back({source, revenue, currency, networkName, placement});
    Record({{"source", "attribution"},
            {"call", "trackAdRevenue"},
            {"adRevenueSource", source},
            {"revenue", revenue},
            {"currency", currency},
            {"network", networkName},
            {"placement", placement}});
}

}  // namespace catnook::outside
