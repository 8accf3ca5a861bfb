/*
 * Lays out the settings window as a dim with two cards on it, the main page and the accessibility
 * page, and hands the controls to the UI components that drive them. Each card is tracked by a
 * Page, which remembers how much height is used. The row builders go through Row, which places the
 * next row below the last and grows the card. The public Add methods do the same on the first
 * page, so a caller can append rows once the window is built.
 */
#include "game/Scenes/SettingsWindow.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/AccessibilityPageUI.h"
#include "game/UI/MainMenuScene/LanguageSettingUI.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SafeArea/FullScreenLayout.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;

// Looked up from the current theme at each use. The colours are passed on by value, so a window
// already built keeps the ones it was built with.
const kit::Palette& Colours() {
    return kit::Theme::Current().palette();
}

const kit::FontSizes& Fonts() {
    return kit::Theme::Current().fonts();
}

// Rows are 140 narrower than this, which leaves them 720 wide with a margin of 70 on each side.
constexpr float kCardWidth = 860;
// Space kept at the top of a card; the first row starts this far down.
constexpr float kTitleHeight = 190;
constexpr float kRowGap = 30;
// The version line and the margin under it.
constexpr float kFooterHeight = 130;

using ui::Element;
using ui::Picture;

// Text shrinks to fit `size`, so long words or a larger text setting stay in their box. It ignores
// taps, which lets them reach the button or row the caption lies on.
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

// The first card has to exist before any row is added, since the Add methods and LanguageRow write
// to first_. The calls below also fix the order of the rows: three switches, the language, then
// the accessibility button.
SettingsWindow::SettingsWindow(GameObject& screen, MenuSettingsUI& ui) {
    auto& window = GameObject::CreateUI("windowContent", &screen);
    window.AddComponent<kit::FullScreenLayout>();
    Picture(window, "", Colours().dim, true);  // takes every tap around the card
    ShowHidePanel::Make(window);
    ui.windowContent = &window;
    first_ = Card(window, "card", "Settings");
    ShowHidePanel::Pop(*first_.card);
    auto& close = Element(*first_.card, "closeButton", {1, 1}, {-70, -70}, {110, 110});
    Picture(close, "close", Colours().onDark, true);  // the drawing's own colours
    ui.closeButton = &close.AddComponent<engine::Button>();
    // Anchored to the card's bottom edge, so it moves down as rows are added. It spans 45 to 105
    // above that edge, inside the 130 kept for the footer, and starts out empty.
    ui.versionText = &Caption(*first_.card, "versionText", {0.5f, 0}, {0, 75}, {600, 60}, "", Fonts().caption,
                              Colours().cocoa);
    ui.musicView = &AddSwitch("musicView", "Music", "music");
    ui.soundView = &AddSwitch("soundView", "Sounds", "sound");
    ui.hapticView = &AddSwitch("hapticView", "Haptics", "haptic");
    LanguageRow(window.AddComponent<LanguageSettingUI>());
    AccessibilityPage(window, window.AddComponent<AccessibilityPageUI>());
}

// The open button goes on the first page, everything after it on the second. Seven rows of 120 and
// the back button of 150, each with its gap, bring the second card to 190 + 7 * 150 + 180 + 130 =
// 1550 tall.
void SettingsWindow::AccessibilityPage(GameObject& window, AccessibilityPageUI& ui) {
    ui.firstPage = first_.card;
    ui.openButton = &AddButton("accessibilityButton", "Accessibility");
    // Not a popping panel: the window's show would switch it on with the first page.
    Page page = Card(window, "accessibilityCard", "Accessibility");
    ui.page = page.card;
    ui.brightness = Stepper(page, "brightnessStepper", "Brightness");
    ui.contrast = Stepper(page, "contrastStepper", "Contrast");
    ui.textSize = Stepper(page, "textSizeStepper", "Text size");
    ui.motionView = &Switch(page, "reducedMotionView", "Less motion", "settings");
    ui.outlineView = &Switch(page, "outlineView", "Hint ring", "cathead");
    ui.leftHandedView = &Switch(page, "leftHandedView", "Left-handed", "settings");
    ui.cueView = &Switch(page, "cueView", "Cat chirps", "sound");
    ui.backButton = &ButtonRow(page, "backButton", "Back");
    // The page stays hidden until it is opened. The Page record ends with this method, while the
    // card lives on in the window.
    page.card->SetActive(false);
}

// A card without rows is 190 + 130 = 320 tall, just the title and the footer. It is centred in the
// window, so growth spreads equally up and down.
SettingsWindow::Page SettingsWindow::Card(GameObject& window, const char* name, const char* title) {
    Page page;
    page.card = &Element(window, name, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kTitleHeight + kFooterHeight});
    Picture(*page.card, "panel", Colours().cream, true);
    page.used = kTitleHeight;
    Caption(*page.card, "headerText", {0.5f, 1}, {0, -95}, {640, 110}, title, Fonts().heading,
            Colours().cocoa);
    return page;
}

// Continues below whatever the first page already holds, which after construction means under the
// accessibility button.
GameObject& SettingsWindow::AddRow(const char* name, float height) {
    return Row(first_, name, height);
}

SettingsView& SettingsWindow::AddSwitch(const char* name, const char* caption, const char* icon) {
    return Switch(first_, name, caption, icon);
}

