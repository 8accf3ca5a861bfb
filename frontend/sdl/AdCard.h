#pragma once
// The desktop's stand-in for an ad on screen: a full-screen card with the network's name, a
// countdown and a close button, and the banner as a strip along the bottom.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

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
    // Forgets the textures made so far: the renderer's device was reset and took them.
    void DropTextures();

private:
    static SDL_FRect CloseRect(int width, int height);
    void DrawText(const std::string& text, float centreX, float centreY, int pixels, SDL_Color colour);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::string fontPath_;
    // Rasterized texts, kept while they are drawn: the banner shows the same one every frame, and
    // opening the font and rasterizing it again each time cost a sizeable share of a frame.
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    using TextKey = std::tuple<std::string, int, Uint32>;
    std::map<TextKey, Text> texts_;
};

}  // namespace catnook::frontend
