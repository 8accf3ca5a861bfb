/*
 * Times a full-target texture copy by averaging a run of copy-and-present rounds, with the
 * texture's creation and upload left outside the clock.
 */
#include "BlitFloor.h"

#include <vector>

namespace catnook::bench {

double BlitFloor::CopyMs(SDL_Renderer* software, int sourceWidth, int sourceHeight) {
    SDL_Texture* source = SDL_CreateTexture(software, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            sourceWidth, sourceHeight);
    // A caller sees 0 when the texture cannot be created, so 0 means no measurement.
    if (!source) return 0;
    std::vector<Uint32> pixels(static_cast<std::size_t>(sourceWidth) * static_cast<std::size_t>(sourceHeight),
                               0xff6a8c4f);
    SDL_UpdateTexture(source, nullptr, pixels.data(), sourceWidth * 4);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
    constexpr int kCopies = 100;
    const auto start = Clock::now();
    for (int i = 0; i < kCopies; ++i) {
        SDL_RenderCopy(software, source, nullptr, nullptr);
        // SDL may queue the copy until present, so presenting inside the loop keeps the pixel work
        // within the timed span.
        SDL_RenderPresent(software);
    }
    const double ms = Ms(Clock::now() - start) / kCopies;
    SDL_DestroyTexture(source);
    return ms;
}

}  // namespace catnook::bench
