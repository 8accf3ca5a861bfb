/*
 * Initialize turns the current setting's menu icon into two sprite names and puts them on the two
 * images; LateUpdate keeps resizing those images to cover the backdrop's rectangle. Either image
 * may be absent. Construct has to come before Initialize, or no setting is found and both images
 * are switched off.
 */
#include "game/UI/MainMenuScene/MenuBackdrop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/LevelsSystem/Data/SettingData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"

namespace catnook {

namespace {
void Show(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    // An empty name switches the object off, as for the band of "kitchen" and "attic".
    image->gameObject().SetActive(!sprite.empty());
}
}  // namespace

MenuBackdrop::Scenery MenuBackdrop::SceneryOf(const std::string& settingIcon) {
    // The far layers each setting's levels are painted on.
    static const std::array<std::pair<std::string, Scenery>, 6> kScenery{{
        {"meadow", {"meadow/sky", "meadow/hills"}},
        {"harbour", {"harbour/sky", "harbour/menu-sea"}},
        {"oldtown", {"oldtown/sky", "oldtown/skyline"}},
        {"kitchen", {"kitchen/wall", ""}},
        {"attic", {"attic/wall", ""}},
        {"winter", {"winter/sky", "winter/snowy-hills"}},
    }};
    for (const auto& [name, scenery] : kScenery)
        if (name == settingIcon) return scenery;
    return {};
}

void MenuBackdrop::Initialize() {
    const auto setting = proggressionManager ? proggressionManager->CurrentSetting() : nullptr;
    const Scenery scenery = setting ? SceneryOf(setting->SettingMainMenuIcon()) : Scenery{};
    Show(baseImage, scenery.base);
    Show(bandImage, scenery.band);
}

void MenuBackdrop::LateUpdate() {
    const float scale = engine::UIRaycast::ScaleOf(gameObject());
    // The divisions below need a positive scale; otherwise the images keep their last sizes.
    if (scale <= 0) return;
    const engine::Rect area = engine::UIRaycast::ScreenRect(gameObject());
    const glm::vec2 size{area.width / scale, area.height / scale};
    if (baseImage) {
        auto* rect = baseImage->gameObject().rectTransform();
        // One factor for both axes keeps the shape, and the 1 makes baseSize the minimum: for 1920
        // by 1920, an area of 2880 by 1080 gives max(1, 1.5, 0.5625) = 1.5, so 2880 by 2880.
        rect->sizeDelta = baseSize * std::max({1.0f, size.x / baseSize.x, size.y / baseSize.y});
    }
    if (bandImage) {
        auto* rect = bandImage->gameObject().rectTransform();
        rect->pivot = {0.5f, 0};
        rect->anchoredPosition = {0, 0};
        // Only the width decides: an area 3000 wide gives 1.25, so 2400 by 480 becomes 3000 by
        // 600.
        rect->sizeDelta = bandSize * std::max(1.0f, size.x / bandSize.x);
    }
}

}  // namespace catnook
