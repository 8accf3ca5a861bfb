#include "support/GameHarness.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Screen.h"
#include "extensions/Random.h"
#include "game/Scenes/GameBoot.h"
#include "game/Services/ProjectServicesInstaller.h"
#include "sdk/Vantorell/VantorellManager.h"

namespace catnook::testing {

namespace {
void ResetProcessState() {
    ProjectServicesInstaller::ResetStatics();
    vantorell::VantorellManager::ResetStatics();
    engine::Application::Reset();
    engine::WallClock::Reset();
    engine::Screen::Reset();
}
}  // namespace

GameHarness::GameHarness(Options options) {
    ResetProcessState();
    extensions::Random::Seed(1234);
    for (auto& [key, value] : options.prefs) prefs_.SetString(key, value);
    engine::PlayerPrefs::SetBackend(&prefs_);
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().SetThreadedPreparation(false);
    RegisterGame(*engine_);
    StartGame(*engine_, options.startSdk);
}

GameHarness::~GameHarness() {
    engine_.reset();
    engine::PlayerPrefs::SetBackend(nullptr);
    ResetProcessState();
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(engine::HeadlessBackend::kFrameSeconds);
}

void GameHarness::RunSeconds(double seconds) {
    engine::HeadlessBackend().Run(*engine_, seconds);
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = engine::Time::unscaledTimeAsDouble() + maxSeconds;
    while (!condition()) {
        if (engine::Time::unscaledTimeAsDouble() >= end) return false;
        Step();
    }
    return true;
}

bool GameHarness::RunUntilScene(const std::string& name, double maxSeconds) {
    return RunUntil([&] { return ActiveSceneName() == name; }, maxSeconds);
}

std::string GameHarness::ActiveSceneName() const {
    auto* scene = engine_->scenes().GetActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace catnook::testing
