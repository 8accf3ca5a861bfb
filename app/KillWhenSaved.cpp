/*
 * Parses the environment variable once, at construction, into an optional watch; each call between
 * frames then searches the stored value for the watched text.
 */
#include "app/KillWhenSaved.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace catnook::app {

KillWhenSaved::KillWhenSaved() {
    const char* value = std::getenv(kVariable);
    if (!value) return;
    const std::string_view given(value);
    // The first '=' splits, so the text may contain more: "a=b=c" watches key "a" for "b=c". An
    // empty key is refused like a missing '='.
    const auto split = given.find('=');
    if (split == std::string_view::npos || split == 0) {
        engine::Log::Warning(fmt::format("{} is not KEY=TEXT; the run is not killed", kVariable));
        return;
    }
    watch_ = Watch{std::string(given.substr(0, split)), std::string(given.substr(split + 1))};
}

void KillWhenSaved::BeforeFrame() const {
    if (!watch_) return;
    if (engine::PlayerPrefs::GetString(watch_->key).find(watch_->text) != std::string::npos)
        std::raise(SIGKILL);
}

}  // namespace catnook::app
