/*
 * Hands URLs to the installed opener, or logs them at Info level without one.
 */
#include "engine/time/Application.h"

#include "engine/core/Log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
    if (!state_.urlOpener) {
        Log::Format(LogLevel::Info, "Application: no URL opener; not opening {}", url);
        return;
    }
    state_.urlOpener(url);
}

}  // namespace engine
