#include "frontend/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "frontend/sdl/RichText.h"

namespace catnook::frontend {

namespace {
constexpr int kMeasurePixels = 64;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        engine::Log::Format(engine::LogLevel::Error, "Text cannot be drawn: {}", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    regularPath_ = FindFont(false);
    boldPath_ = FindFont(true);
    if (!regularPath_)
        engine::Log::Error("No TrueType font found (install fonts-dejavu-core); labels are not drawn");
}

TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : cache_) SDL_DestroyTexture(cached.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

std::optional<std::filesystem::path> TextRenderer::FindFont(bool bold) {
    const char* preferred[] = {
        bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
             : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    std::error_code ec;
    for (const char* path : preferred)
        if (std::filesystem::is_regular_file(path, ec)) return std::filesystem::path(path);
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".ttf") return it->path();
    }
    return std::nullopt;
}

TTF_Font* TextRenderer::Font(int pixels, bool bold) {
    const auto key = std::make_pair(pixels, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const auto& path = bold && boldPath_ ? boldPath_ : regularPath_;
    TTF_Font* font = path ? TTF_OpenFont(path->c_str(), pixels) : nullptr;
    if (font && bold && !boldPath_) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (!font && path)
        engine::Log::Format(engine::LogLevel::Error, "Font {} failed: {}", path->string(), TTF_GetError());
    fonts_[key] = font;
    return font;
}

int TextRenderer::FitPixels(const std::string& text, const SDL_FRect& rect) {
    const auto lines = RichText::Parse(text);
    int widest = 1;
    for (const auto& line : lines) {
        int lineWidth = 0;
        for (const auto& run : line) {
            int w = 0, h = 0;
            if (TTF_Font* font = Font(kMeasurePixels, run.bold)) TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
            lineWidth += w;
        }
        widest = std::max(widest, lineWidth);
    }
    const float byHeight = rect.h * Theme::autoTextFill / static_cast<float>(lines.size());
    const float byWidth = static_cast<float>(kMeasurePixels) * rect.w * 0.94f / static_cast<float>(widest);
    return static_cast<int>(std::clamp(std::min(byHeight, byWidth), Theme::minTextSize, Theme::maxTextSize));
}

TextRenderer::Cached* TextRenderer::Render(const std::string& text, int pixels, Rgba colour) {
    const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    Key key{text, pixels, rgb};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.used = true;
        return &it->second;
    }

    struct Piece {
        SDL_Surface* surface;
        int x, y;
    };
    std::vector<Piece> pieces;
    int width = 0, y = 0;
    for (const auto& line : RichText::Parse(text)) {
        int x = 0, lineHeight = 0;
        for (const auto& run : line) {
            TTF_Font* font = Font(pixels, run.bold);
            if (!font) continue;
            const Rgba c = run.color.value_or(colour);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
            if (!s) continue;
            pieces.push_back({s, x, y});
            x += s->w;
            lineHeight = std::max(lineHeight, s->h);
        }
        if (TTF_Font* font = Font(pixels, false); font && lineHeight == 0)
            lineHeight = TTF_FontLineSkip(font);
        width = std::max(width, x);
        y += lineHeight;
    }
    Cached cached;
    if (width > 0 && y > 0) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas) {
            SDL_FillRect(canvas, nullptr, 0);
            for (auto& p : pieces) {
                // Runs sit side by side: copying keeps their edge alpha, blending onto the
                // transparent canvas would darken it.
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
                SDL_Rect at{p.x, p.y, p.surface->w, p.surface->h};
                SDL_BlitSurface(p.surface, nullptr, canvas, &at);
            }
            cached.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            cached.width = width;
            cached.height = y;
            SDL_FreeSurface(canvas);
        }
    }
    for (auto& p : pieces) SDL_FreeSurface(p.surface);
    return &(cache_[std::move(key)] = cached);
}

void TextRenderer::Draw(const std::string& text, float fontSize, bool autoSize, const SDL_FRect& rect,
                        Rgba colour, float alpha) {
    if (!regularPath_ || text.empty() || alpha <= 0) return;
    const int pixels = autoSize
                           ? FitPixels(text, rect)
                           : static_cast<int>(std::clamp(std::round(fontSize), 1.0f, Theme::maxTextSize * 2));
    Cached* cached = Render(text, pixels, colour);
    if (!cached->texture) return;
    SDL_SetTextureAlphaMod(cached->texture, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    const SDL_FRect at{rect.x + (rect.w - static_cast<float>(cached->width)) / 2,
                       rect.y + (rect.h - static_cast<float>(cached->height)) / 2,
                       static_cast<float>(cached->width), static_cast<float>(cached->height)};
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &at);
}

void TextRenderer::EndFrame() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace catnook::frontend
