/*
 * Draws one UI image into the rectangle, scale and group alpha held in the draw context. Draw
 * settles the colour first, since a button's state can change it, then leaves early if nothing
 * would show. After that it picks one source: a plain fill, a painted shape, a tiled material, a
 * nine-piece sprite or a whole sprite. The tiled path sets its own texture mods and clip and
 * returns on its own; the other textured paths share the null check and the colour and alpha mods
 * set near the end of Draw.
 */
#include "frontend/sdl/ImageDrawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/ShapeCache.h"
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/Theme.h"
#include "frontend/sdl/UIColour.h"
#include "frontend/sdl/UIDrawContext.h"

namespace catnook::frontend {

namespace {

// Sprite names the renderer paints itself instead of reading a file.
bool PaintedShape(std::string_view sprite) {
    // Draw asks this before it looks at the material or the image type, so a painted name wins
    // over both. The match is on the whole name.
    return sprite == "panel" || sprite == "circle" || sprite == "button";
}

// The nine pieces of a sliced sprite: corners at the border's size, edges stretched one way,
// the middle both ways.
void DrawSliced(UIDrawContext& context, const engine::Image& image, SDL_Texture* texture, int texW,
                int texH) {
    // The border holds left, bottom, right, top in x, y, z, w. Screen and texture rows run
    // downward, so the top border comes first in the row arrays.
    const SDL_FRect& r = context.rect;
    const float s = context.scale;
    // Borders never overlap, however small the image is drawn.
    const float l = std::min(image.border.x * s, r.w / 2), b = std::min(image.border.y * s, r.h / 2);
    const float rt = std::min(image.border.z * s, r.w / 2), t = std::min(image.border.w * s, r.h / 2);
    // The source cuts use the full scaled border while the drawn corners are capped at half the
    // rectangle. A left border of 20 at scale 1.5 cuts 30 texels; on an image 40 wide it is drawn
    // 20 wide, so the corner is squeezed and not cropped.
    const int sl = static_cast<int>(std::lround(image.border.x * s)),
              sb = static_cast<int>(std::lround(image.border.y * s));
    const int sr = static_cast<int>(std::lround(image.border.z * s)),
              st = static_cast<int>(std::lround(image.border.w * s));
    const int srcX[] = {0, sl, texW - sr, texW};
    const int srcY[] = {0, st, texH - sb, texH};
    const float dstX[] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    const float dstY[] = {r.y, r.y + t, r.y + r.h - b, r.y + r.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            const SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // A missing border gives pieces of no width or height, and borders wider than the
            // texture give a negative middle; both are skipped.
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
                SDL_RenderCopyF(context.renderer, texture, &src, &dst);
        }
}

// The sprite repeated over the image at the material's scale, moved by its offset (texture units,
// x to the right and y up in the texture, so a growing offset moves the picture left and down).
// Tiles sit on whole pixels, so no seam opens between them.
void DrawTiled(UIDrawContext& context, const engine::Image& image, glm::vec4 colour, Uint8 alpha) {
    const SDL_FRect& r = context.rect;
    const glm::vec2 scale = image.material->GetTextureScale(engine::Material::kMainTex);
    const glm::vec2 offset = image.material->GetTextureOffset(engine::Material::kMainTex);
    // The scale is the number of repeats across the image and is divided by next, so zero or
    // negative values draw nothing. An image 300 wide at scale 4 gets tiles 75 wide.
    if (scale.x <= 0 || scale.y <= 0) return;
    const int tileW = static_cast<int>(std::lround(r.w / scale.x));
    const int tileH = static_cast<int>(std::lround(r.h / scale.y));
    if (tileW < 1 || tileH < 1) return;
    SDL_Texture* texture = context.sprites.Get(image.sprite, tileW, tileH);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, UIColour::Byte(colour.r), UIColour::Byte(colour.g),
                           UIColour::Byte(colour.b));
    SDL_SetTextureAlphaMod(texture, alpha);

    // Rounded outward to whole pixels, as the clip takes integers: x from 10.4 to 20.2 becomes 10
    // to 21.
    SDL_Rect area{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.x + r.w)) - static_cast<int>(std::floor(r.x)),
                  static_cast<int>(std::ceil(r.y + r.h)) - static_cast<int>(std::floor(r.y))};
    const bool clipped = SDL_RenderIsClipEnabled(context.renderer);
    SDL_Rect previous{};
    SDL_RenderGetClipRect(context.renderer, &previous);
    // Leaving here is harmless to the renderer, because its clip has not been changed yet. Without
    // the intersection, the tiles could spill out of a clip set by the caller.
    if (clipped && !SDL_IntersectRect(&area, &previous, &area)) return;
    SDL_RenderSetClipRect(context.renderer, &area);
    // Only the fraction matters, as the pattern repeats each whole unit. Floor keeps it in 0 to 1
    // for negative offsets too: -0.25 gives 0.75, so with tiles 80 wide the first column starts 60
    // pixels left of the image.
    const float fx = offset.x - std::floor(offset.x), fy = offset.y - std::floor(offset.y);
    const int left = static_cast<int>(std::lround(r.x - fx * static_cast<float>(tileW)));
    const int bottom = static_cast<int>(std::lround(r.y + r.h + fy * static_cast<float>(tileH)));
    // Here y is a tile's bottom edge. Rows start at or below the image's bottom and climb until
    // they pass the top of the clipped area.
    for (int y = bottom; y > area.y; y -= tileH)
        for (int x = left; x < area.x + area.w; x += tileW) {
            const SDL_Rect at{x, y - tileH, tileW, tileH};
            SDL_RenderCopy(context.renderer, texture, nullptr, &at);
        }
    // The clip is renderer state, so the caller's must be put back; null turns clipping off again
    // if it was off before.
    SDL_RenderSetClipRect(context.renderer, clipped ? &previous : nullptr);
}

}  // namespace

