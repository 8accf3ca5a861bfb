#include "app/GameRunner.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/DataFolder.h"
#include "app/KillWhenSaved.h"
#include "app/RunReport.h"
#include "app/ScriptRunner.h"
#include "app/UIListing.h"
#include "app/bot/PlayBot.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/http/CurlHttpBackend.h"
#include "engine/http/HttpClient.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Screen.h"
#include "extensions/Random.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/SdlAudioDevice.h"
#include "frontend/sdl/SoundSynthesizer.h"
#include "frontend/sdl/SpriteCache.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AccessibilitySystem/LastCatsCue.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/InteractiveSystem/InteractiveKind.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/Systems/ReplaySystem/ReplayProgress.h"
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "kit/SafeArea/SafeAreaVisualizer.h"
#include "outside/attribution/SimulatedAttribution.h"
#include "outside/mediation/SimulatedMediation.h"
#include "outside/native/DesktopNativeStandIns.h"
#include "outside/native/DesktopUrlOpener.h"
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook::app {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
    // A frame may be waiting for a stalled server; it stops waiting, and the transfers are
    // cancelled when the run lets the network go.
    engine::Http::Interrupt();
}

// Ctrl-C or a kill ends the run between frames, like the game quitting, so the report still gets
// written and the saves are closed properly; the handlers the process had come back afterwards.
class InterruptAsQuit {
public:
    InterruptAsQuit() {
        interrupted = 0;
        previousInt_ = std::signal(SIGINT, OnInterrupt);
        previousTerm_ = std::signal(SIGTERM, OnInterrupt);
    }
    ~InterruptAsQuit() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }
    InterruptAsQuit(const InterruptAsQuit&) = delete;
    InterruptAsQuit& operator=(const InterruptAsQuit&) = delete;

    void ForwardToApplication() const {
        if (interrupted) engine::Application::Quit();
    }

private:
    using Handler = void (*)(int);
    Handler previousInt_;
    Handler previousTerm_;
};

// Installs the store for PlayerPrefs and takes it away again before the store goes.
class InstalledPrefs {
public:
    explicit InstalledPrefs(const std::filesystem::path& file) {
        sqlite_ = engine::SqlitePrefs::Open(file);
        if (!sqlite_) {
            engine::Log::Error(
                "catnook: preferences cannot be saved this session; playing on with them in memory");
            memory_ = std::make_unique<engine::MemoryPrefs>();
        }
        engine::PlayerPrefs::SetBackend(&store());
    }
    ~InstalledPrefs() { engine::PlayerPrefs::SetBackend(nullptr); }
    InstalledPrefs(const InstalledPrefs&) = delete;
    InstalledPrefs& operator=(const InstalledPrefs&) = delete;

    engine::Prefs& store() { return sqlite_ ? static_cast<engine::Prefs&>(*sqlite_) : *memory_; }

private:
    std::unique_ptr<engine::SqlitePrefs> sqlite_;
    std::unique_ptr<engine::MemoryPrefs> memory_;
};

// The network and the native side of a desktop run: the curl backend and the desktop stand-ins
// behind the native bridge, writing to the data folder. Taken away again after the game.
class InstalledOutside {
public:
    explicit InstalledOutside(const std::filesystem::path& dataFolder) {
        engine::Http::SetBackend(std::make_shared<engine::CurlHttpBackend>());
        eventLog_ = outside::DesktopNativeStandIns::Register(dataFolder);
    }
    ~InstalledOutside() {
        engine::Http::Reset();
        engine::NativeBridge::Reset();
        engine::MainThreadQueue::Reset();
    }
    InstalledOutside(const InstalledOutside&) = delete;
    InstalledOutside& operator=(const InstalledOutside&) = delete;

    const std::shared_ptr<outside::DesktopEventLog>& eventLog() const { return eventLog_; }

private:
    std::shared_ptr<outside::DesktopEventLog> eventLog_;
};

