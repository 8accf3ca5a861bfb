#pragma once
// The desktop's stand-in for an ad on screen: a full-screen card with the network's name, a
// countdown and a close button, and the banner as a strip along the bottom.

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace catnook::frontend {

struct AdCardState {
    std::string networkName;
    double secondsLeft = 0;
    double totalSeconds = 0;
    bool rewarded = false;
};

class AdCard {
public:
    explicit AdCard(SDL_Renderer* renderer);
    ~AdCard();
    AdCard(const AdCard&) = delete;
    AdCard& operator=(const AdCard&) = delete;

    void Draw(const AdCardState& state, int width, int height);
    // The strip `height` pixels tall whose top edge is `top` pixels below the screen's top.
    void DrawBanner(int width, int top, int height);
    // Whether a press at (x, y) (renderer pixels, origin top left) hits the close button.
    static bool CloseHit(float x, float y, int width, int height);

private:
    static SDL_FRect CloseRect(int width, int height);
    void DrawText(const std::string& text, float centreX, float centreY, int pixels, SDL_Color colour);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::string fontPath_;
};

}  // namespace catnook::frontend
