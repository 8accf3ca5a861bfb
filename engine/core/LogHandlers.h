#pragma once
// The handlers of log lines (sinks or listeners). Threads may add, remove and call them at once:
// a handler is never called after its Subscription is gone, nor while another thread removes it.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel;

class LogHandlers {
public:
    using Handler = std::function<void(LogLevel, std::string_view message)>;

    LogHandlers();
    LogHandlers(const LogHandlers&) = delete;
    LogHandlers& operator=(const LogHandlers&) = delete;

    // The handler hears every later line until the Subscription goes.
    [[nodiscard]] Subscription Subscribe(Handler handler);

private:
    // Only the log raises: it calls the handlers subscribed now, in order; one removed during the
    // call is skipped, one added during it hears the next line. A handler may log (the lock is
    // re-entrant).
    friend class Log;
    void Invoke(LogLevel level, std::string_view message) const;

    struct Slots;
    std::shared_ptr<Slots> slots_;
};

}  // namespace engine
