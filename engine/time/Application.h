#pragma once
// Application-wide settings and facts: frame pacing, data folder, version, quitting.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/time/AppVersion.h"

namespace engine {

struct ApplicationState {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    std::filesystem::path dataPath;
    std::string version = kAppVersion;
    bool quitRequested = false;
    std::function<void(const std::string&)> urlOpener;
};

class Application {
public:
    // -1 means "as fast as the platform paces" (vsync or none).
    static int targetFrameRate() { return state_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state_.targetFrameRate = fps; }
    // 0 switches vertical sync off; 1 waits for every vertical blank.
    static int vSyncCount() { return state_.vSyncCount; }
    static void SetVSyncCount(int count) { state_.vSyncCount = count < 0 ? 0 : count; }

    // The folder where the game keeps everything it writes.
    static const std::filesystem::path& persistentDataPath() { return state_.dataPath; }
    static void SetPersistentDataPath(std::filesystem::path p) { state_.dataPath = std::move(p); }
    static const std::string& version() { return state_.version; }
    static void SetVersion(std::string v) { state_.version = std::move(v); }

    // Asks the frame loop to stop after the current frame.
    static void Quit() { state_.quitRequested = true; }
    static bool quitRequested() { return state_.quitRequested; }

    // Hands a URL to the platform (the browser); without an opener installed it is only logged.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) {
        state_.urlOpener = std::move(opener);
    }

    static void Reset() { state_ = ApplicationState{}; }

private:
    static inline ApplicationState state_{};
};

}  // namespace engine