// The simulated ad network, from the content's settings and the run's overrides. Headless, an ad
// closes itself when its time is up; in the window the player closes its card.
class InstalledMediation {
public:
    InstalledMediation(const GameRunner::Settings& settings, bool window) {
        auto network = outside::SimulatedMediationSettings::Load(settings.contentFolder / "publisher" /
                                                                 "mediation.json");
        std::string error;
        for (const auto& [key, value] : settings.adSettings) network.Set(key, value, error);
        // In the window the player closes the ad with the card's button.
        network.autoClose = !window;
        mediation_ = std::make_shared<outside::SimulatedMediation>(std::move(network));
        vantorell::VantorellAds::SetMediation(mediation_);
    }
    ~InstalledMediation() { vantorell::VantorellAds::SetMediation(nullptr); }
    InstalledMediation(const InstalledMediation&) = delete;
    InstalledMediation& operator=(const InstalledMediation&) = delete;

    const outside::SimulatedMediation& network() const { return *mediation_; }

private:
    std::shared_ptr<outside::SimulatedMediation> mediation_;
};

// A run given a date starts the wall clock there and moves it on with every frame's real time.
class InstalledWallClock {
public:
    explicit InstalledWallClock(const std::optional<std::chrono::system_clock::time_point>& at)
        : set_(at.has_value()) {
        if (set_) engine::WallClock::Set(*at);
    }
    ~InstalledWallClock() {
        if (set_) engine::WallClock::Reset();
    }
    InstalledWallClock(const InstalledWallClock&) = delete;
    InstalledWallClock& operator=(const InstalledWallClock&) = delete;

    void BeforeFrame() const {
        if (set_)
            engine::WallClock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(engine::Time::unscaledDeltaTime())));
    }

private:
    bool set_;
};

// The simulated attribution SDK, from the content's settings and the run's overrides, on the
// game's real-time clock.
class InstalledAttribution {
public:
    InstalledAttribution(const GameRunner::Settings& settings,
                         std::shared_ptr<outside::DesktopEventLog> log) {
        auto record = outside::SimulatedAttributionSettings::Load(settings.contentFolder / "publisher" /
                                                                  "attribution.json");
        std::string error;
        for (const auto& [key, value] : settings.attributionSettings) record.Set(key, value, error);
        vantorell::VantorellAdjust::SetAttributionSdk(std::make_shared<outside::SimulatedAttribution>(
            std::move(record), [] { return engine::Time::unscaledTimeAsDouble(); }, std::move(log)));
    }
    ~InstalledAttribution() { vantorell::VantorellAdjust::SetAttributionSdk(nullptr); }
    InstalledAttribution(const InstalledAttribution&) = delete;
    InstalledAttribution& operator=(const InstalledAttribution&) = delete;
};

template <class T>
T* InScene(const engine::Scene& scene) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

// Whether any of a world box shows on the camera's screen.
bool ShowsOnScreen(const engine::Camera& camera, const engine::Rect& box) {
    const glm::vec3 lo = camera.WorldToScreenPoint({box.x, box.y, 0});
    const glm::vec3 hi = camera.WorldToScreenPoint({box.x + box.width, box.y + box.height, 0});
    return hi.x >= 0 && hi.y >= 0 && lo.x <= static_cast<float>(engine::Screen::width()) &&
           lo.y <= static_cast<float>(engine::Screen::height());
}

void PropState(const engine::Scene& scene, const FindManager& find, RunReport::Level& level) {
    const auto* props = InScene<InteractivePropManager>(scene);
    if (!props) return;
    level.propTaps = props->TapCount();
    level.propCount = static_cast<int>(props->allProps.size());
    const auto* controller = InScene<GameplayLevelCameraController>(scene);
    const engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    for (std::size_t i = 0; i < props->allProps.size(); ++i) {
        const InteractiveProp* prop = props->allProps[i];
        if (!prop || (camera && !ShowsOnScreen(*camera, prop->box))) continue;
        RunReport::Level::Prop entry{static_cast<int>(i),
                                     prop->kind ? prop->kind->name : "",
                                     prop->box.center(),
                                     {prop->box.width, prop->box.height},
                                     prop->IsOpen(),
                                     prop->TapCount(),
                                     {}};
        for (const FindPoint* cat : prop->cats) {
            const auto at = std::find(find.allFindPoints.begin(), find.allFindPoints.end(), cat);
            if (at != find.allFindPoints.end())
                entry.cats.push_back(static_cast<int>(at - find.allFindPoints.begin()));
        }
        level.props.push_back(std::move(entry));
    }
}

