#pragma once
// Plays the engine in an SDL window: a resizable portrait window (F11 toggles fullscreen,
// closing it quits), mouse and touch input fed to engine::Input, real-time frames, and the
// renderer presenting each frame. Losing focus pauses the game clock, as a phone app in the
// background is paused.

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frontend/sdl/AdCard.h"
#include "frontend/sdl/Screenshot.h"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace catnook::frontend {

class Renderer;

class SdlWindowBackend {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;
    // Screen units the game's zoom takes for one notch of the wheel.
    static constexpr float kScrollPerNotch = 20;

    struct Hooks {
        // The window gained (true) or lost focus.
        std::function<void(bool hasFocus)> onFocus;
        // The window was minimized (true) or shown again.
        std::function<void(bool paused)> onPause;
        // The full-screen ad on screen, if any; it takes the input while it is up.
        std::function<std::optional<AdCardState>()> adShowing;
        // The player pressed the ad's close button.
        std::function<void()> closeAd;
        std::function<bool()> bannerShowing;
    };

    // Null, with the reason in error, when no window can be opened.
    static std::unique_ptr<SdlWindowBackend> Open(Hooks hooks, std::string& error);
    ~SdlWindowBackend();
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // Steps frames in real time until the game quits, the window closes, or `seconds` of
    // unscaled time have passed. Returns the frames stepped.
    long Run(engine::Engine& engine, std::optional<double> seconds,
             const std::function<void()>& beforeFrame = {});
    // The current frame as the window shows it (drawn again: what was presented may be gone).
    Picture ReadFrame(const engine::SceneManager& scenes);

private:
    SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer, Hooks hooks);
    void Handle(const SDL_Event& event);
    void SetFocus(bool hasFocus);
    void UpdateScreenSize();
    void FeedTouches();
    // True when a full-screen ad took the press.
    bool AdTakesPress(float x, float y);
    void DrawAds();

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;
    AdCard adCard_;
    Hooks hooks_;
    bool focused_ = true;
    float scaleBeforeFocusLoss_ = 1;
    // Window coordinates to renderer pixels (differ on high-density displays).
    float pixelScaleX_ = 1;
    float pixelScaleY_ = 1;
    std::map<SDL_FingerID, SDL_FPoint> fingers_;
    // Touch devices plugged in when touch support was last set from them.
    int touchDevices_ = 0;
    // When the last frame was drawn (performance counter), and whether it showed the banner.
    Uint64 lastDrawn_ = 0;
    // When the window last had an event (input, a resize, an exposure).
    Uint64 lastEvent_ = 0;
    bool bannerDrawn_ = false;
};

}  // namespace catnook::frontend
