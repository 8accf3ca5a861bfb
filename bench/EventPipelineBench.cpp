// The SDK's event pipeline on the desktop, from the facade call to the line flushed to
// events.jsonl; and the envelope serializer against a plain nlohmann dump of the same envelope.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "support/GameHarness.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "engine/http/HttpClient.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "outside/native/DesktopNativeStandIns.h"
#include "sdk/Vantorell/Events/VantorellAdEvents.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/Vantorell/VantorellDebug.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/Vantorell/VantorellSendEventJson.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace {

namespace fs = std::filesystem;

// A started SDK on the desktop stand-ins in a data folder of its own, offline (no HTTP backend:
// the embedded configuration applies). Made afresh for each run, as test fixtures do.
class DesktopSdk {
public:
    DesktopSdk() {
        engine::ProcessState::ResetAll();
        // The offline start-up's errors are expected here.
        engine::Log::SilenceStandardError(true);
        // The process id and a random number keep two runs, at once or one after the other, out of
        // each other's folder, so the log sizes measured later belong to this run alone.
        folder_ = fs::temp_directory_path() / ("catnook-event-bench-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(std::random_device()()));
        fs::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        // Starts from the built-in settings and replaces just the app token, so the rest of the
        // configuration is what the app itself ships with.
        vantorell::VantorellPublisherSettings publisher =
            vantorell::VantorellConfig::BuiltInPublisherSettings();
        publisher.appToken = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";
        vantorell::VantorellConfig::SetPublisherSettings(publisher);
        // The facade is handed the address of a member, so this object has to stay where it is for
        // as long as the backend is in use.
        engine::PlayerPrefs::SetBackend(&prefs_);
        log_ = catnook::outside::DesktopNativeStandIns::Register(folder_);
        engine_ = std::make_unique<engine::Engine>();
        vantorell::VantorellManager::Init();
        // Start-up advances with engine frames, so they are stepped by hand: at most 600 of 1/60
        // s, which is 10 s of game time, ending at the first frame that finds the manager
        // initialized.
        for (int frame = 0; frame < 600 && !vantorell::VantorellManager::initialized(); ++frame)
            engine_->Step(1.0f / 60.0f);
    }
    // The engine goes first, while the process state, the preferences and the log it may still use
    // exist. The log handle is released before its folder is deleted. prefs_ is a member, so it is
    // destroyed after this body and is still valid during ResetAll.
    ~DesktopSdk() {
        engine_.reset();
        engine::ProcessState::ResetAll();
        engine::Log::SilenceStandardError(false);
        log_.reset();
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // A copy would delete the same folder a second time, and the preferences facade would still
    // point at the first object's prefs_.
    DesktopSdk(const DesktopSdk&) = delete;
    DesktopSdk& operator=(const DesktopSdk&) = delete;

    bool started() const { return vantorell::VantorellManager::initialized(); }
    // Reads the size from the file system, so it counts what has reached the file and not text
    // still buffered in the process. This overload throws if the file does not exist.
    std::uintmax_t LogSize() const { return fs::file_size(log_->path()); }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
    engine::MemoryPrefs prefs_;
    std::shared_ptr<catnook::outside::DesktopEventLog> log_;
    // Held by pointer so that it can be built after the set-up in the constructor and torn down by
    // hand ahead of the other members.
    std::unique_ptr<engine::Engine> engine_;
};

// A context of the size a game event carries.
constexpr const char* kContext = R"({"level":12,"time":83,"hints_used":1,"lives_left":3})";

// Microseconds per append of a line of `bytes` to a file of its own in `folder` by one write(2):
// the least an event flushed line by line can cost.
double RawWriteUs(const fs::path& folder, std::size_t bytes, int lines) {
    const fs::path file = folder / "raw.jsonl";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Zero stands for "no measurement"; BM_EventPipeline then reports a ratio of 0 instead of
    // dividing by it.
    if (fd < 0) return 0;
    // The newline counts towards `bytes`: 500 gives 499 letters and '\n'. Without the test, 0 - 1
    // would wrap to a huge unsigned length; with it, 0 gives a line of one byte.
    std::string line(bytes > 0 ? bytes - 1 : 0, 'x');
    line.push_back('\n');
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < lines; ++i)
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
    // Taken before close and remove, so the figure holds the writes alone.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ::close(fd);
    std::error_code ignored;
    fs::remove(file, ignored);
    return std::chrono::duration<double, std::micro>(elapsed).count() / lines;
}

// Counters: line_bytes (one event's line), raw_write_us (a write(2) of a line that long, in the
// same run) and ratio_to_raw_write (an event's time over it).
void BM_EventPipeline(benchmark::State& state) {
    DesktopSdk sdk;
    if (!sdk.started()) {
        state.SkipWithError("the SDK did not start");
        return;
    }
    // Start-up may already have logged events; subtracting this size keeps them out of line_bytes.
    const auto sizeBefore = sdk.LogSize();
    // A clock of its own beside the library's, because the ratio below needs the elapsed time as a
    // number inside this function.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) vantorell::Vantorell::SendEvent("level_complete", kContext);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // An event that is dropped before the file would look very fast, so a log that has not grown
    // marks the run as failed.
    if (sdk.LogSize() == sizeBefore) state.SkipWithError("nothing reached events.jsonl");
    state.SetItemsProcessed(state.iterations());
    // At least 1, so the divisions below are defined even if no iteration ran.
    const double events = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // The average growth per event, newline included and rounded down: 10,000,000 bytes over
    // 20,000 events gives 500.
    const auto lineBytes = static_cast<std::size_t>(static_cast<double>(sdk.LogSize() - sizeBefore) / events);
    const double eventUs = std::chrono::duration<double, std::micro>(elapsed).count() / events;
    // Writes as many lines as there were events, in the same folder, so both figures come from the
    // same file system and the same amount of data.
    const double rawUs = RawWriteUs(sdk.folder(), lineBytes, static_cast<int>(events));
    state.counters["line_bytes"] = static_cast<double>(lineBytes);
    state.counters["raw_write_us"] = rawUs;
    // With 6 us per event and 2 us per raw write this gives 3: the pipeline costs three times the
    // bare write.
    state.counters["ratio_to_raw_write"] = rawUs > 0 ? eventUs / rawUs : 0;
}
// Fixed iterations keep each run's log file to about ten megabytes.
BENCHMARK(BM_EventPipeline)->Iterations(20000);

// Every ad event of the catalogue, as the ads code sends it, each to events.jsonl.
void BM_AdEventSending(benchmark::State& state) {
    using vantorell::VantorellAdEvents;
    using K = vantorell::VantorellAdKind;
    vantorell::VantorellAdInfo ad;
    ad.networkName = "Harbor Ads";
    ad.adUnitIdentifier = "int-unit-1";
    ad.networkPlacement = "harbor-cn-int-01";
    ad.creativeIdentifier = "creative-77";
    ad.placement = "int_level_end";
    ad.revenue = 0.0125;
    ad.waterfallName = "INTER waterfall";
    ad.waterfallLatencyMillis = 420;
    // The three 140s add up to the 420 given as waterfallLatencyMillis, so the sample data agrees
    // with itself.
    const std::vector<vantorell::VantorellWaterfallResponse> waterfall = {
        {"Pebble Network", "FAILED_TO_LOAD", 140, "NO_FILL", "No fill"},
        {"Lumen Exchange", "FAILED_TO_LOAD", 140, "NO_FILL", "No fill"},
        {"Harbor Ads", "AD_LOADED", 140, "", ""}};
    const vantorell::VantorellAdError error{"MaxError(code=204, message=No Fill)", "INTER waterfall", 420};
    const std::vector<vantorell::VantorellNetworkInfo> networks = {{"Harbor Ads", "4.2.0.1", "4.2.0"},
                                                                   {"Lumen Exchange", "12.1.0.0", "12.1.0"}};
    // The position in this list is the benchmark's argument, so the order must match the legend
    // below, and a new entry needs a wider DenseRange. The lambdas capture the sample data by
    // reference; it is declared above them and outlives the calls.
    const std::vector<std::function<void()>> events = {
        [] { VantorellAdEvents::Fetch(K::Interstitial); },
        [&] { VantorellAdEvents::Loaded(K::Rewarded, ad, waterfall); },
        [&] { VantorellAdEvents::NotLoaded(K::AppOpen, error, waterfall); },
        [] { VantorellAdEvents::Start(K::Interstitial, "int_level_end"); },
        [] { VantorellAdEvents::InterstitialNoFill("int_level_end"); },
        [&] { VantorellAdEvents::Shown(K::Rewarded, "rew_revive", ad); },
        [&] { VantorellAdEvents::Closed(K::Interstitial, "int_level_end", ad); },
        [&] { VantorellAdEvents::Paid(K::Rewarded, "rew_revive", ad); },
        [&] { VantorellAdEvents::Clicked(K::Interstitial, "int_level_end", ad); },
        [] { VantorellAdEvents::BannerInit(); },
        [] { VantorellAdEvents::BannerHide(); },
        [&] { VantorellAdEvents::BannerRevenue(ad); },
        [&] { VantorellAdEvents::BannerNotLoaded(error, waterfall); },
        [&] { VantorellAdEvents::BannerClicked(ad); },
        [&] { VantorellAdEvents::NetworksInfo(networks); },
    };
    const auto& send = events[static_cast<std::size_t>(state.range(0))];
    DesktopSdk sdk;
    if (!sdk.started()) {
        state.SkipWithError("the SDK did not start");
        return;
    }
    const auto sizeBefore = sdk.LogSize();
    // One iteration is one call, including the small cost of std::function; a call that sends two
    // events is timed as a whole.
    for (auto _ : state) send();
    if (sdk.LogSize() == sizeBefore) state.SkipWithError("nothing reached events.jsonl");
}
// 0 fetch, 1 loaded (+ waterfall), 2 not loaded (+ waterfall), 3 start, 4 nofill, 5 shown,
// 6 closed, 7 paid, 8 clicked, 9 banner_init, 10 banner_hide, 11 banner_shown + banner_paid,
// 12 banner_not_loaded (+ waterfall), 13 banner_clicked, 14 networks_info.
BENCHMARK(BM_AdEventSending)->DenseRange(0, 14)->Iterations(5000);

// Shared by both serializer benchmarks so that they work on the same data. The context is itself
// JSON text, which makes the serializers escape its quotes.
vantorell::VantorellSendEventJson SampleEnvelope() {
    vantorell::VantorellSendEventJson e;
    e.level = 12;
    e.stage = 3;
    e.context = kContext;
    e.app_ver = "1.4.2";
    e.device = "Desktop x86_64";
    e.device_id = "3f2a9c1e-7b4d-4e8a-9c0f-1a2b3c4d5e6f";
    e.device_idfa = "00000000-0000-0000-0000-000000000000";
    e.device_os = "Linux 6.1.0-18-amd64";
    e.source = "organic";
    e.campaign = "summer_sale";
    e.creative = "cats_video_b";
    e.tracker = "abc123";
    e.external_device_id = "ext-42";
    e.source_app_id = "group-7";
    e.placement = "int_level_end";
    e.ad_network = "NetA";
    e.network_placement_id = "np-991";
    e.revenue = 0.0125;
    e.install_store = "desktop";
    e.batch_mode = false;
    return e;
}

void BM_EnvelopeSerializer(benchmark::State& state) {
    const auto envelope = SampleEnvelope();
    for (auto _ : state) benchmark::DoNotOptimize(envelope.ToJson());
}
BENCHMARK(BM_EnvelopeSerializer);

// ordered_json keeps the keys in the order written here, where plain nlohmann::json would sort
// them by name. That order must follow ToJson, or the text comparison in BM_EnvelopeDirectDump
// fails.
nlohmann::ordered_json DirectJson(const vantorell::VantorellSendEventJson& e) {
    return {{"level", e.level},
            {"stage", e.stage},
            {"context", e.context},
            {"app_ver", e.app_ver},
            {"device", e.device},
            {"device_id", e.device_id},
            {"device_idfa", e.device_idfa},
            {"device_os", e.device_os},
            {"source", e.source},
            {"campaign", e.campaign},
            {"creative", e.creative},
            {"tracker", e.tracker},
            {"external_device_id", e.external_device_id},
            {"source_app_id", e.source_app_id},
            {"placement", e.placement},
            {"ad_network", e.ad_network},
            {"network_placement_id", e.network_placement_id},
            {"revenue", e.revenue},
            {"install_store", e.install_store},
            {"batch_mode", e.batch_mode}};
}

void BM_EnvelopeDirectDump(benchmark::State& state) {
    const auto envelope = SampleEnvelope();
    // Compared once, outside the timed loop: the two timings mean something side by side only if
    // both produce the same bytes, down to how 0.0125 is printed.
    if (DirectJson(envelope).dump() != envelope.ToJson()) {
        state.SkipWithError("the direct dump does not give the serializer's text");
        return;
    }
    // Times building the JSON tree as well as dumping it, since a caller without the serializer
    // would pay for both.
    for (auto _ : state) benchmark::DoNotOptimize(DirectJson(envelope).dump());
}
BENCHMARK(BM_EnvelopeDirectDump);

}  // namespace
