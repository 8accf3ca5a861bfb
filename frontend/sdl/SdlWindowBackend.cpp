#include "frontend/sdl/SdlWindowBackend.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/Renderer.h"
#include "kit/SafeArea/SafeArea.h"

namespace catnook::frontend {

namespace {
constexpr double kMaxFrameSeconds = 0.1;
// The game's frame rate; the software renderer cannot wait for the display's refresh.
constexpr double kMinFrameSeconds = 1.0 / 60.0;
// A window at rest is drawn again this often all the same: a safety net for a change the frame
// digest cannot see, at a sixtieth of the cost of drawing every frame.
constexpr double kRestRedrawSeconds = 1.0;
// A window the player has not touched for a while draws what still moves on it (a pulse, the
// menu's drifting paws) at half the game's rate: slow motion looks the same, at half the cost.
constexpr double kUntouchedSeconds = 2.0;
constexpr double kUntouchedFrameSeconds = 1.0 / 30.0;
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(Hooks hooks, std::string& error) {
    // SDL counts subsystem starts, so each failure path below that follows a successful start, and
    // the destructor, must pair it with one SDL_QuitSubSystem using the same flags.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drawing nowhere; a player would see nothing, so that
    // counts as no window unless it was asked for by name (tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a "dummy" driver is refused; with SDL_VIDEODRIVER=dummy the two
    // strings match and opening goes on.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow("Catnook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                         kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the cleanup calls, which may themselves change SDL's error
        // text.
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL's software renderer unless SDL_RENDER_DRIVER names another: the art is drawn
    // pre-scaled, so a frame is mostly copies the software renderer does well, while a GL stack
    // (with its shader compiler when there is no GPU) would add more memory than it saves time.
    SDL_Renderer* renderer = nullptr;
    if (std::getenv("SDL_RENDER_DRIVER"))
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    else
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Reached with no renderer in two cases: no driver was named, or the named one could not be
    // created. Either way the software renderer is the last resort before giving up.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    engine::Log::Format(engine::LogLevel::Info, "Window renderer: {}", info.name ? info.name : "?");
    // The constructor is private, so std::make_unique cannot reach it. From here the object owns
    // the window and the renderer, and its destructor releases them.
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(window, renderer, std::move(hooks)));
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer, Hooks hooks)
    : window_(window),
      sdlRenderer_(renderer),
      renderer_(std::make_unique<Renderer>(renderer, true)),
      adCard_(renderer),
      hooks_(std::move(hooks)) {
    UpdateScreenSize();
    touchDevices_ = SDL_GetNumTouchDevices();
    engine::Input::SetTouchSupported(touchDevices_ > 0);
}

SdlWindowBackend::~SdlWindowBackend() {
    // Member destructors run only after this body, so the drawing object is released by hand while
    // the SDL renderer behind its textures still exists. The window goes after the renderer that
    // draws into it.
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The scale is output pixels per window unit. A 720 by 1280 window with a 1440 by 2560 output
// gives 2 on both axes, so a mouse x of 100 becomes pixel 200.
void SdlWindowBackend::UpdateScreenSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // An empty output leaves the last good size and scales in place, so the game never lays itself
    // out for zero pixels.
    if (pw <= 0 || ph <= 0) return;
    engine::Screen::SetSize(pw, ph);
    pixelScaleX_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
    pixelScaleY_ = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1;
}

void SdlWindowBackend::SetFocus(bool hasFocus) {
    // Repeated events for the same state stop here. A second loss would otherwise save the 0 set
    // by the first one as the scale to restore.
    if (hasFocus == focused_) return;
    focused_ = hasFocus;
    if (!hasFocus) {
        scaleBeforeFocusLoss_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
    } else if (engine::Time::timeScale() == 0) {
        // Only undo our own pause: a scale the game set meanwhile stays.
        engine::Time::SetTimeScale(scaleBeforeFocusLoss_);
    }
    if (hooks_.onFocus) hooks_.onFocus(hasFocus);
}

// Sends the whole set of fingers that are down, not just the one that changed. SDL reports
// positions as fractions of the window from the top left: on a 720 by 1280 screen, (0.25, 0.25)
// becomes (180, 960).
void SdlWindowBackend::FeedTouches() {
    std::vector<engine::Touch> touches;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (const auto& [id, p] : fingers_) touches.push_back({static_cast<int>(id), {p.x * w, (1 - p.y) * h}});
    engine::Input::FeedTouches(std::move(touches));
}

void SdlWindowBackend::Handle(const SDL_Event& event) {
    const float h = static_cast<float>(engine::Screen::height());
    switch (event.type) {
        case SDL_QUIT:
            engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (hooks_.onPause) hooks_.onPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (hooks_.onPause) hooks_.onPause(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        case SDL_MOUSEMOTION:
            if (AdTakesPress(-1, -1)) break;
            engine::Input::FeedPointer({static_cast<float>(event.motion.x) * pixelScaleX_,
                                        h - static_cast<float>(event.motion.y) * pixelScaleY_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (AdTakesPress(event.type == SDL_MOUSEBUTTONDOWN
                                 ? static_cast<float>(event.button.x) * pixelScaleX_
                                 : -1,
                             static_cast<float>(event.button.y) * pixelScaleY_))
                break;
            engine::Input::FeedPointer({static_cast<float>(event.button.x) * pixelScaleX_,
                                        h - static_cast<float>(event.button.y) * pixelScaleY_});
            engine::Input::FeedButton(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            const float notches =
                event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            engine::Input::FeedScroll({0, notches * kScrollPerNotch});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            fingers_[event.tfinger.fingerId] = {event.tfinger.x, event.tfinger.y};
            engine::Input::SetTouchSupported(true);
            FeedTouches();
            break;
        case SDL_FINGERUP:
            fingers_.erase(event.tfinger.fingerId);
            FeedTouches();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Textures are gone with the device; the renderer makes them again (level art whose
            // pixels were released comes back with the next level).
            renderer_ = std::make_unique<Renderer>(sdlRenderer_, true);
            adCard_.DropTextures();
            break;
        default:
            break;
    }
}

bool SdlWindowBackend::AdTakesPress(float x, float y) {
    // An unset hook counts as no ad, so the input goes on to the game.
    if (!hooks_.adShowing || !hooks_.adShowing()) return false;
    if (x >= 0 && AdCard::CloseHit(x, y, engine::Screen::width(), engine::Screen::height()) && hooks_.closeAd)
        hooks_.closeAd();
    return true;
}

void SdlWindowBackend::DrawAds() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (hooks_.bannerShowing && hooks_.bannerShowing()) {
        // The strip the safe area keeps clear: the banner's height, on the safe area's bottom edge.
        const int strip = kit::SafeArea::BannerHeight(h, engine::Screen::dpi());
        // The safe area's y is measured from the bottom and the card's from the top. With h 1280,
        // a safe area starting at 100 and a strip of 80, the banner's top is 1280 - 100 - 80 =
        // 1100.
        adCard_.DrawBanner(w, h - engine::Screen::safeArea().y - strip, strip);
    }
    if (!hooks_.adShowing) return;
    // Drawn after the banner, so a full-screen ad covers it.
    if (auto ad = hooks_.adShowing()) adCard_.Draw(*ad, w, h);
}

long SdlWindowBackend::Run(engine::Engine& engine, std::optional<double> seconds,
                           const std::function<void()>& beforeFrame) {
    long frames = 0;
    const double start = engine::Time::unscaledTimeAsDouble();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    while (!engine::Application::quitRequested()) {
        if (seconds && engine::Time::unscaledTimeAsDouble() - start >= *seconds - 1e-9) break;
        SDL_Event event;
        bool events = false;
        while (SDL_PollEvent(&event)) {
            Handle(event);
            events = true;
        }
        if (engine::Application::quitRequested()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - previous) / frequency;
        if (dt < kMinFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - dt) * 1000));
            continue;
        }
        previous = now;
        // A touch screen counts while one is plugged in. Only a change of devices says so again:
        // a script drives touches in the window too, and its say stands until then.
        if (const int devices = SDL_GetNumTouchDevices(); devices != touchDevices_ && fingers_.empty()) {
            touchDevices_ = devices;
            engine::Input::SetTouchSupported(devices > 0);
        }
        if (beforeFrame) beforeFrame();
        engine.Step(static_cast<float>(std::min(dt, kMaxFrameSeconds)));
        ++frames;
        // Events (input, an exposed or resized window) and ads on screen always draw; otherwise
        // only a frame that would look different from the last one is drawn.
        const bool adOnScreen = hooks_.adShowing && hooks_.adShowing();
        const bool banner = hooks_.bannerShowing && hooks_.bannerShowing();
        const double sinceDrawn = static_cast<double>(now - lastDrawn_) / frequency;
        if (events) lastEvent_ = now;
        const bool untouched = static_cast<double>(now - lastEvent_) / frequency >= kUntouchedSeconds;
        if (untouched && !adOnScreen && banner == bannerDrawn_ && sinceDrawn < kUntouchedFrameSeconds)
            continue;
        const bool changed = renderer_->NeedsDraw(engine.scenes());
        if (!events && !changed && !adOnScreen && banner == bannerDrawn_ && sinceDrawn < kRestRedrawSeconds)
            continue;
        bannerDrawn_ = banner;
        lastDrawn_ = now;
        renderer_->Draw(engine.scenes());
        DrawAds();
        SDL_RenderPresent(sdlRenderer_);
    }
    return frames;
}

// Draws without stepping the engine or presenting, so game time does not move. The picture has the
// renderer's output size, with rows packed at 4 bytes a pixel, and comes back empty if the read
// fails.
Picture SdlWindowBackend::ReadFrame(const engine::SceneManager& scenes) {
    renderer_->Draw(scenes);
    DrawAds();
    Picture picture;
    SDL_GetRendererOutputSize(sdlRenderer_, &picture.width, &picture.height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                             picture.width * 4) != 0) {
        engine::Log::Format(engine::LogLevel::Error, "Reading the window failed: {}", SDL_GetError());
        return {};
    }
    return picture;
}

}  // namespace catnook::frontend
