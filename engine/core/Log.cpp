#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// What ResetSinks puts back in one assignment: a setting added here is reset with it.
struct LogSettings {
    LogLevel minimum = LogLevel::Info;
    bool silentStderr = false;
};
struct LogState {
    LogHandlers sinks;
    LogHandlers listeners;
    LogSettings settings;        // guarded by mutex
    std::recursive_mutex mutex;  // worker threads (scene preparation, HTTP) may log too
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (level >= s.settings.minimum) {
        if (!s.settings.silentStderr) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                         LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
        }
        s.sinks.Invoke(level, message);
    }
    s.listeners.Invoke(level, message);
}

void Log::ResetSinks() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.settings = LogSettings{};
}

Subscription Log::AddSink(Sink sink) {
    return State().sinks.Subscribe(std::move(sink));
}
void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.settings.minimum = level;
}
LogLevel Log::MinimumLevel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.settings.minimum;
}
void Log::SilenceStandardError(bool silent) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.settings.silentStderr = silent;
}
LogHandlers& Log::Listeners() {
    return State().listeners;
}

}  // namespace engine
