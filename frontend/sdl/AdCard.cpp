/*
 * Paints a mock ad with plain SDL fills and lines plus text rasterized through SDL_ttf. Draw and
 * DrawBanner compute their layout from the pixel sizes passed in on each call, so nothing has to
 * be updated on a resize. Both send their words through DrawText, which keeps finished textures in
 * a small map shared between them. Draw and CloseHit take the close button from the same
 * rectangle, so the area that reacts is the one shown.
 */
#include "frontend/sdl/AdCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "frontend/sdl/TextRenderer.h"

namespace catnook::frontend {

AdCard::AdCard(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf is started only if nobody else has done so, and the flag makes the destructor shut
    // down only what was started here.
    if (TTF_WasInit() == 0 && TTF_Init() == 0) ttfStarted_ = true;
    // Without a font the path stays empty and DrawText returns at once; the shapes are still
    // drawn.
    if (auto path = TextRenderer::FindFont(true)) fontPath_ = path->string();
}

AdCard::~AdCard() {
    // The renderer has to outlive the card, since SDL destroys a renderer's textures along with
    // it.
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    if (ttfStarted_) TTF_Quit();
}

void AdCard::DropTextures() {
    texts_.clear();
}

SDL_FRect AdCard::CloseRect(int width, int height) {
    const float side = static_cast<float>(std::min(width, height)) * 0.09f;
    // The gap is 0.4 of a side at the top and at the right: on 1000 x 2000 the side is 90, x is
    // 874 and y is 36.
    return {static_cast<float>(width) - side * 1.4f, side * 0.4f, side, side};
}

bool AdCard::CloseHit(float x, float y, int width, int height) {
    const SDL_FRect r = CloseRect(width, height);
    return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

void AdCard::DrawText(const std::string& text, float centreX, float centreY, int pixels, SDL_Color colour) {
    if (fontPath_.empty() || text.empty()) return;
    // A handful of texts at most are on screen (a countdown's seconds, the banner's line).
    constexpr std::size_t kKept = 16;
    // The colour is part of the key because it is baked into the pixels. The casts come before the
    // shifts so that a red of 128 or more does not shift into an int's sign bit.
    const TextKey key{text, pixels,
                      static_cast<Uint32>(colour.r) << 24 | static_cast<Uint32>(colour.g) << 16 |
                          static_cast<Uint32>(colour.b) << 8 | colour.a};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // A full map is emptied as a whole; texts still in use are simply rasterized again when
        // next drawn.
        if (texts_.size() >= kKept) {
            for (auto& [k, old] : texts_) SDL_DestroyTexture(old.texture);
            texts_.clear();
        }
        Text made;
        if (TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixels)) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour)) {
                made = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
                SDL_FreeSurface(surface);
            }
            TTF_CloseFont(font);
        }
        // A failed attempt is stored too, with a null texture, so the font is not reopened every
        // frame for a text that cannot be made.
        it = texts_.emplace(key, made).first;
    }
    const Text& drawn = it->second;
    if (!drawn.texture) return;
    const SDL_FRect at{centreX - static_cast<float>(drawn.width) / 2,
                       centreY - static_cast<float>(drawn.height) / 2, static_cast<float>(drawn.width),
                       static_cast<float>(drawn.height)};
    SDL_RenderCopyF(renderer_, drawn.texture, nullptr, &at);
}

void AdCard::Draw(const AdCardState& state, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 38, 42, 61, 255);
    const SDL_FRect screen{0, 0, w, h};
    SDL_RenderFillRectF(renderer_, &screen);
    SDL_SetRenderDrawColor(renderer_, 247, 240, 226, 255);
    const SDL_FRect card{w * 0.08f, h * 0.25f, w * 0.84f, h * 0.5f};
    SDL_RenderFillRectF(renderer_, &card);

    // The floor of 12 takes over on widths below about 172 pixels and keeps the halved label size
    // at 6 or more.
    const int big = std::max(12, static_cast<int>(w * 0.07f));
    const SDL_Color ink{38, 42, 61, 255};
    DrawText(state.networkName, w / 2, h * 0.4f, big, ink);
    DrawText(state.rewarded ? "Rewarded ad" : "Ad", w / 2, h * 0.32f, big / 2, ink);
    // Rounding up shows "1 s" until the time has fully run out, so "Reward earned" cannot appear
    // early.
    const int seconds = static_cast<int>(std::ceil(state.secondsLeft));
    const std::string countdown =
        seconds > 0 ? fmt::format("{} s", seconds) : std::string(state.rewarded ? "Reward earned" : "Done");
    DrawText(countdown, w / 2, h * 0.55f, big, ink);

    // The countdown bar empties as the ad plays.
    SDL_SetRenderDrawColor(renderer_, 242, 163, 65, 255);
    // 3 of 5 seconds left gives 0.6. A total of zero gives an empty bar instead of a division by
    // zero.
    const float share = static_cast<float>(
        state.totalSeconds > 0 ? std::clamp(state.secondsLeft / state.totalSeconds, 0.0, 1.0) : 0.0);
    // Only the width shrinks; the left edge stays put, so the bar empties from the right.
    const SDL_FRect bar{card.x + card.w * 0.1f, h * 0.66f, card.w * 0.8f * share, h * 0.015f};
    SDL_RenderFillRectF(renderer_, &bar);

    const SDL_FRect close = CloseRect(width, height);
    SDL_SetRenderDrawColor(renderer_, 247, 240, 226, 255);
    SDL_RenderFillRectF(renderer_, &close);
    SDL_SetRenderDrawColor(renderer_, 38, 42, 61, 255);
    const float inset = close.w * 0.25f;
    SDL_RenderDrawLineF(renderer_, close.x + inset, close.y + inset, close.x + close.w - inset,
                        close.y + close.h - inset);
    SDL_RenderDrawLineF(renderer_, close.x + close.w - inset, close.y + inset, close.x + inset,
                        close.y + close.h - inset);
}

void AdCard::DrawBanner(int width, int top, int height) {
    const float w = static_cast<float>(width), y = static_cast<float>(top);
    const float stripHeight = static_cast<float>(height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    const SDL_FRect strip{0, y, w, stripHeight};
    SDL_RenderFillRectF(renderer_, &strip);
    DrawText("Banner ad", w / 2, y + stripHeight / 2, static_cast<int>(stripHeight * 0.5f),
             {90, 90, 90, 255});
}

}  // namespace catnook::frontend