// The component must really be an Image, as the cast is unchecked, and the context's object must
// be set.
void ImageDrawer::Draw(UIDrawContext& context, const engine::Component& component) {
    const auto& image = static_cast<const engine::Image&>(component);
    if (!image.enabled()) return;
    const SDL_FRect& rect = context.rect;
    glm::vec4 colour = image.color;
    const auto* button = context.object->GetComponent<engine::Button>();
    if (button) {
        const glm::vec2 pointer{engine::Input::mousePosition()};
        const float h = static_cast<float>(engine::Screen::height());
        // The pointer's y is measured from the bottom and the rectangle's from the top, hence the
        // flip: on a screen 720 high, a pointer at 700 is 20 below the top edge.
        const bool over = pointer.x >= rect.x && pointer.x <= rect.x + rect.w && h - pointer.y >= rect.y &&
                          h - pointer.y <= rect.y + rect.h;
        if (!button->IsInteractable())
            colour.a *= Theme::disabledAlpha;
        else if (over && engine::Input::GetMouseButton())
            colour = glm::vec4(glm::vec3(colour) * Theme::pressedShade, colour.a);
    }
    const float fill = image.type == engine::Image::Type::Filled ? image.fillAmount() : 1.0f;
    const Uint8 alpha = UIColour::Byte(colour.a * context.groupAlpha);
    if (alpha == 0 || fill <= 0 || rect.w < 1 || rect.h < 1) return;

    if (image.sprite.empty()) {
        // The blend mode belongs to the renderer; without blending, the fill would overwrite what
        // is below it whatever its alpha.
        SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(context.renderer, UIColour::Byte(colour.r), UIColour::Byte(colour.g),
                               UIColour::Byte(colour.b), alpha);
        const SDL_FRect filled{rect.x, rect.y, rect.w * fill, rect.h};
        SDL_RenderFillRectF(context.renderer, &filled);
        return;
    }

    const int w = static_cast<int>(std::lround(rect.w));
    const int h = static_cast<int>(std::lround(rect.h));
    SDL_Texture* texture = nullptr;
    int texW = w, texH = h;
    bool sliced = false;
    Uint8 modAlpha = alpha;
    // The tint stays opaque because the alpha travels separately in modAlpha; putting it in both
    // would fade the image twice.
    SDL_Color tint{UIColour::Byte(colour.r), UIColour::Byte(colour.g), UIColour::Byte(colour.b), 255};
    if (PaintedShape(image.sprite)) {
        const int radius =
            image.sprite == "circle"
                ? std::min(w, h) / 2
                : static_cast<int>((button ? Theme::buttonRadius : Theme::cornerRadius) * context.scale);
        texture = context.shapes.RoundedRect(w, h, radius, tint);
        // The shape was already made in the tint, so the colour mod becomes white to avoid
        // multiplying the colour in again.
        tint = {255, 255, 255, 255};
    } else if (image.material) {
        DrawTiled(context, image, colour, alpha);
        return;
    } else if (image.type == engine::Image::Type::Sliced) {
        // The sprite at its own size on this canvas, so its border keeps its drawn size.
        const glm::vec2 natural = context.sprites.NaturalSize(image.sprite) * context.scale;
        texW = std::max(1, static_cast<int>(std::lround(natural.x)));
        texH = std::max(1, static_cast<int>(std::lround(natural.y)));
        texture = context.sprites.Get(image.sprite, texW, texH);
        sliced = true;
    } else {
        // The texture and its alpha mod come as a pair: the mod returned here replaces the plain
        // alpha for this texture.
        const SpriteCache::Faded faded = context.sprites.Fade(image.sprite, w, h, alpha);
        texture = faded.texture;
        modAlpha = faded.alphaMod;
    }
    if (!texture) return;
    // Mods stay on a texture after a draw, so both are set each time, even when white.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, modAlpha);
    if (sliced) {
        DrawSliced(context, image, texture, texW, texH);
        return;
    }
    // A partial fill cuts the source and the target by the same share, so the picture is cropped
    // and not squeezed. At least one texel column is kept: 100 texels at a fill of 0.004 would
    // otherwise truncate to none.
    const SDL_Rect src{0, 0, std::max(1, static_cast<int>(static_cast<float>(texW) * fill)), texH};
    const SDL_FRect dst{rect.x, rect.y, rect.w * fill, rect.h};
    // A turned image (a pointing finger) turns about its pivot; SDL's angle is clockwise.
    const auto* layout = context.object->rectTransform();
    // Without a layout the turn is the identity, so the branch below never reads a null layout.
    const glm::quat turn = layout ? layout->localRotation : glm::quat(1, 0, 0, 0);
    if (turn != glm::quat(1, 0, 0, 0)) {
        const double degrees = -glm::degrees(glm::roll(turn));
        // Measured from the target's top left, while the layout's pivot counts y from the bottom:
        // a 100 by 40 image with pivot (0.5, 0) turns about (50, 40). The full width is used, so a
        // partly filled image keeps the same pivot.
        const SDL_FPoint pivot{rect.w * layout->pivot.x, rect.h * (1 - layout->pivot.y)};
        SDL_RenderCopyExF(context.renderer, texture, &src, &dst, degrees, &pivot, SDL_FLIP_NONE);
        return;
    }
    SDL_RenderCopyF(context.renderer, texture, &src, &dst);
}

}  // namespace catnook::frontend