engine::Button& SettingsWindow::AddButton(const char* name, const char* caption) {
    return ButtonRow(first_, name, caption);
}

// Places the row by its centre, measured down from the card's top. On a new card a row of 120 sits
// at -(190 + 60) = -250, used becomes 190 + 120 + 30 = 340 and the card 340 + 130 = 470 tall; the
// next such row then sits at -400. The page is taken by reference because its running height must
// carry over to the next call.
GameObject& SettingsWindow::Row(Page& page, const char* name, float height) {
    auto& row =
        Element(*page.card, name, {0.5f, 1}, {0, -(page.used + height / 2)}, {kCardWidth - 140, height});
    page.used += height + kRowGap;
    page.card->rectTransform()->sizeDelta.y = page.used + kFooterHeight;
    return row;
}

// In the 720 wide row the icon spans 2 to 98, the caption 120 to 520 and the switch 540 to 720, so
// the three never overlap.
SettingsView& SettingsWindow::Switch(Page& page, const char* name, const char* caption, const char* icon) {
    auto& row = Row(page, name, 120);
    auto& view = row.AddComponent<SettingsView>();
    view.content = &row;
    Picture(row, "", {0, 0, 0, 0}, true);  // the whole row takes the tap
    view.clickButton = &row.AddComponent<engine::Button>();
    view.settingIcon =
        &Picture(Element(row, "settingIcon", {0, 0.5f}, {50, 0}, {96, 96}), icon, {1, 1, 1, 1}, false);
    // The caption has the room up to the switch, for larger text.
    auto& label =
        Caption(row, "Label", {0, 0.5f}, {320, 0}, {400, 110}, caption, Fonts().label, Colours().cocoa);
    label.alignment = engine::HorizontalAlignment::Left;
    // The switch: teal with its knob at the right when on, all covered by the grey off mark
    // when off.
    auto& track = Element(row, "switch", {1, 0.5f}, {-90, 0}, {180, 96});
    Picture(track, "panel", Colours().teal, false);
    Picture(Element(track, "knob", {1, 0.5f}, {-46, 0}, {72, 72}), "panel", Colours().cream, false);
    // Created after the knob and stretched over the track, so that it hides both while shown.
    auto& off = GameObject::CreateUI("offImage", &track);
    off.rectTransform()->Stretch();
    view.offImage = &Picture(off, "panel", Colours().locked, false);
    view.offImage->type = engine::Image::Type::Filled;
    return view;
}

// From the row's left edge the caption ends at 300, the minus button spans 342 to 438, the value
// 440 to 620 and the plus button 622 to 718. Widening one of them means moving its neighbours. The
// value text starts empty.
AccessibilityPageUI::Stepper SettingsWindow::Stepper(Page& page, const char* name, const char* caption) {
    auto& row = Row(page, name, 120);
    // Clear of the minus button by a gap, however large the text.
    auto& label =
        Caption(row, "Label", {0, 0.5f}, {150, 0}, {300, 110}, caption, Fonts().label, Colours().cocoa);
    label.alignment = engine::HorizontalAlignment::Left;
    AccessibilityPageUI::Stepper stepper;
    // Builds one coral button, centred `x` from the row's right edge, and returns it for the
    // stepper to keep.
    auto step = [&](const char* buttonName, float x, const char* sign) {
        auto& button = Element(row, buttonName, {1, 0.5f}, {x, 0}, {96, 96});
        Picture(button, "panel", Colours().coral, true);
        Caption(button, "Label", {0.5f, 0.5f}, {0, 4}, {80, 90}, sign, Fonts().button,
                Colours().TextOn(Colours().coral));
        return &button.AddComponent<engine::Button>();
    };
    stepper.less = step("lessButton", -330, "-");
    stepper.more = step("moreButton", -50, "+");
    stepper.value =
        &Caption(row, "valueText", {1, 0.5f}, {-190, 0}, {180, 100}, "", Fonts().label, Colours().cocoa);
    return stepper;
}

// The caption's box ends at 380, exactly where the button's begins, so neither can widen without
// the other giving way.
void SettingsWindow::LanguageRow(LanguageSettingUI& ui) {
    auto& row = Row(first_, "languageView", 120);
    auto& label =
        Caption(row, "Label", {0, 0.5f}, {200, 0}, {360, 110}, "Language", Fonts().label, Colours().cocoa);
    label.alignment = engine::HorizontalAlignment::Left;
    auto& button = Element(row, "languageButton", {1, 0.5f}, {-170, 0}, {340, 100});
    Picture(button, "panel", Colours().coral, true);
    ui.button = &button.AddComponent<engine::Button>();
    ui.valueText = &Caption(button, "valueText", {0.5f, 0.5f}, {0, 4}, {310, 90}, "", Fonts().label,
                            Colours().TextOn(Colours().coral));
}

engine::Button& SettingsWindow::ButtonRow(Page& page, const char* name, const char* caption) {
    auto& row = Row(page, name, 150);
    // Narrower than the other rows. Being anchored at its centre, it loses the same width on both
    // sides.
    row.rectTransform()->sizeDelta.x = 560;
    Picture(row, "panel", Colours().coral, true);
    auto& button = row.AddComponent<engine::Button>();
    Caption(row, "Label", {0.5f, 0.5f}, {0, 0}, {520, 140}, caption, Fonts().button,
            Colours().TextOn(Colours().coral));
    return button;
}

}  // namespace catnook
