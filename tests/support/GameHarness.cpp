/*
 * Runs the whole game headless so that tests can play it frame by frame. The constructor resets
 * process state, pins the clock and the random seed, fills the preferences, registers the native
 * answers, then creates the engine and starts the game. After that a test alternates between input
 * helpers, which feed an event and step one frame, and the RunUntil family, which steps until a
 * condition holds or time runs out. The wall clock moves only along with the frames, so dates and
 * delays do not depend on the machine's speed.
 */
#include "support/GameHarness.h"

#include <chrono>
#include <ctime>

#include "engine/backend/HeadlessBackend.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/camera/Camera.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "engine/haptics/Haptics.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Screen.h"
#include "extensions/Random.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/LevelScene.h"
#include "game/Services/ProjectServicesInstaller.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellDebug.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook::testing {

namespace {
// The native side as far as the SDK's start-up needs it: consent answered at once and an
// advertising id ready. With no HTTP backend the remote configuration falls back at once, so
// the SDK starts offline within a few frames.
void RegisterNativeStandIns() {
    using engine::NativeBridge;
    using engine::NativeValue;
    constexpr const char* plugin = "com.Vantorell.VantorellJava";
    NativeBridge::RegisterStatic(plugin, "ShowGoogleCMPPopup", [](const std::vector<NativeValue>&) {
        NativeBridge::SendMessageToObject("[Vantorell]", "GooleCMPCallback", "Done");
        return NativeValue{};
    });
    // False from the first read, so the SDK has no id lookup to wait for.
    NativeBridge::RegisterStaticField(plugin, "CheckIdfa", [] { return NativeValue{false}; });
    // Returns a default value, which is also what the SDK gets when it asks for the install store
    // and the messaging token.
    auto quiet = [](const std::vector<NativeValue>&) { return NativeValue{}; };
    for (const char* method :
         {"Init", "SendEvent", "determineAdvertisingInfo", "getInstallStore", "showRatePopup"})
        NativeBridge::RegisterStatic(plugin, method, quiet);
    for (const char* method :
         {"firebaseNotifications", "crashlyticsCustomKey", "getFcmTokeForVantorellAnalytic"})
        NativeBridge::RegisterStatic("com.firebase.wrapper.FirebaseJavaWrapper", method, quiet);
    // Reads the clock when called, so the start time lies on the pinned date rather than the
    // machine's real one.
    NativeBridge::RegisterStatic(
        "com.Vantorell.VantorellActivity", "getApplicationStartTimestamp",
        [](const std::vector<NativeValue>&) { return NativeValue{engine::WallClock::UnixSeconds()}; });
    NativeBridge::RegisterStaticField(plugin, "IDFA",
                                      [] { return NativeValue{std::string("harness-idfa")}; });
}
}  // namespace

engine::WallClock::TimePoint GameHarness::PinnedMoment() {
    // Noon on 1 January 2027 in local time: tm_year counts from 1900, giving 127, and tm_mon
    // counts from 0. Building it from local fields gives the same calendar day in every time zone,
    // and -1 lets mktime work out daylight saving.
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

GameHarness::GameHarness(Options options) {
    // Comes before all other set-up, so that the clock, mediation and seed set below are not reset
    // again.
    engine::ProcessState::ResetAll();
    engine::WallClock::Set(PinnedMoment());
    vantorell::VantorellAds::SetMediation(options.mediation);
    extensions::Random::Seed(1234);
    if (options.skipTutorial) {
        prefs_.SetString(FirstInTutorial::kSaveKey, R"({"isCompleted":true})");
        prefs_.SetString(MoveCameraTutorial::kSaveKey, R"({"isCompleted":true})");
    }
    // Written after the tutorial flags, so a test can override those keys too. All of it is in
    // place before the game starts and reads its saves.
    for (auto& [key, value] : options.prefs) prefs_.SetString(key, value);
    engine::PlayerPrefs::SetBackend(&prefs_);
    RegisterNativeStandIns();
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().SetThreadedPreparation(false);
    RegisterGame(*engine_, options.content ? *options.content : GameContent::BuiltIn());
    if (options.firstLevel) {
        // The level runs under the FirstLevel id whatever id it came with, and is registered
        // before StartGame so that it is there when the game starts.
        options.firstLevel->id = SceneNames::FirstLevel;
        LevelScene::RegisterGameplay(engine_->registry(), *options.firstLevel);
    }
    StartGame(*engine_, options.startSdk);
    // Gives the menu up to 10 seconds, then requests the player's current level. If the menu does
    // not appear or there is no level, nothing is loaded and no error is raised here. The
    // constructor does not wait for the level either; RunUntilLevelStarted does that.
    if (options.skipTutorial && RunUntilScene(SceneNames::Menu, 10)) {
        auto* progression = Project<ProggressionManager>();
        if (auto level = progression ? progression->CurrentLevel() : nullptr)
            Project<LocalSceneManager>()->LoadScene(level->levelScene, engine::LoadSceneMode::Single);
    }
}

GameHarness::~GameHarness() {
    // The engine is torn down while the process state and the preferences it was given still
    // exist.
    engine_.reset();
    engine::ProcessState::ResetAll();
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code running in the frame already sees that frame's time.
        AdvanceWallClock();
        engine_->Step(engine::HeadlessBackend::kFrameSeconds);
    }
}

