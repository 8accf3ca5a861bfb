/*
 * Routes each log line through one process-wide state. Write shortens the line, then, holding the
 * mutex, hands it to standard error and the sinks if its level passes the minimum, and to the
 * listeners in any case. Error lines pass through the repeat filter on their way to standard
 * error, and FlushRepeats later prints the counts gathered there.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/LogRepeats.h"

namespace engine {

namespace {
// What ResetSinks puts back in one assignment: a setting added here is reset with it.
struct LogSettings {
    LogLevel minimum = LogLevel::Info;
    bool silentStderr = false;
    LogRepeats repeats;  // error lines held back from standard error, with their counts
};
struct LogState {
    LogHandlers sinks;
    LogHandlers listeners;
    LogSettings settings;        // guarded by mutex
    // Recursive because Write calls sinks and listeners while holding it, and one of them may log
    // again on the same thread.
    std::recursive_mutex mutex;  // worker threads (scene preparation, HTTP) may log too
};
LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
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

namespace {
// At most `limit` bytes of the text, not splitting a UTF-8 character.
std::string_view Head(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Steps back over continuation bytes (10xxxxxx) to the start of a character: with limit 200
    // and a two-byte character at 199 and 200, end becomes 199.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return fmt::format("{}... ({} characters in all)", Head(text, limit), text.size());
}

void WriteStandardError(LogLevel level, std::string_view message) {
    // The precision arguments bound the output, since a string_view need not end in a null.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
}
}  // namespace

std::string Log::Value(std::string_view value, std::size_t limit) {
    return Cut(value, limit);
}

void Log::Write(LogLevel level, std::string_view text) {
    // Stays empty when the text fits, which the next line takes as the sign to use the original
    // without copying it.
    const std::string cut = text.size() > kMaxLine ? Cut(text, kMaxLine) : std::string();
    const std::string_view message = cut.empty() ? text : std::string_view(cut);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (level >= s.settings.minimum) {
        // The order matters: Admit runs only for Error and Exception lines while standard error is
        // on, so silenced lines are not counted as repeats.
        if (!s.settings.silentStderr && (level < LogLevel::Error || s.settings.repeats.Admit(message)))
            WriteStandardError(level, message);
        s.sinks.Invoke(level, message);
    }
    s.listeners.Invoke(level, message);
}

void Log::FlushRepeats() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The counts are taken even when standard error is silenced; they are then dropped unprinted.
    for (const auto& [message, count] : s.settings.repeats.TakeRepeats())
        if (!s.settings.silentStderr)
            WriteStandardError(LogLevel::Error, fmt::format("{} (repeated {} more time{})", message, count,
                                                            count == 1 ? "" : "s"));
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