// The level being played, if the active scene is one.
std::optional<RunReport::Level> LevelState(const engine::Scene* scene) {
    const FindManager* find = scene ? InScene<FindManager>(*scene) : nullptr;
    if (!find) return std::nullopt;
    RunReport::Level level;
    level.id = scene->name();
    level.found = find->FindedCount();
    level.goal = find->GoalCount();
    if (const auto* lives = InScene<LevelLifeManager>(*scene)) level.lives = lives->CurrentLife();
    if (const auto* wand = InScene<MagicWandManager>(*scene)) level.wandUses = wand->wandUses();
    level.wandCountdown = MagicWandManager::statics().currentDelayToShow;
    const auto& completed = find->completedPoints();
    const auto* props = InScene<InteractivePropManager>(*scene);
    for (std::size_t i = 0; i < find->allFindPoints.size(); ++i) {
        const FindPoint* point = find->allFindPoints[i];
        if (!point) continue;
        const glm::vec3 at = point->transform().position();
        const bool found =
            std::find(completed.begin(), completed.end(), static_cast<std::int32_t>(i)) != completed.end();
        int behind = -1;
        if (props && point->coveringProp) {
            const auto prop = std::find(props->allProps.begin(), props->allProps.end(), point->coveringProp);
            if (prop != props->allProps.end()) behind = static_cast<int>(prop - props->allProps.begin());
        }
        level.points.push_back({{at.x, at.y}, point->Radius(), found, point->IsOutlined(), behind});
    }
    PropState(*scene, *find, level);
    if (const auto* cue = InScene<LastCatsCue>(*scene)) {
        level.cueActive = cue->active();
        level.cuePan = cue->pan();
    }
    if (const auto* replay = InScene<ReplayProgress>(*scene)) {
        level.replay = RunReport::Level::Replay{replay->seed, {}};
        for (const FindPoint* point : find->allFindPoints)
            if (point) level.replay->spots.push_back(point->spotId);
    }
    return level;
}

// The daily puzzle as the menu shows it, or the time left while a daily level runs.
void DailyState(const engine::Scene* scene, nlohmann::ordered_json& report) {
    if (!scene) return;
    if (const auto* daily = InScene<DailyLevelManager>(*scene)) {
        const auto level = daily->DailyData();
        report["daily"] = {{"isClosed", daily->IsClosed()},
                           {"isTodayCompleted", daily->IsTodayCompleted()},
                           {"level", level ? nlohmann::ordered_json(level->levelScene.sceneName) : nullptr}};
    }
    if (const auto* timer = InScene<LevelTimerManager>(*scene))
        report["timeLeft"] = std::round(timer->TimeLeft() * 100.0) / 100.0;
}

// When this data folder last exported and imported a save; null before the first.
void TransferState(const engine::Prefs& store, nlohmann::ordered_json& report) {
    const SaveTransfer::History history = SaveTransfer::ReadHistory(store);
    report["lastExport"] =
        history.lastExport.empty()
            ? nlohmann::ordered_json()
            : nlohmann::ordered_json{{"at", history.lastExport}, {"file", history.lastExportFile}};
    report["lastImport"] = history.lastImport.empty()
                               ? nlohmann::ordered_json()
                               : nlohmann::ordered_json{{"at", history.lastImport},
                                                        {"file", history.lastImportFile},
                                                        {"level", history.lastImportLevel}};
}

// Painted level art for runs that show or save frames; levels load without it again afterwards.
class InstalledArt {
public:
    explicit InstalledArt(bool wanted) : installed_(wanted) {
        if (installed_) frontend::LevelArtHooks::Install();
    }
    ~InstalledArt() {
        if (installed_) frontend::LevelArtHooks::Remove();
    }
    InstalledArt(const InstalledArt&) = delete;
    InstalledArt& operator=(const InstalledArt&) = delete;

private:
    bool installed_;
};