void GameHarness::RunSeconds(double seconds) {
    // The backend runs its own loop here, so the clock is moved through its callback instead of
    // through Step.
    engine::HeadlessBackend().Run(*engine_, seconds, [] { AdvanceWallClock(); });
}

void GameHarness::AdvanceWallClock() {
    // As a run given a date does: the pinned clock moves on with each frame's time.
    engine::WallClock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(engine::HeadlessBackend::kFrameSeconds)));
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The limit is in unscaled time, so a game that slows or pauses its time scale still reaches
    // it. The condition is tested before the limit, so one that already holds costs no frame and
    // one met on the last frame still counts.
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

bool GameHarness::RunUntilLevelStarted(double maxSeconds) {
    return RunUntil(
        [this] {
            // Looked up afresh on every check, because the active scene may change while waiting.
            // Until the manager exists and hands over control, the level does not count as
            // started.
            auto* find = InScene<FindManager>();
            return find && find->isCanControll;
        },
        maxSeconds);
}

void GameHarness::Press(glm::vec2 screen) {
    // The position is fed before the button, so the press lands on the new point and not on the
    // previous one.
    engine::Input::FeedPointer(screen);
    engine::Input::FeedButton(true);
    Step();
}

void GameHarness::Release(glm::vec2 screen) {
    engine::Input::FeedPointer(screen);
    engine::Input::FeedButton(false);
    Step();
}

void GameHarness::MoveTo(glm::vec2 screen) {
    engine::Input::FeedPointer(screen);
    Step();
}

void GameHarness::Tap(glm::vec2 screen) {
    // Press and release each step a frame, so a tap takes two frames and the game sees the button
    // down in between.
    Press(screen);
    Release(screen);
}

void GameHarness::Touch(std::vector<glm::vec2> fingers) {
    std::vector<engine::Touch> touches;
    // A finger's id is its index, so keep the fingers in the same order from call to call to have
    // each one tracked as the same touch. Touch support stays on afterwards.
    for (std::size_t i = 0; i < fingers.size(); ++i) touches.push_back({static_cast<int>(i), fingers[i]});
    engine::Input::SetTouchSupported(true);
    engine::Input::FeedTouches(std::move(touches));
    Step();
}

void GameHarness::Scroll(float dy) {
    engine::Input::FeedScroll({0, dy});
    Step();
}

glm::vec2 GameHarness::ScreenPointOf(glm::vec3 world) {
    auto* camera = InScene<GameplayLevelCameraController>();
    // With no gameplay camera the result is the screen origin, which a caller cannot tell from a
    // real point there, so wait for the level first.
    if (!camera || !camera->MainCamera()) return {0, 0};
    glm::vec3 s = camera->MainCamera()->WorldToScreenPoint(world);
    // Depth is dropped, so the result does not tell whether the point lies in front of the camera.
    return {s.x, s.y};
}

glm::vec2 GameHarness::ScreenPointOf(const FindPoint& point) {
    return ScreenPointOf(point.transform().position());
}

}  // namespace catnook::testing
