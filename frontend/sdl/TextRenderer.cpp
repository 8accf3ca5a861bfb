/*
 * Draws UI labels with SDL_ttf, keeping the results as textures between frames. One Draw takes a
 * whole label, composed by Render into a single texture; the other places each character by
 * itself, from white glyphs made by RenderGlyph, so that every one can have its own look. Both lay
 * the label out in layout units, turn its font size into pixels with Pixels and share the fonts
 * opened by Font. EndFrame ages both texture caches and is meant to run once per frame, since an
 * entry's age is counted in its calls.
 */
#include "frontend/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"
#include "frontend/sdl/TtfFontMetrics.h"
#include "kit/Theme/Theme.h"

namespace catnook::frontend {

namespace {
// Frames an entry is kept undrawn: a text that pulses or grows comes back to the same sizes.
constexpr int kKeptFrames = 120;

// Destroys the textures of entries not drawn for kKeptFrames sweeps and counts the rest's.
template <class Map>
void Sweep(Map& entries) {
    // The loop header does not advance the iterator, because erase already returns the next entry.
    // Drawing an entry sets idle back to 0, so it survives 120 sweeps undrawn and goes on the
    // 121st.
    for (auto it = entries.begin(); it != entries.end();) {
        if (++it->second.idle > kKeptFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // Counted starts: each renderer holds its own, so ending one never shuts SDL_ttf down under
    // the shared metrics' fonts or another renderer.
    if (TTF_Init() != 0) {
        engine::Log::Format(engine::LogLevel::Error, "Text cannot be drawn: {}", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // Without a font the paths stay empty and both Draw overloads return at once. With one, the
    // shared metrics are installed so that layouts measure characters by a real font instead of
    // the engine's estimate.
    regularPath_ = FindFont(false);
    boldPath_ = FindFont(true);
    if (!regularPath_)
        engine::Log::Error("No TrueType font found (install fonts-dejavu-core); labels are not drawn");
    else if (const auto* metrics = TtfFontMetrics::Shared())
        engine::FontMetrics::Use(metrics);
}

// Textures belong to the SDL renderer, so this must run before that renderer is destroyed. Fonts
// are closed before TTF_Quit, which ends the library they depend on.
TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : cache_) SDL_DestroyTexture(cached.texture);
    for (auto& [key, glyph] : glyphs_) SDL_DestroyTexture(glyph.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

// Tries the DejaVu paths first, the bold request falling back to the regular face, then takes the
// first .ttf the directory walk meets, in whatever order the file system lists them. Errors go to
// ec instead of being thrown, and one during the walk ends the search.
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

// Opens each size and weight once and keeps it until the destructor; the sweeps do not touch
// fonts. A failed open is stored as null too, so it is logged once and not retried for each
// character.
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

// Returns the cached texture of a label, composing it on a miss. The pointer stays good while
// other entries are added, as std::map does not move its nodes, but not past a sweep that erases
// the entry.
TextRenderer::Cached* TextRenderer::Render(const engine::Label& label, const SDL_FRect& rect, float scale,
                                           Rgba colour) {
    const glm::vec2 size{rect.w / scale, rect.h / scale};
    const engine::TextLayout& layout = label.Layout(size);
    const int pixels = Pixels(layout.fontSize, scale);
    const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    const auto style = label.Style();
    // Two bits for each alignment and one for wrapping: alignment 1, vertical alignment 2 and wrap
    // give 1 + 8 + 16 = 25. The alignment values must stay below 4 or different styles would share
    // a key.
    const int styleBits = static_cast<int>(style.alignment) | static_cast<int>(style.verticalAlignment) << 2 |
                          (style.wrap ? 16 : 0);
    // Everything that changes the composed pixels has to be in the key. The rectangle's position
    // and the alpha are left out, so a label that moves or fades keeps its texture.
    Key key{
        label.Shown(), pixels, static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h)),
        styleBits,     rgb};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.idle = 0;
        return &it->second;
    }

    // Runs of one style on one line, each rendered where its first character was laid out.
    struct Piece {
        SDL_Surface* surface;
        int x, y;
    };
    std::vector<Piece> pieces;
    const auto& chars = layout.characters;
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t j = i;
        std::string text;
        while (j < chars.size() && chars[j].line == chars[i].line && chars[j].bold == chars[i].bold &&
               chars[j].color == chars[i].color)
            text += chars[j++].text;
        TTF_Font* font = Font(pixels, chars[i].bold);
        const Rgba c =
            chars[i].color ? Rgba{chars[i].color->r, chars[i].color->g, chars[i].color->b, 255} : colour;
        // A run of spaces alone leaves no ink, so it gets no surface; spaces inside a longer run
        // are rendered with it.
        if (font && text.find_first_not_of(' ') != std::string::npos) {
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255})) {
                // The layout's y runs up from the bottom and marks the baseline, while a surface
                // is placed by its top. With height 40, y 10, scale 2 and ascent 22 the top is (40
                // - 10) * 2 - 22 = 38.
                const int top = static_cast<int>(std::lround((size.y - chars[i].position.y) * scale -
                                                             static_cast<float>(TTF_FontAscent(font))));
                pieces.push_back({surface, static_cast<int>(std::lround(chars[i].position.x * scale)), top});
            }
        }
        i = j;
    }
    Cached cached;
    if (!pieces.empty()) {
        // The texture covers just the box around the runs. Runs at x 10 (30 wide) and x 40 (20
        // wide) give x0 = 10 and a width of 50; x0 and y0 are kept so Draw can put the box back in
        // place.
        int x0 = pieces[0].x, y0 = pieces[0].y, x1 = x0, y1 = y0;
        for (auto& p : pieces) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x + p.surface->w);
            y1 = std::max(y1, p.y + p.surface->h);
        }
        SDL_Surface* canvas =
            SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas) {
            SDL_FillRect(canvas, nullptr, 0);
            for (auto& p : pieces) {
                // Runs sit side by side: copying keeps their edge alpha, blending onto the
                // transparent canvas would darken it.
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
                SDL_Rect at{p.x - x0, p.y - y0, p.surface->w, p.surface->h};
                SDL_BlitSurface(p.surface, nullptr, canvas, &at);
            }
            cached.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            cached.x = x0;
            cached.y = y0;
            cached.width = x1 - x0;
            cached.height = y1 - y0;
            SDL_FreeSurface(canvas);
        }
    }
    for (auto& p : pieces) SDL_FreeSurface(p.surface);
    // An entry without a texture is stored as well, so a label of spaces only is not worked out
    // again each frame.
    return &(cache_[std::move(key)] = cached);
}