using Play = std::function<long(engine::Engine&, const std::function<void()>& beforeFrame)>;
using Shoot = std::function<frontend::Picture(engine::Engine&)>;

int Run(const GameRunner::Settings& settings, bool window, const Play& play, const Shoot& shoot,
        std::ostream& err) {
    engine::Application::Reset();
    engine::Application::SetPersistentDataPath(settings.dataFolder);
    // Before anything draws: the stand-ins' identifiers on a fresh install, then the game.
    extensions::Random::Seed(settings.seed);
    // From here a signal quits at the first frame, even while the game is still starting up.
    InterruptAsQuit interrupt;

    // Declared before the engine so they outlive it: game objects may touch prefs, the network or
    // the native side while they are torn down.
    InstalledPrefs prefs(settings.dataFolder / DataFolder::kPrefsFileName);
    // Before the stand-ins, which take the application's start time from it.
    InstalledWallClock wallClock(settings.wallClock);
    InstalledOutside outside(settings.dataFolder);
    InstalledMediation mediation(settings, window);
    InstalledAttribution attribution(settings, outside.eventLog());
    // Links open in the browser from the window only; headless runs just record them.
    outside::DesktopUrlOpener::Install(outside.eventLog(), window);
    InstalledArt art(window || settings.screenshot.has_value());
    // A content folder with UI art of its own draws that; others keep the built-in icons.
    if (std::error_code ec; std::filesystem::is_directory(settings.contentFolder / "art" / "ui", ec))
        frontend::SpriteCache::SetFolder(settings.contentFolder / "art" / "ui");

    // Who the game is at the publisher, and where its server is, before the SDK starts with the game.
    vantorell::VantorellConfig::LoadPublisherSettings(settings.contentFolder / "publisher" /
                                                      "publisher.json");

    engine::Screen::SetSafeInsets(settings.safeInsets);
    auto game = std::make_unique<engine::Engine>();
    catnook::RegisterGame(*game, settings.content);
    if (window) {
        frontend::SoundSynthesizer::Install(*game);
        if (auto device = frontend::SdlAudioDevice::Open(game->mixer()))
            game->SetAudioDevice(std::move(device));
    }
    catnook::StartGame(*game);
    if (settings.showSafeArea) kit::SafeAreaVisualizer::ShowOverlay();
    ScriptRunner script(settings.script);
    std::optional<PlayBot> bot;
    if (settings.bot) bot.emplace(*settings.bot, settings.content, settings.dataFolder);
    ReplayStart replay(settings.replay);
    const KillWhenSaved killWhenSaved;

    const long frames = play(*game, [&] {
        killWhenSaved.BeforeFrame();
        interrupt.ForwardToApplication();
        wallClock.BeforeFrame();
        script.BeforeFrame(*game);
        replay.BeforeFrame(*game);
        if (bot) bot->BeforeFrame(*game);
    });

    int exitCode = 0;
    if (script.error()) {
        err << "catnook: script " << *script.error() << "\n";
        exitCode = 1;
    }
    if (bot) {
        bot->Finish();
        if (bot->error()) {
            err << "catnook: bot " << *bot->error() << "\n";
            exitCode = 1;
        }
        std::string error;
        if (settings.bot->report && !bot->report().Write(*settings.bot->report, error)) {
            err << "catnook: " << error << "\n";
            exitCode = 1;
        }
        if (settings.bot->levels && !bot->report().Passed()) {
            err << "catnook: bot: the long-run checks failed (see the bot report)\n";
            exitCode = 1;
        }
    }
    if (settings.report) {
        const engine::Scene* active = game->scenes().GetActiveScene();
        nlohmann::ordered_json report = RunReport::Build(
            active ? active->name() : std::string(), frames, engine::Time::time(), prefs.store().Entries(),
            LevelState(active), RunReport::Screen{UIListing::Buttons(*game), UIListing::Texts(*game)});
        // While a tutorial runs, the step it is at (the camera tutorial's under its own key).
        nlohmann::ordered_json tutorial = nlohmann::ordered_json::object();
        const engine::Scene& project = game->scenes().persistentScene();
        if (const auto* first = InScene<FirstInTutorial>(project); first && first->CurrentStep() > 0)
            tutorial["step"] = first->CurrentStep();
        if (const auto* camera = InScene<MoveCameraTutorial>(project); camera && camera->CurrentStep() > 0)
            tutorial["cameraStep"] = camera->CurrentStep();
        if (!tutorial.empty()) report["tutorial"] = std::move(tutorial);
        const auto& shown = mediation.network().counts();
        report["ads"] = {{"interstitials", shown.interstitials},
                         {"rewarded", shown.rewarded},
                         {"banner", shown.banner},
                         {"appOpen", shown.appOpen}};
        DailyState(active, report);
        TransferState(prefs.store(), report);
        std::string error;
        if (!RunReport::Write(report, *settings.report, error)) {
            err << "catnook: " << error << "\n";
            exitCode = 1;
        }
    }
    if (settings.screenshot) {
        std::string error;
        if (!frontend::Screenshot::WritePng(shoot(*game), *settings.screenshot, error)) {
            err << "catnook: --screenshot: " << error << "\n";
            exitCode = 1;
        }
    }

    game.reset();
    return exitCode;
}

}  // namespace

