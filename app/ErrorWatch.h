#pragma once
// The store logs a write it could not commit instead of failing the call; a tool must not claim
// success then, so it listens for error lines while it writes.

#include <string_view>

#include "engine/core/Log.h"

namespace catnook::app {

class ErrorWatch {
public:
    ErrorWatch()
        : subscription_(engine::Log::Listeners().Subscribe([this](engine::LogLevel level, std::string_view) {
              if (level >= engine::LogLevel::Error) failed_ = true;
          })) {}
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
    engine::Subscription subscription_;
};

}  // namespace catnook::app