void TextRenderer::Draw(const engine::Label& label, const SDL_FRect& rect, float scale, Rgba colour,
                        float alpha) {
    // The scale and rectangle must be positive because Render divides by the scale to get the
    // layout size. A label skipped here does not refresh its cache entry, so one faded to alpha 0
    // ages like any undrawn text.
    if (!regularPath_ || label.Shown().empty() || alpha <= 0 || scale <= 0 || rect.w <= 0 || rect.h <= 0)
        return;
    Cached* cached = Render(label, rect, scale, colour);
    if (!cached->texture) return;
    SDL_SetTextureAlphaMod(cached->texture, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    const SDL_FRect at{rect.x + static_cast<float>(cached->x), rect.y + static_cast<float>(cached->y),
                       static_cast<float>(cached->width), static_cast<float>(cached->height)};
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &at);
}

// Rounds to whole pixels, so close sizes share fonts and textures: 18.4 at scale 1.5 is 27.6 and
// becomes 28. The clamp keeps the size at 1 or more and stops a large scale from asking for huge
// glyphs.
int TextRenderer::Pixels(float fontSize, float scale) const {
    return static_cast<int>(
        std::clamp(std::round(fontSize * scale), 1.0f, 4 * kit::Theme::Current().fonts().max));
}

// Glyphs are white because SDL's colour modulation multiplies: white takes on the exact tint, and
// one texture serves every colour.
TextRenderer::Glyph* TextRenderer::RenderGlyph(const std::string& text, int pixels, bool bold) {
    GlyphKey key{text, pixels, bold};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        it->second.idle = 0;
        return &it->second;
    }
    Glyph glyph;
    if (TTF_Font* font = Font(pixels, bold)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
            glyph.width = surface->w;
            glyph.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    return &(glyphs_[std::move(key)] = glyph);
}

// Matches characters to looks by their index in the layout; those beyond the end of looks are not
// drawn. The colour comes from the look alone, not from the label.
void TextRenderer::Draw(
    const engine::Label& label, const SDL_FRect& rect, float scale, float alpha,
    const std::vector<Features::SimpleAnimation::TextAddon::TextAnimator::CharLook>& looks) {
    if (!regularPath_ || label.Shown().empty() || alpha <= 0 || scale <= 0 || rect.w <= 0 || rect.h <= 0)
        return;
    const glm::vec2 size{rect.w / scale, rect.h / scale};
    const engine::TextLayout& layout = label.Layout(size);
    const int pixels = Pixels(layout.fontSize, scale);
    for (const auto& c : layout.characters) {
        if (c.index >= looks.size() || c.text == " ") continue;
        const auto& look = looks[c.index];
        const float a = static_cast<float>(look.color.a) / 255.0f * std::clamp(alpha, 0.0f, 1.0f);
        if (a <= 0 || look.scale.x == 0 || look.scale.y == 0) continue;
        TTF_Font* font = Font(pixels, c.bold);
        Glyph* glyph = font ? RenderGlyph(c.text, pixels, c.bold) : nullptr;
        if (!glyph || !glyph->texture) continue;
        // Laid out y up from the rectangle's bottom; drawn y down from its top.
        const float left = rect.x + (c.position.x + look.offset.x) * scale;
        const float top = rect.y + (size.y - c.position.y - look.offset.y) * scale -
                          static_cast<float>(TTF_FontAscent(font));
        const float w = static_cast<float>(glyph->width), h = static_cast<float>(glyph->height);
        const float sw = w * std::abs(look.scale.x), sh = h * std::abs(look.scale.y);
        // Scales about the glyph's middle: a 20 pixel wide glyph at scale 0.5 becomes 10 wide and
        // moves right by 5. A negative scale gives the same box as its positive value, and the
        // flip flags below do the mirroring.
        const SDL_FRect at{left + (w - sw) / 2, top + (h - sh) / 2, sw, sh};
        const int flip =
            (look.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (look.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
        // Colour and alpha are set before every copy because the texture is shared by all
        // characters with the same text, size and weight, and SDL keeps the last values set.
        SDL_SetTextureColorMod(glyph->texture, look.color.r, look.color.g, look.color.b);
        SDL_SetTextureAlphaMod(glyph->texture, static_cast<Uint8>(a * 255.0f + 0.5f));
        // The look turns counter-clockwise with y up; SDL turns clockwise with y down.
        SDL_RenderCopyExF(renderer_, glyph->texture, nullptr, &at, -look.rotation.z, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

// Call after the frame's labels are drawn; calling it more often would shorten the time undrawn
// textures are kept.
void TextRenderer::EndFrame() {
    Sweep(glyphs_);
    Sweep(cache_);
}

}  // namespace catnook::frontend
