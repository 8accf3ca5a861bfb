#include "outside/native/DesktopVantorellPlugin.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "outside/native/CompactJson.h"
#include "outside/native/DesktopAdvertisingId.h"
#include "outside/native/NativeArguments.h"

namespace catnook::outside {

namespace {

using engine::NativeBridge;
using engine::NativeValue;
using Args = std::vector<NativeValue>;

struct PluginState {
    std::shared_ptr<DesktopEventLog> log;
    std::filesystem::path dataFolder;
    std::int64_t processStart = 0;
    std::mutex mutex;
    std::string advertisingId;
    bool lookingUp = false;
};

void LogCall(PluginState& state, const char* call) {
    state.log->Append({{"source", "plugin"}, {"call", call}});
}

// Registers a call that does nothing but leave its trace in the log.
void RegisterTraced(const std::shared_ptr<PluginState>& state, const char* call) {
    NativeBridge::RegisterStatic(DesktopVantorellPlugin::kJavaClass, call, [state, call](const Args&) {
        LogCall(*state, call);
        return NativeValue{};
    });
}

void SendEvent(PluginState& state, const Args& args) {
    const std::string_view name = TextArgument(args, 0, "SendEvent");
    const std::string_view envelope = TextArgument(args, 1, "SendEvent");
    const std::string_view fps = TextArgument(args, 2, "SendEvent");
    // The SDK's envelopes pass the quick check and go in as they are: parsing and printing them
    // again would cost more than everything else an event does.
    if (CompactJson::IsCompactAsciiObject(envelope)) {
        std::string members;
        members.reserve(envelope.size() + name.size() + fps.size() + 96);
        members += R"("source":"plugin","name":)";
        DesktopEventLog::AppendQuoted(members, name);
        members += R"(,"envelope":)";
        members += envelope;
        members += R"(,"fps":)";
        DesktopEventLog::AppendQuoted(members, fps);
        state.log->AppendMembers(std::move(members));
        return;
    }
    // Kept as an object when it parses, so the log reads as data; otherwise as the text it was.
    auto parsed = nlohmann::ordered_json::parse(envelope, nullptr, false);
    state.log->Append(
        {{"source", "plugin"},
         {"name", name},
         {"envelope", parsed.is_discarded() ? nlohmann::ordered_json(envelope) : std::move(parsed)},
         {"fps", fps}});
}

}  // namespace

void DesktopVantorellPlugin::Register(std::shared_ptr<DesktopEventLog> log, std::filesystem::path dataFolder,
                                      std::int64_t processStartUnixSeconds) {
    auto state = std::make_shared<PluginState>();
    state->log = std::move(log);
    state->dataFolder = std::move(dataFolder);
    state->processStart = processStartUnixSeconds;

    NativeBridge::RegisterStatic(kJavaClass, "SendEvent", [state](const Args& args) {
        SendEvent(*state, args);
        return NativeValue{};
    });
    RegisterTraced(state, "Init");
    RegisterTraced(state, "initializeFB");
    RegisterTraced(state, "showRatePopup");
    NativeBridge::RegisterStatic(kJavaClass, "ShowGoogleCMPPopup", [state](const Args&) {
        LogCall(*state, "ShowGoogleCMPPopup");
        // No consent form on the desktop: the step ends as soon as the native side can answer.
        NativeBridge::SendMessageToObject(kMessageObject, "GooleCMPCallback", "Done");
        return NativeValue{};
    });
    NativeBridge::RegisterStatic(kJavaClass, "getInstallStore",
                                 [](const Args&) { return NativeValue{std::string(kInstallStore)}; });

    // The lookup finishes on the next frame, as a device's would some frames later.
    NativeBridge::RegisterStatic(kJavaClass, "determineAdvertisingInfo", [state](const Args&) {
        {
            std::lock_guard lock(state->mutex);
            state->lookingUp = true;
        }
        engine::MainThreadQueue::Post([state] {
            auto id = DesktopAdvertisingId::LoadOrCreate(state->dataFolder);
            std::lock_guard lock(state->mutex);
            state->advertisingId = std::move(id);
            state->lookingUp = false;
        });
        return NativeValue{};
    });
    NativeBridge::RegisterStaticField(kJavaClass, "CheckIdfa", [state] {
        std::lock_guard lock(state->mutex);
        return NativeValue{state->lookingUp};
    });
    NativeBridge::RegisterStaticField(kJavaClass, "IDFA", [state] {
        std::lock_guard lock(state->mutex);
        return NativeValue{state->advertisingId};
    });

    NativeBridge::RegisterStatic(kActivityClass, "getApplicationStartTimestamp",
                                 [state](const Args&) { return NativeValue{state->processStart}; });
}

}  // namespace catnook::outside