int GameRunner::RunHeadless(const Settings& settings, std::ostream& err) {
    engine::Screen::SetSize(settings.screenWidth, settings.screenHeight);
    const Play play = [&](engine::Engine& game, const std::function<void()>& beforeFrame) {
        // Scenes prepare on the main thread here: a load then takes the same game time however
        // long painting its art takes, so a run is the same every time.
        game.scenes().SetThreadedPreparation(false);
        return engine::HeadlessBackend().Run(game, settings.seconds, [&] {
            // Game time stands still while the network answers, so a headless run does not
            // depend on how fast it does. An interrupt ends that wait, and this frame then quits.
            engine::Http::WaitForTransfers();
            beforeFrame();
        });
    };
    const Shoot shoot = [](engine::Engine& game) { return frontend::Screenshot::Render(game.scenes()); };
    return Run(settings, false, play, shoot, err);
}

int GameRunner::RunWindow(const Settings& settings, frontend::SdlWindowBackend& window, std::ostream& err) {
    const Play play = [&](engine::Engine& game, const std::function<void()>& beforeFrame) {
        return window.Run(game, settings.seconds, beforeFrame);
    };
    const Shoot shoot = [&](engine::Engine& game) { return window.ReadFrame(game.scenes()); };
    return Run(settings, true, play, shoot, err);
}

frontend::SdlWindowBackend::Hooks GameRunner::WindowHooks() {
    frontend::SdlWindowBackend::Hooks hooks;
    hooks.onFocus = [](bool hasFocus) {
        if (auto* sdk = vantorell::VantorellManager::statics.instance) sdk->OnApplicationFocus(hasFocus);
    };
    hooks.onPause = [](bool paused) {
        if (auto* sdk = vantorell::VantorellManager::statics.instance) sdk->OnApplicationPause(paused);
    };
    const auto network = [] {
        return dynamic_cast<outside::SimulatedMediation*>(vantorell::VantorellAds::mediation());
    };
    hooks.adShowing = [network]() -> std::optional<frontend::AdCardState> {
        const auto* simulated = network();
        const auto showing = simulated ? simulated->showing() : std::nullopt;
        if (!showing) return std::nullopt;
        return frontend::AdCardState{showing->networkName, showing->secondsLeft, showing->totalSeconds,
                                     showing->format == vantorell::VantorellAdFormat::Rewarded};
    };
    hooks.closeAd = [network] {
        if (auto* simulated = network()) simulated->Close();
    };
    hooks.bannerShowing = [network] {
        const auto* simulated = network();
        return simulated && simulated->bannerVisible();
    };
    return hooks;
}

}  // namespace catnook::app
