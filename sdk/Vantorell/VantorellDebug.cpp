/*
 * Turns exception lines from the engine log into unity_exception events. LogCallback filters by
 * level, fills in a missing stack trace and makes sure Report runs on the main thread; Report
 * limits the rate, builds the payload and sends it through the facade. Both fields in statics are
 * touched only by Report, so they need no lock.
 */
#include "sdk/Vantorell/VantorellDebug.h"

#include <exception>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "sdk/Vantorell/Events/VantorellEventNames.h"
#include "sdk/Vantorell/Events/VantorellPayloads.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/Vantorell/VantorellStackTrace.h"

namespace vantorell {

void VantorellDebug::LogCallback(std::string_view condition, std::string_view stackTrace,
                                 engine::LogLevel type) {
    if (type != engine::LogLevel::Exception) return;
    // The log carries no stack of its own: the report takes the one it is logged from.
    const std::string trace = stackTrace.empty() ? VantorellStackTrace::Capture(1) : std::string(stackTrace);
    if (std::this_thread::get_id() != VantorellManager::statics.mainThread) {
        // The message is copied because the views may be gone by the time the queue runs. The
        // trace was already taken above, so it shows the logging thread.
        engine::MainThreadQueue::Post([message = std::string(condition), trace] { Report(message, trace); });
        return;
    }
    Report(condition, trace);
}

void VantorellDebug::Report(std::string_view condition, std::string_view stackTrace) {
    if (statics.reporting) return;
    const float now = engine::Time::unscaledTime();
    // Strictly greater: after a report at 12.0 s, one at 17.0 s is dropped and one at 17.1 s goes
    // out.
    if (!(now - statics._lastEventTimestamp > kMinSecondsBetweenReports)) return;
    // Set before sending, so a report that fails uses up its interval too.
    statics._lastEventTimestamp = now;
    statics.reporting = true;
    try {
        VantorellUnityException report;
        if (engine::Engine::Exists())
            if (auto* scene = engine::Engine::Current().scenes().GetActiveScene())
                report.scene = scene->name();
        report.exception = condition;
        report.stackTrace = stackTrace;
        Vantorell::SendEvent(VantorellEventNames::UNITY_EXCEPTION, VantorellPayloads::Exception(report));
    } catch (const std::exception& e) {
        engine::Log::Format(engine::LogLevel::Error, "Vantorell: the exception report failed: {}", e.what());
    }
    statics.reporting = false;
}

}  // namespace vantorell
