#include "game/Scenes/CampaignMapScreen.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/MainMenuScene/CampaignMapUI.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/ShowHidePanel.h"

namespace catnook {

namespace {

using engine::GameObject;

using E = MenuElements;

engine::Label& Text(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                    glm::vec4 color, const char* text) {
    return E::Text(E::Element(parent, name, {0.5f, 0.5f}, at, size), fontSize, color, text);
}

engine::Button& LabelledButton(GameObject& parent, const char* name, const char* text, glm::vec2 at,
                               glm::vec4 color) {
    auto& object = E::Element(parent, name, {0.5f, 0.5f}, at, {600, 150});
    E::Picture(object, "button", color, true);
    auto& button = object.AddComponent<engine::Button>();
    Text(object, "Label", {0, 0}, {560, 130}, 64, {1, 1, 1, 1}, text);
    return button;
}

engine::Button& CloseButton(GameObject& parent, const char* name, glm::vec2 at) {
    auto& close = E::Element(parent, name, {1, 1}, at, {110, 110});
    E::Picture(close, "close", {1, 1, 1, 1}, true);
    return close.AddComponent<engine::Button>();
}

// The screen: a header with the title and the close button over the scrolling list of cards.
void MapScreen(GameObject& object, CampaignMapUI& ui) {
    auto& screen = GameObject::CreateUI("mainContent", &object);
    screen.rectTransform()->Stretch();
    E::Picture(screen, "", {0.98f, 0.93f, 0.82f, 1}, true);
    ShowHidePanel::Make(screen);
    ui.mainContent = &screen;
    auto& header = E::Element(screen, "header", {0.5f, 1}, {0, -190}, {1000, 160});
    E::Picture(header, "panel", E::kCream);
    Text(header, "title", {0, 0}, {600, 110}, 80, E::kCocoa, "Map");
    ui.closeButton = &CloseButton(screen, "closeButton", {-80, -80});

    auto& viewport = GameObject::CreateUI("settingsScrollRect", &screen);
    auto* rect = viewport.rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {-40, -340};
    rect->anchoredPosition = {0, -150};
    viewport.AddComponent<engine::RectMask>();
    E::Picture(viewport, "", {0, 0, 0, 0}, true);  // takes the drags between the cards
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& cards = GameObject::CreateUI("content", &viewport);
    auto* cardsRect = cards.rectTransform();
    cardsRect->anchorMin = {0, 1};
    cardsRect->anchorMax = {1, 1};
    cardsRect->pivot = {0.5f, 1};
    cardsRect->sizeDelta = {0, 0};
    scroll.content = &cards;
    ui.scrollRect = &scroll;
}

// Over the screen: a won level's two ways to play it again.
void ReplayChoice(GameObject& object, CampaignMapUI& ui) {
    auto& choice = GameObject::CreateUI("choiceContent", &object);
    choice.rectTransform()->Stretch();
    E::Picture(choice, "", E::kDim, true);
    ShowHidePanel::Make(choice);
    ui.choiceContent = &choice;
    auto& card = E::Element(choice, "card", {0.5f, 0.5f}, {0, 0}, {860, 720});
    E::Picture(card, "panel", E::kCream);
    ShowHidePanel::Pop(card);
    ui.choiceTitle = &Text(card, "choiceTitle", {0, 240}, {720, 120}, 72, E::kCocoa, "");
    ui.playAgainButton = &LabelledButton(card, "playAgainButton", "Play again", {0, 40}, E::kCoral);
    ui.newSpotsButton = &LabelledButton(card, "newSpotsButton", "New spots", {0, -170}, E::kTeal);
    ui.choiceCloseButton = &CloseButton(card, "choiceCloseButton", {-60, -60});
}

}  // namespace

void CampaignMapScreen::Build(GameObject& content) {
    auto& object = GameObject::CreateUI("campaignMapUI", &content);
    object.rectTransform()->Stretch();
    auto& ui = object.AddComponent<CampaignMapUI>();
    // At the left, between the hints panel and the play panel.
    auto& button = E::Element(object, "buttonContent", {0, 0}, {190, 1010}, {220, 220});
    ShowHidePanel::Pop(button);
    ui.buttonContent = &button;
    auto& open = E::Element(button, "openButton", {0.5f, 0.5f}, {0, 0}, {200, 200});
    E::Picture(open, "button", E::kTeal, true);
    ui.openButton = &open.AddComponent<engine::Button>();
    E::Picture(E::Element(open, "icon", {0.5f, 0.5f}, {0, 14}, {120, 120}), "map", {1, 1, 1, 1});
    Text(open, "title", {0, -70}, {190, 50}, 36, E::kCream, "Map");
    MapScreen(object, ui);
    ReplayChoice(object, ui);
}

}  // namespace catnook
