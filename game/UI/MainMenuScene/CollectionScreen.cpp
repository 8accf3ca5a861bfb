/*
 * Builds the collection's menu button, its full screen and its description card, and wires them
 * into one CollectionUI. The three are siblings under one object, because CollectionUI shows and
 * hides each by itself. What depends on the player, such as the count, the animal cards and the
 * description, is left for CollectionUI to fill in at run time.
 */
#include "game/UI/MainMenuScene/CollectionScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "extensions/UI/GridLayoutAdvanced.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/ShowHidePanel.h"
#include "game/UI/UINames.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;
using E = MenuElements;

// The scrolling grid of animal cards, three to a line.
engine::ScrollRect& CardGrid(GameObject& screen) {
    auto& scroll = E::ScrollList(screen, "animalViewsScrollRect", {80, 460}, {0, -170});
    // The grid sits on the scroll's content object, the same one CollectionUI makes the parent of
    // its cards, so spawned cards are laid out without positions of their own.
    auto& grid = scroll.content->AddComponent<extensions::GridLayoutAdvanced>();
    grid.CellsPerLine = 3;
    grid.Spacing = 30;
    grid.CellAspectRatio = 0.8f;
    grid.padding = {10, 10, 20, 20};
    grid.childAlignment = extensions::GridLayoutAdvanced::TextAnchor::UpperCenter;
    return scroll;
}

// The description card over the grid: beside the screen, not in it, as the screen's show would
// bring it along.
void DescriptionCard(GameObject& object, CollectionUI& ui) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    auto& description = GameObject::CreateUI("descriptionContent", &object);
    E::Modal(description);
    Picture(description, "", palette.dim, true);
    ShowHidePanel::Make(description);
    // CollectionUI shows and hides this dimmed backdrop; the card is its child and so comes and
    // goes with it.
    ui.descriptionContent = &description;
    auto& card = Element(description, "card", {0.5f, 0.5f}, {0, 0}, {860, 980});
    Picture(card, "panel", palette.cream);
    ShowHidePanel::Pop(card);
    ui.descriptionIcon =
        &Picture(Element(card, "descriptionIcon", {0.5f, 0.5f}, {0, 170}, {460, 460}), "", {1, 1, 1, 1});
    ui.descriptionNameText =
        &E::Text(card, "descriptionNameText", {0, -120}, {780, 110}, theme.fonts().subheading, palette.cocoa);
    ui.descriptionText =
        &E::Text(card, "descriptionText", {0, -300}, {740, 200}, theme.fonts().body, palette.cocoa);
    // Kept apart from the main screen's close button: this one hides the description alone and
    // leaves the grid open.
    ui.descriptionCloseButton = &E::CloseButton(card, "descriptionCloseButton", {-60, -60}, 100);
}
}  // namespace

void CollectionScreen::Build(GameObject& content) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    const auto& fonts = theme.fonts();
    auto& object = GameObject::CreateUI(UINames::kCollectionUI, &content);
    object.rectTransform()->Stretch();
    auto& ui = object.AddComponent<CollectionUI>();
    ui.content = &object;
    // Kept outside `mainContent`, because CollectionUI hides the button as the screen opens and
    // brings it back as the screen closes.
    auto& button = Element(object, "buttonContent", {0.5f, 0}, {134, 230}, {260, 260});
    ShowHidePanel::Pop(button);
    ui.buttonContent = &button;
    auto& open = Element(button, UINames::kOpenButton, {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(open, "button", palette.gold, true);
    // The button component is on this child, while `buttonContent` around it is what gets shown
    // and hidden.
    ui.openButton = &open.AddComponent<engine::Button>();
    Picture(Element(open, "icon", {0.5f, 0.5f}, {0, 14}, {150, 150}), "collection", {1, 1, 1, 1});
    E::Text(open, "title", {0, -84}, {220, 60}, fonts.caption, palette.TextOn(palette.gold), "Friends");

    auto& screen = GameObject::CreateUI("mainContent", &object);
    E::CoveringScreen(screen, palette.cream);
    ShowHidePanel::Make(screen);
    ui.mainContent = &screen;
    auto& header = Element(screen, "header", {0.5f, 1}, {0, -250}, {1000, 220});
    Picture(header, "panel", palette.cream);
    E::Text(header, "title", {-120, 30}, {600, 110}, fonts.heading, palette.cocoa, "Collection");
    Picture(Element(header, "countIcon", {0.5f, 0.5f}, {250, 30}, {90, 90}), "cathead", {1, 1, 1, 1});
    // Has no text yet; CollectionUI::UpdateMainUICollectionCount writes it before each opening by
    // the button.
    ui.collectionCountText =
        &E::Text(header, "collectionCountText", {370, 30}, {160, 100}, fonts.button, palette.cocoa);
    ui.mainCloseButton = &E::CloseButton(screen, "mainCloseButton", {-80, -80}, 110);
    // The tab colours are fixed here: teal marks the animals tab, which is the one on show, and
    // the track colour marks the legendary tab, whose tap only brings up a warning.
    ui.animalsButton = &E::ColouredButton(header, "animalsButton", "Animals", {-240, -60}, {420, 90},
                                          palette.teal, fonts.body);
    ui.legendaryAnimalsButton = &E::ColouredButton(header, "legendaryAnimalsButton", "Legendary", {240, -60},
                                                   {420, 90}, palette.track, fonts.body);
    // Has to be set before CollectionUI::Initialize, which spawns the cards; without a scroll list
    // they would be put straight under the component's own object.
    ui.animalViewsScrollRect = &CardGrid(screen);
    DescriptionCard(object, ui);
}

}  // namespace catnook
