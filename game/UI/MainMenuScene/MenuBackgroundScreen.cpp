#include "game/UI/MainMenuScene/MenuBackgroundScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "extensions/UI/RawImage.h"
#include "extensions/UI/RawImageScroller.h"
#include "extensions/UI/RawImageTiling.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/MenuBackdrop.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SafeArea/FullScreenLayout.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;

// The current setting's sky and horizon over the paw prints, washed into the cream.
void SettingScenery(GameObject& background) {
    auto& object = GameObject::CreateUI("MenuBackdrop", &background);
    object.rectTransform()->Stretch();
    auto& backdrop = object.AddComponent<MenuBackdrop>();
    // Square art covering the tall screen, cropped at the sides.
    auto& base = Element(object, "base", {0.5f, 0.5f}, {0, 0}, backdrop.baseSize);
    backdrop.baseImage = &Picture(base, "", {1, 1, 1, 0.45f});
    auto& band = Element(object, "band", {0.5f, 0}, {0, 0}, backdrop.bandSize);
    band.rectTransform()->pivot = {0.5f, 0};
    backdrop.bandImage = &Picture(band, "", {1, 1, 1, 0.55f});
}
}  // namespace

GameObject& MenuBackgroundScreen::Build(GameObject& canvas) {
    auto& background = GameObject::CreateUI("bg", &canvas);
    // The menu's canvas is a phone's column; its backdrop fills the whole window.
    background.AddComponent<kit::FullScreenLayout>();
    ShowHidePanel::Make(background);
    auto& image = background.AddComponent<extensions::RawImage>();
    image.pattern = "paws";
    image.uvRect = {0, 0, 4, 4 * 1920.0f / 1080.0f};  // tiles a quarter of the reference width
    image.color = kit::Theme::Current().palette().paws;
    image.raycastTarget = false;
    background.AddComponent<extensions::RawImageTiling>().tileSize = 1080.0f / 4;
    background.AddComponent<extensions::RawImageScroller>();
    SettingScenery(background);
    return background;
}

GameObject& MenuBackgroundScreen::BuildBlack(GameObject& canvas) {
    auto& black = GameObject::CreateUI("blackBG", &canvas);
    black.AddComponent<kit::FullScreenLayout>();
    Picture(black, "", {0, 0, 0, 1});
    ShowHidePanel::Make(black);
    black.SetActive(false);
    return black;
}

}  // namespace catnook
