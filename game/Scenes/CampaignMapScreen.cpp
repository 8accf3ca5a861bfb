/*
 * Builds the menu's map button, the full-window map screen and the replay choice, all below one
 * object that carries CampaignMapUI. The code here only lays things out: each part that has to
 * react later is stored as a pointer in that component. The button, the screen and the choice are
 * siblings, so each can be shown or hidden without the others.
 */
#include "game/Scenes/CampaignMapScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/CampaignMapUI.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {

using engine::GameObject;

using E = MenuElements;
using ui::Element;
using ui::Picture;

// Looked up at each use instead of being kept, so a build takes its colours from the theme that is
// current at that moment.
const kit::Palette& Colours() {
    return kit::Theme::Current().palette();
}

// The screen: a header with the title and the close button over the scrolling list of cards.
void MapScreen(GameObject& object, CampaignMapUI& ui) {
    auto& screen = GameObject::CreateUI("mainContent", &object);
    // Over the whole window, above the menu's backdrop, like the collection.
    E::CoveringScreen(screen, {0.98f, 0.93f, 0.82f, 1});
    ShowHidePanel::Make(screen);
    ui.mainContent = &screen;
    auto& header = Element(screen, "header", {0.5f, 1}, {0, -190}, {1000, 160});
    Picture(header, "panel", Colours().cream);
    E::Text(header, "title", {0, 0}, {600, 110}, 80, Colours().cocoa, "Map");
    ui.closeButton = &E::CloseButton(screen, "closeButton", {-80, -80}, 110);

    // No cards are made here; the component receives the empty list through this pointer.
    ui.scrollRect = &E::ScrollList(screen, "settingsScrollRect", {40, 340}, {0, -150});
}

// Over the screen: a won level's two ways to play it again.
void ReplayChoice(GameObject& object, CampaignMapUI& ui) {
    // A child of the same object as the map screen, not of the screen itself.
    auto& choice = GameObject::CreateUI("choiceContent", &object);
    E::Modal(choice);
    Picture(choice, "", Colours().dim, true);
    ShowHidePanel::Make(choice);
    ui.choiceContent = &choice;
    auto& card = Element(choice, "card", {0.5f, 0.5f}, {0, 0}, {860, 720});
    Picture(card, "panel", Colours().cream);
    ShowHidePanel::Pop(card);
    // Created without text; the component holds the label so that the title can be set when the
    // choice is offered.
    ui.choiceTitle = &E::Text(card, "choiceTitle", {0, 240}, {720, 120}, 72, Colours().cocoa, "");
    // The buttons are 150 high and centred at 40 and -170, so they span -35 to 115 and -245 to
    // -95, with 60 units between them.
    ui.playAgainButton =
        &E::ColouredButton(card, "playAgainButton", "Play again", {0, 40}, {600, 150}, Colours().coral, 64);
    ui.newSpotsButton =
        &E::ColouredButton(card, "newSpotsButton", "New spots", {0, -170}, {600, 150}, Colours().teal, 64);
    ui.choiceCloseButton = &E::CloseButton(card, "choiceCloseButton", {-60, -60}, 110);
}

}  // namespace

void CampaignMapScreen::Build(GameObject& content) {
    auto& object = GameObject::CreateUI("campaignMapUI", &content);
    object.rectTransform()->Stretch();
    // Added before anything is laid out, since the code below and both helpers write their
    // pointers into it.
    auto& ui = object.AddComponent<CampaignMapUI>();
    // In the bottom row, between the daily puzzle and the friends.
    auto& button = Element(object, "buttonContent", {0.5f, 0}, {-134, 230}, {260, 260});
    ShowHidePanel::Pop(button);
    ui.buttonContent = &button;
    auto& open = Element(button, "openButton", {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(open, "button", Colours().teal, true);
    ui.openButton = &open.AddComponent<engine::Button>();
    Picture(Element(open, "icon", {0.5f, 0.5f}, {0, 14}, {150, 150}), "map", {1, 1, 1, 1});
    E::Text(open, "title", {0, -84}, {220, 60}, kit::Theme::Current().fonts().caption,
            Colours().TextOn(Colours().teal), "Map");
    // The choice is built after the screen because it has to lie over it.
    MapScreen(object, ui);
    ReplayChoice(object, ui);
}

}  // namespace catnook
