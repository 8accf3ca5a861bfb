#include "game/Scenes/SettingsWindow.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SafeArea/FullScreenLayout.h"

namespace catnook {

namespace {
using engine::GameObject;

constexpr glm::vec4 kCream{1.0f, 0.98f, 0.94f, 1};
constexpr glm::vec4 kCocoa{0.35f, 0.23f, 0.18f, 1};
constexpr glm::vec4 kOrange{0.96f, 0.62f, 0.28f, 1};
constexpr glm::vec4 kOffGrey{0.78f, 0.72f, 0.66f, 1};
constexpr glm::vec4 kDim{0.2f, 0.16f, 0.26f, 0.85f};

constexpr float kCardWidth = 860;
constexpr float kTitleHeight = 190;
constexpr float kRowGap = 30;
// The version line and the margin under it.
constexpr float kFooterHeight = 130;

using ui::Element;
using ui::Picture;

engine::Label& Caption(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                       const char* text, float fontSize, glm::vec4 color) {
    auto& label = Element(parent, name, anchor, at, size).AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.shrinkToFit = true;
    label.raycastTarget = false;
    return label;
}
}  // namespace

SettingsWindow::SettingsWindow(GameObject& screen, MenuSettingsUI& ui) {
    auto& window = GameObject::CreateUI("windowContent", &screen);
    window.AddComponent<kit::FullScreenLayout>();
    Picture(window, "", kDim, true);  // takes every tap around the card
    ShowHidePanel::Make(window);
    ui.windowContent = &window;
    card_ = &Element(window, "card", {0.5f, 0.5f}, {0, 0}, {kCardWidth, kTitleHeight + kFooterHeight});
    Picture(*card_, "panel", kCream, true);
    ShowHidePanel::Pop(*card_);
    used_ = kTitleHeight;
    Caption(*card_, "headerText", {0.5f, 1}, {0, -95}, {640, 110}, "Settings", 80, kCocoa);
    auto& close = Element(*card_, "closeButton", {1, 1}, {-70, -70}, {110, 110});
    Picture(close, "close", kCocoa, true);
    ui.closeButton = &close.AddComponent<engine::Button>();
    ui.versionText = &Caption(*card_, "versionText", {0.5f, 0}, {0, 75}, {600, 60}, "", 36, kCocoa);
    ui.musicView = &AddSwitch("musicView", "Music", "music");
    ui.soundView = &AddSwitch("soundView", "Sounds", "sound");
    ui.hapticView = &AddSwitch("hapticView", "Haptics", "haptic");
}

GameObject& SettingsWindow::AddRow(const char* name, float height) {
    auto& row = Element(*card_, name, {0.5f, 1}, {0, -(used_ + height / 2)}, {kCardWidth - 140, height});
    used_ += height + kRowGap;
    card_->rectTransform()->sizeDelta.y = used_ + kFooterHeight;
    return row;
}

SettingsView& SettingsWindow::AddSwitch(const char* name, const char* caption, const char* icon) {
    auto& row = AddRow(name, 120);
    auto& view = row.AddComponent<SettingsView>();
    view.content = &row;
    Picture(row, "", {0, 0, 0, 0}, true);  // the whole row takes the tap
    view.clickButton = &row.AddComponent<engine::Button>();
    view.settingIcon =
        &Picture(Element(row, "settingIcon", {0, 0.5f}, {50, 0}, {96, 96}), icon, {1, 1, 1, 1}, false);
    auto& label = Caption(row, "Label", {0, 0.5f}, {290, 0}, {340, 110}, caption, 56, kCocoa);
    label.alignment = engine::HorizontalAlignment::Left;
    // The switch: orange with its knob at the right when on, all covered by the grey off mark
    // when off.
    auto& track = Element(row, "switch", {1, 0.5f}, {-90, 0}, {180, 96});
    Picture(track, "panel", kOrange, false);
    Picture(Element(track, "knob", {1, 0.5f}, {-46, 0}, {72, 72}), "panel", kCream, false);
    auto& off = GameObject::CreateUI("offImage", &track);
    off.rectTransform()->Stretch();
    view.offImage = &Picture(off, "panel", kOffGrey, false);
    view.offImage->type = engine::Image::Type::Filled;
    return view;
}

engine::Button& SettingsWindow::AddButton(const char* name, const char* caption) {
    auto& row = AddRow(name, 150);
    row.rectTransform()->sizeDelta.x = 560;
    Picture(row, "panel", kOrange, true);
    auto& button = row.AddComponent<engine::Button>();
    Caption(row, "Label", {0.5f, 0.5f}, {0, 0}, {520, 140}, caption, 60, kCream);
    return button;
}

}  // namespace catnook
