#pragma once
// Logging: levels, sinks (where lines go) and listeners (who reacts to them, such as the SDK's
// exception reporter). Everything is process-wide, as a platform log is, and any thread may log,
// subscribe or unsubscribe.

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/LogHandlers.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    // Writes one line to every sink at or above the minimum level, then tells the listeners
    // (listeners hear every line, whatever the minimum level).
    static void Write(LogLevel level, std::string_view message);

    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }
    static void Exception(std::string_view m) { Write(LogLevel::Exception, m); }

    // A value quoted in a line (a name read from a file, a stored text), cut to kMaxValue
    // characters with how long it was, so that a huge value cannot flood the log.
    static constexpr std::size_t kMaxValue = 200;
    static std::string Value(std::string_view value, std::size_t limit = kMaxValue);
    // Every line is cut to this many characters, whatever it quotes.
    static constexpr std::size_t kMaxLine = 2000;

    template <class... A>
    static void Format(LogLevel level, fmt::format_string<A...> f, A&&... args) {
        Write(level, fmt::format(f, std::forward<A>(args)...));
    }

    // Back to the start-up settings: standard error on, minimum level info, no repeats counted.
    // Sinks added with AddSink stay until their subscriptions go, as their owners hold them.
    static void ResetSinks();
    // On standard error an error line that comes again is counted, not written (sinks and
    // listeners get every line); this writes each such line once more with its count.
    static void FlushRepeats();
    [[nodiscard]] static Subscription AddSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Removes the standard-error sink (tests and tools that print their own output).
    static void SilenceStandardError(bool silent);

    static LogHandlers& Listeners();
};

}  // namespace engine
