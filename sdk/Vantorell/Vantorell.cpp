#include "sdk/Vantorell/Vantorell.h"

#include "engine/core/Log.h"

namespace vantorell {

void Vantorell::ShowBanner() {
    engine::Log::Debug("Vantorell: ShowBanner");
}
void Vantorell::HideBanner() {
    engine::Log::Debug("Vantorell: HideBanner");
}

bool Vantorell::InterstitialAvailable(const std::string&) {
    return false;
}

void Vantorell::ShowInterstitial(const std::string&, std::function<void()> onEnd) {
    if (onEnd) onEnd();
}

bool Vantorell::RewardedAvailable(const std::string&) {
    return false;
}

void Vantorell::ShowRewarded(const std::string&, std::function<void(bool)> onResult) {
    if (onResult) onResult(false);
}

void Vantorell::LevelStart(int level, const std::string&) {
    engine::Log::Format(engine::LogLevel::Debug, "Vantorell: level_start {}", level);
}
void Vantorell::LevelComplete(int level, const std::string&) {
    engine::Log::Format(engine::LogLevel::Debug, "Vantorell: level_complete {}", level);
}
void Vantorell::LevelFail(int level, const std::string&) {
    engine::Log::Format(engine::LogLevel::Debug, "Vantorell: level_fail {}", level);
}
void Vantorell::LogGameLoadTime() {
    engine::Log::Debug("Vantorell: game load time");
}

}  // namespace vantorell
