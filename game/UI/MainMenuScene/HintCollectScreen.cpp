/*
 * Builds the hint progress panel and hands its changing parts to a HintCollectUI, which is left to
 * fill in the numbers.
 */
#include "game/UI/MainMenuScene/HintCollectScreen.h"

#include "engine/object/GameObject.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/HintCollectUI.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;
using E = MenuElements;
}  // namespace

void HintCollectScreen::Build(GameObject& content) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    auto& object = Element(content, "hintCollectUI", {0.5f, 1}, {0, -680}, {900, 200});
    auto& ui = object.AddComponent<HintCollectUI>();
    auto& panel = E::Panel(object, "content", {0.5f, 0.5f}, {0, 0}, {900, 200});
    // The content is the inner panel, not the object with the component, so the panel can be
    // switched off while the component's object stays active.
    ui.content = &panel;
    auto& icon = Element(panel, "hintIcon", {0.5f, 0.5f}, {-350, 0}, {130, 130});
    Picture(icon, "hint", {1, 1, 1, 1});
    ui.rewardCountText =
        &E::Text(panel, "rewardCountText", {-230, 0}, {120, 100}, theme.fonts().label, palette.cocoa);
    // Centred at 80 and 440 wide, the bar runs from -140 to 300, just where the 140 wide count
    // centred at 370 begins.
    ui.progressFill = &E::Bar(panel, "progress", {80, 0}, {440, 56}, palette.gold);
    ui.targetCountText =
        &E::Text(panel, "targetCountText", {370, 0}, {140, 80}, theme.fonts().body, palette.cocoa);
}

}  // namespace catnook
