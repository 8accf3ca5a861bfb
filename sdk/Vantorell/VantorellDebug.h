#pragma once
// Reports the exceptions the engine catches (and logs at exception level) as unity_exception
// events, at most one per 5 seconds of unscaled time and none in the first 5 seconds.

#include <string_view>

#include "engine/core/Log.h"

namespace vantorell {

struct VantorellDebugStatics {
    float _lastEventTimestamp = 0;
    bool reporting = false;  // a report in progress: what it logs is not reported again
};

class VantorellDebug {
public:
    static constexpr float kMinSecondsBetweenReports = 5;

    // The log listener. Lines from other threads are handed to the main thread first.
    static void LogCallback(std::string_view condition, std::string_view stackTrace, engine::LogLevel type);

    static inline VantorellDebugStatics statics{};
    static void ResetStatics() { statics = VantorellDebugStatics{}; }

private:
    static void Report(std::string_view condition, std::string_view stackTrace);
};

}  // namespace vantorell
