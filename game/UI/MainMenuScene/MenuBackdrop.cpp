#include "game/UI/MainMenuScene/MenuBackdrop.h"

#include <array>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/Systems/LevelsSystem/Data/SettingData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"

namespace catnook {

namespace {
void Show(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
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

}  // namespace catnook
