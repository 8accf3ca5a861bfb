#include "game/Scenes/MenuScene.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "extensions/UI/GridLayoutAdvanced.h"
#include "extensions/UI/RawImage.h"
#include "extensions/UI/RawImageScroller.h"
#include "game/Scenes/CampaignMapScreen.h"
#include "game/Scenes/SettingsWindow.h"
#include "game/Scenes/UIElements.h"
#include "game/Services/MainMenuServices.h"
#include "game/Systems/AdsSystem/BannerManager.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintCollectUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuBackdrop.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/ProgressTransferUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SafeArea/FullScreenLayout.h"
#include "kit/SafeArea/SafeAreaLayout.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopScaleAnimation.h"

namespace catnook {

namespace {
using engine::GameObject;

// The screens' palette: cream panels, cocoa text, coral for the main action, teal for the
// secondary one, gold for rewards.
constexpr glm::vec4 kCream{1.0f, 0.95f, 0.84f, 1};
constexpr glm::vec4 kCocoa{0.36f, 0.22f, 0.15f, 1};
constexpr glm::vec4 kCoral{0.96f, 0.42f, 0.38f, 1};
constexpr glm::vec4 kTeal{0.18f, 0.6f, 0.6f, 1};
constexpr glm::vec4 kGold{0.98f, 0.76f, 0.22f, 1};
constexpr glm::vec4 kTrack{0.85f, 0.76f, 0.64f, 1};
constexpr glm::vec4 kLocked{0.55f, 0.6f, 0.62f, 1};

using ui::Element;
using ui::Picture;

engine::Label& Text(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                    glm::vec4 color, const char* text = "") {
    auto& object = Element(parent, name, {0.5f, 0.5f}, at, size);
    auto& label = object.AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

engine::Button& ColouredButton(GameObject& parent, const char* name, const char* text, glm::vec2 at,
                               glm::vec2 size, glm::vec4 color, float fontSize = 64) {
    auto& object = Element(parent, name, {0.5f, 0.5f}, at, size);
    Picture(object, "button", color, true);
    auto& button = object.AddComponent<engine::Button>();
    Text(object, "Label", {0, 0}, size, fontSize, {1, 1, 1, 1}, text);
    return button;
}

// A window over the menu: drawn and hit above every menu button, over the whole screen (the
// banner's strip included) though it lies in the safe area's content.
constexpr int kWindowSortingOrder = 1;
void Modal(GameObject& window) {
    if (!window.GetComponent<kit::FullScreenLayout>()) window.AddComponent<kit::FullScreenLayout>();
    auto& canvas = window.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kWindowSortingOrder;
}

// A panel whose show and hide play its preset animations.
GameObject& Panel(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    auto& panel = Element(parent, name, anchor, at, size);
    Picture(panel, "panel", kCream);
    ShowHidePanel::Pop(panel);
    return panel;
}

// A horizontal bar: a track and a fill drawn from the left.
engine::Image& Bar(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, glm::vec4 fill) {
    auto& track = Element(parent, name, {0.5f, 0.5f}, at, size);
    Picture(track, "panel", kTrack);
    auto& fillObject = GameObject::CreateUI("progressFill", &track);
    fillObject.rectTransform()->Stretch();
    auto& image = Picture(fillObject, "panel", fill);
    image.type = engine::Image::Type::Filled;
    return image;
}

// The current setting's sky and horizon over the paw prints, washed into the cream.
void SettingScenery(GameObject& background) {
    auto& object = GameObject::CreateUI("MenuBackdrop", &background);
    object.rectTransform()->Stretch();
    auto& backdrop = object.AddComponent<MenuBackdrop>();
    // Square art covering the tall screen, cropped at the sides.
    auto& base = Element(object, "base", {0.5f, 0.5f}, {0, 0}, {1920, 1920});
    backdrop.baseImage = &Picture(base, "", {1, 1, 1, 0.45f});
    auto& band = Element(object, "band", {0.5f, 0}, {0, 240}, {2400, 480});
    backdrop.bandImage = &Picture(band, "", {1, 1, 1, 0.55f});
}

// Paw prints drifting slowly up and to the left behind the menu, a shade darker than the cream.
GameObject& Background(GameObject& canvas) {
    auto& background = GameObject::CreateUI("bg", &canvas);
    background.rectTransform()->Stretch();
    ShowHidePanel::Make(background);
    auto& image = background.AddComponent<extensions::RawImage>();
    image.pattern = "paws";
    image.uvRect = {0, 0, 4, 4 * 1920.0f / 1080.0f};  // tiles a quarter of the reference width
    image.color = {0.91f, 0.84f, 0.74f, 1};
    image.raycastTarget = false;
    background.AddComponent<extensions::RawImageScroller>();
    SettingScenery(background);
    return background;
}

GameObject& BlackBackground(GameObject& canvas) {
    auto& black = GameObject::CreateUI("blackBG", &canvas);
    black.rectTransform()->Stretch();
    Picture(black, "", {0, 0, 0, 1});
    ShowHidePanel::Make(black);
    black.SetActive(false);
    return black;
}

// The setting panel at the top: the setting's icon and name over its level bar. Its own canvas
// lets it stay above the black background while the menu leaves.
void SettingPanel(GameObject& content) {
    auto& object = Element(content, "settingProggressionUI", {0.5f, 1}, {0, -330}, {900, 380});
    auto& ui = object.AddComponent<SettingProggressionUI>();
    ui.canvas = &object.AddComponent<engine::Canvas>();
    auto& panel = Panel(object, "content", {0.5f, 0.5f}, {0, 0}, {900, 380});
    ui.content = &panel;
    auto& icon = Element(panel, "settingIconContent", {0.5f, 0.5f}, {0, 70}, {860, 200});
    ShowHidePanel::Pop(icon);
    ui.settingIconContent = &icon;
    auto& iconImage = Element(icon, "settingIcon", {0.5f, 0.5f}, {-300, 0}, {180, 180});
    ui.settingIcon = &Picture(iconImage, "", {1, 1, 1, 1});
    ui.settingName = &Text(icon, "settingName", {110, 0}, {600, 120}, 64, kCocoa);
    ui.progressFill = &Bar(panel, "progress", {-60, -100}, {640, 60}, kTeal);
    ui.settingProggress = &Text(panel, "settingProggress", {340, -100}, {160, 80}, 48, kCocoa);
    auto& resources = engine::Engine::Current().resources();
    ui.showAudio = resources.Load<AudioData>("PanelShow");
    ui.hideAudio = resources.Load<AudioData>("PanelHide");
    ui.progressFillingAudio = resources.Load<AudioData>("ProgressFill");
}

// The hints-to-come panel under the setting panel: a hint icon, the reward's size and the levels
// still to win for it.
void HintCollectPanel(GameObject& content) {
    auto& object = Element(content, "hintCollectUI", {0.5f, 1}, {0, -680}, {900, 200});
    auto& ui = object.AddComponent<HintCollectUI>();
    auto& panel = Panel(object, "content", {0.5f, 0.5f}, {0, 0}, {900, 200});
    ui.content = &panel;
    auto& icon = Element(panel, "hintIcon", {0.5f, 0.5f}, {-350, 0}, {130, 130});
    Picture(icon, "hint", {1, 1, 1, 1});
    ui.rewardCountText = &Text(panel, "rewardCountText", {-230, 0}, {120, 100}, 56, kCocoa);
    ui.progressFill = &Bar(panel, "progress", {80, 0}, {440, 56}, kGold);
    ui.targetCountText = &Text(panel, "targetCountText", {370, 0}, {140, 80}, 48, kCocoa);
}

// The play panel low in the middle: the level number over the big coral button.
void PlayPanel(GameObject& content) {
    auto& object = Element(content, "playLevelUI", {0.5f, 0}, {0, 620}, {900, 520});
    auto& ui = object.AddComponent<PlayLevelUI>();
    auto& panel = Element(object, "content", {0.5f, 0.5f}, {0, 0}, {900, 520});
    ShowHidePanel::Pop(panel);
    ui.content = &panel;
    ui.levelText = &Text(panel, "levelText", {0, 150}, {800, 140}, 96, kCocoa);
    // The button breathes while the panel is shown, inviting the tap; the reward bounce scales
    // the button itself, on top of this.
    panel.AddComponent<Features::SimpleAnimation::SimpleAnimationLoopHelper>();
    auto& pulse = Element(panel, "playButtonPulse", {0.5f, 0.5f}, {0, -90}, {620, 220});
    pulse.AddComponent<Features::SimpleAnimation::SimpleAnimationLoopHelper>();
    auto& breathe =
        pulse.AddComponent<Features::SimpleAnimation::CoreModule::LoopAnimations::LoopScaleAnimation>()
            .settings;
    breathe.startScale = glm::vec3(1.0f);
    breathe.targetScale = glm::vec3(1.06f);
    breathe.animationTime = 0.7f;
    breathe.animationCurve = engine::Ease::InOutSine;
    breathe.loopType = engine::LoopType::Yoyo;
    ui.playLevelButton = &ColouredButton(pulse, "playLevelButton", "Play", {0, 0}, {620, 220}, kCoral, 96);
}

// One face of the daily button: a tile with its title and a line below it.
engine::Button& DailyFace(GameObject& button, const char* name, const char* buttonName, glm::vec4 color,
                          const char* title, GameObject*& face) {
    face = &Element(button, name, {0.5f, 0.5f}, {0, 0}, {260, 260});
    auto& tile = Element(*face, buttonName, {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(tile, "button", color, true);
    Text(tile, "title", {0, 40}, {220, 80}, 48, {1, 1, 1, 1}, title);
    return tile.AddComponent<engine::Button>();
}

// The daily puzzle's button at the bottom left, above the banner: closed (grey, its opening
// level), open (teal, the time left today) or completed (gold).
void DailyButton(GameObject& content, DailyLevelUI& ui) {
    auto& button = Element(content, "buttonContent", {0.5f, 0.5f}, {0, 0}, {260, 260});
    ShowHidePanel::Pop(button);
    ui.buttonContent = &button;
    ui.closedButton =
        &DailyFace(button, "closedButtonContent", "closedButton", kLocked, "Daily", ui.closedButtonContent);
    ui.openAtText = &Text(ui.closedButton->gameObject(), "openAtText", {0, -50}, {220, 80}, 44, {1, 1, 1, 1});
    ui.openButton =
        &DailyFace(button, "openButtonContent", "openButton", kTeal, "Daily", ui.openButtonContent);
    ui.timerText = &Text(ui.openButton->gameObject(), "timerText", {0, -50}, {220, 80}, 40, {1, 1, 1, 1});
    ui.completedButton = &DailyFace(button, "completedButtonContent", "completedButton", kGold, "Daily",
                                    ui.completedButtonContent);
    Text(ui.completedButton->gameObject(), "doneText", {0, -50}, {220, 80}, 44, kCocoa, "Done!");
}

// Export and import of the progress, and the line that says what came of them.
void TransferRow(SettingsWindow& window) {
    auto& row = window.AddRow("progressTransferUI", 330);
    auto& ui = row.AddComponent<ProgressTransferUI>();
    ui.exportButton = &ColouredButton(row, "exportButton", ProgressTransferUI::kExportText, {-180, 100},
                                      {340, 120}, kTeal, 44);
    ui.importButton = &ColouredButton(row, "importButton", ProgressTransferUI::kImportText, {180, 100},
                                      {340, 120}, kTeal, 44);
    ui.messageText = &Text(row, "messageText", {0, -70}, {720, 170}, 32, kCocoa);
    // A data folder's path can be long: it shrinks to fit rather than run off the card.
    ui.messageText->shrinkToFit = true;
}

// The settings button at the bottom right, and the window it opens over the menu.
void SettingsButtonAndWindow(GameObject& content) {
    auto& object = GameObject::CreateUI("menuSettingsUI", &content);
    object.rectTransform()->Stretch();
    auto& ui = object.AddComponent<MenuSettingsUI>();
    ui.content = &object;
    auto& button = Element(object, "buttonContent", {1, 0}, {-190, 230}, {260, 260});
    ShowHidePanel::Pop(button);
    ui.buttonContent = &button;
    auto& open = Element(button, "openButton", {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(open, "button", kTeal, true);
    ui.openButton = &open.AddComponent<engine::Button>();
    Picture(Element(open, "icon", {0.5f, 0.5f}, {0, 0}, {150, 150}), "settings", {1, 1, 1, 1});
    SettingsWindow window(object, ui);
    TransferRow(window);
    Modal(*ui.windowContent);
}

// The collection's button at the bottom middle, between the daily and settings buttons, and the
// screen it opens: a scrolling grid of animal cards under the counter and the two tabs, with the
// description card over it.
void CollectionButtonAndScreen(GameObject& content) {
    auto& object = GameObject::CreateUI("collectionUI", &content);
    object.rectTransform()->Stretch();
    auto& ui = object.AddComponent<CollectionUI>();
    ui.content = &object;
    auto& button = Element(object, "buttonContent", {0.5f, 0}, {0, 230}, {260, 260});
    ShowHidePanel::Pop(button);
    ui.buttonContent = &button;
    auto& open = Element(button, "openButton", {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(open, "button", kGold, true);
    ui.openButton = &open.AddComponent<engine::Button>();
    Picture(Element(open, "icon", {0.5f, 0.5f}, {0, 14}, {150, 150}), "collection", {1, 1, 1, 1});
    Text(open, "title", {0, -84}, {220, 60}, 40, kCocoa, "Friends");

    auto& screen = GameObject::CreateUI("mainContent", &object);
    Modal(screen);
    Picture(screen, "", {0.98f, 0.93f, 0.82f, 1}, true);
    ShowHidePanel::Make(screen);
    ui.mainContent = &screen;
    auto& header = Element(screen, "header", {0.5f, 1}, {0, -250}, {1000, 220});
    Picture(header, "panel", kCream);
    Text(header, "title", {-120, 30}, {600, 110}, 80, kCocoa, "Collection");
    Picture(Element(header, "countIcon", {0.5f, 0.5f}, {250, 30}, {90, 90}), "cathead", {1, 1, 1, 1});
    ui.collectionCountText = &Text(header, "collectionCountText", {370, 30}, {160, 100}, 64, kCocoa);
    auto& close = Element(screen, "mainCloseButton", {1, 1}, {-80, -80}, {110, 110});
    Picture(close, "close", {1, 1, 1, 1}, true);
    ui.mainCloseButton = &close.AddComponent<engine::Button>();
    ui.animalsButton = &ColouredButton(header, "animalsButton", "Animals", {-240, -60}, {420, 90}, kTeal, 44);
    ui.legendaryAnimalsButton =
        &ColouredButton(header, "legendaryAnimalsButton", "Legendary", {240, -60}, {420, 90}, kTrack, 44);

    auto& viewport = GameObject::CreateUI("animalViewsScrollRect", &screen);
    auto* rect = viewport.rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {-80, -460};
    rect->anchoredPosition = {0, -170};
    viewport.AddComponent<engine::RectMask>();
    Picture(viewport, "", {0, 0, 0, 0}, true);  // takes the drags between the cards
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& cards = GameObject::CreateUI("content", &viewport);
    auto* cardsRect = cards.rectTransform();
    cardsRect->anchorMin = {0, 1};
    cardsRect->anchorMax = {1, 1};
    cardsRect->pivot = {0.5f, 1};
    cardsRect->sizeDelta = {0, 0};
    auto& grid = cards.AddComponent<extensions::GridLayoutAdvanced>();
    grid.CellsPerLine = 3;
    grid.Spacing = 30;
    grid.CellAspectRatio = 0.8f;
    grid.padding = {10, 10, 20, 20};
    grid.childAlignment = extensions::GridLayoutAdvanced::TextAnchor::UpperCenter;
    scroll.content = &cards;
    ui.animalViewsScrollRect = &scroll;

    // Beside the screen, not in it: the screen's show would bring it along.
    auto& description = GameObject::CreateUI("descriptionContent", &object);
    Modal(description);
    Picture(description, "", {0.2f, 0.16f, 0.26f, 0.75f}, true);
    ShowHidePanel::Make(description);
    ui.descriptionContent = &description;
    auto& card = Element(description, "card", {0.5f, 0.5f}, {0, 0}, {860, 980});
    Picture(card, "panel", kCream);
    ShowHidePanel::Pop(card);
    ui.descriptionIcon =
        &Picture(Element(card, "descriptionIcon", {0.5f, 0.5f}, {0, 170}, {460, 460}), "", {1, 1, 1, 1});
    ui.descriptionNameText = &Text(card, "descriptionNameText", {0, -120}, {780, 110}, 72, kCocoa);
    ui.descriptionText = &Text(card, "descriptionText", {0, -300}, {740, 200}, 42, kCocoa);
    auto& descriptionClose = Element(card, "descriptionCloseButton", {1, 1}, {-60, -60}, {100, 100});
    Picture(descriptionClose, "close", {1, 1, 1, 1}, true);
    ui.descriptionCloseButton = &descriptionClose.AddComponent<engine::Button>();
}

// A full-screen dim with a centred card: the reward screens.
GameObject& RewardCard(GameObject& parent, const char* name, glm::vec2 size) {
    auto& object = GameObject::CreateUI(name, &parent);
    object.rectTransform()->Stretch();
    auto& content = GameObject::CreateUI("content", &object);
    content.rectTransform()->Stretch();
    Picture(content, "", {0.2f, 0.16f, 0.26f, 0.75f}, true);
    ShowHidePanel::Make(content);
    auto& card = Element(content, "card", {0.5f, 0.5f}, {0, 0}, size);
    Picture(card, "panel", kCream);
    ShowHidePanel::Pop(card);
    return card;
}

void HintRewardScreen(GameObject& canvas) {
    auto& card = RewardCard(canvas, "hintRewardUI", {880, 1000});
    auto& ui = card.parent()->parent()->AddComponent<HintRewardUI>();
    ui.content = card.parent();
    ui.headerText = &Text(card, "headerText", {0, 380}, {800, 140}, 72, kCocoa, HintRewardUI::kDefaultHeader);
    auto& icon = Element(card, "rewardIcon", {0.5f, 0.5f}, {0, 120}, {260, 260});
    ui.rewardIcon = &Picture(icon, "hint", {1, 1, 1, 1});
    ui.rewardCountText = &Text(card, "rewardCountText", {0, -70}, {400, 120}, 88, kCocoa);
    ui.claimRVButton = &ColouredButton(card, "claimRVButton", "Claim x2", {0, -230}, {600, 150}, kTeal, 64);
    Picture(Element(ui.claimRVButton->gameObject(), "ad", {0, 0.5f}, {70, 0}, {90, 90}), "ad", {1, 1, 1, 1});
    ui.claimButton = &ColouredButton(card, "claimButton", "Claim", {0, -400}, {600, 150}, kCoral, 64);
}

void CollectableRewardScreen(GameObject& canvas) {
    auto& card = RewardCard(canvas, "collectableRewardUI", {880, 1200});
    auto& ui = card.parent()->parent()->AddComponent<CollectableRewardUI>();
    ui.content = card.parent();
    Text(card, "headerText", {0, 500}, {800, 120}, 64, kCocoa, "New friend!");
    auto& icon = Element(card, "rewardIcon", {0.5f, 0.5f}, {0, 180}, {460, 460});
    ui.rewardIcon = &Picture(icon, "", {1, 1, 1, 1});
    ui.rewardName = &Text(card, "rewardName", {0, -110}, {800, 110}, 72, kCocoa);
    ui.rewardDescription = &Text(card, "rewardDescription", {0, -280}, {760, 220}, 40, kCocoa);
    ui.closeButton = &ColouredButton(card, "closeButton", "Collect", {0, -480}, {560, 150}, kCoral, 64);
}
// The daily puzzle's two windows over the menu: play today's puzzle, or come back tomorrow.
void DailyWindows(GameObject& content, DailyLevelUI& ui) {
    auto& play = RewardCard(content, "DailyPlayUI", {860, 820});
    ui.playContent = play.parent();
    Modal(*ui.playContent);
    Text(play, "headerText", {0, 290}, {760, 120}, 72, kCocoa, "Daily Puzzle");
    Text(play, "infoText", {0, 110}, {740, 200}, 44, kCocoa, "Find every cat before the time runs out!");
    ui.playButton = &ColouredButton(play, "playButton", "Play", {0, -130}, {560, 170}, kCoral, 80);
    auto& close = Element(play, "closeButton", {1, 1}, {-60, -60}, {100, 100});
    Picture(close, "close", {1, 1, 1, 1}, true);
    ui.closeButton = &close.AddComponent<engine::Button>();

    auto& done = RewardCard(content, "DailyCompletedUI", {860, 820});
    ui.completedContent = done.parent();
    Modal(*ui.completedContent);
    Text(done, "headerText", {0, 290}, {760, 120}, 72, kCocoa, "Well done!");
    ui.conpletedInfoText = &Text(done, "conpletedInfoText", {0, 60}, {740, 300}, 44, kCocoa);
    ui.continueButton = &ColouredButton(done, "continueButton", "Continue", {0, -230}, {560, 150}, kTeal, 64);
}

}  // namespace

void MenuScene::Build(engine::Scene&, const std::vector<std::shared_ptr<DailyLevelData>>& daily) {
    auto& root = GameObject::Create("MainMenuServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<MainMenuServices>();
    GameObject::Create("MenuSceneLoader", &root).AddComponent<MenuSceneLoader>();
    GameObject::Create("DailyLevelManager", &root).AddComponent<DailyLevelManager>().possibleDailyLevels =
        daily;
    auto& canvasObject = GameObject::CreateUI("MenuSceneCanvas", &root);
    canvasObject.AddComponent<engine::Canvas>();
    auto& canvas = canvasObject.AddComponent<MenuSceneCanvas>();
    canvas.bg = &Background(canvasObject);
    canvas.blackBG = &BlackBackground(canvasObject);
    auto& content = GameObject::CreateUI("content", &canvasObject);
    content.rectTransform()->Stretch();
    content.AddComponent<kit::SafeAreaLayout>();
    canvas.content = &content.AddComponent<engine::CanvasGroup>();
    SettingPanel(content);
    HintCollectPanel(content);
    PlayPanel(content);
    auto& dailyUI =
        Element(content, "dailyLevelUI", {0, 0}, {190, 230}, {260, 260}).AddComponent<DailyLevelUI>();
    dailyUI.content = &dailyUI.gameObject();
    DailyButton(dailyUI.gameObject(), dailyUI);
    SettingsButtonAndWindow(content);
    CollectionButtonAndScreen(content);
    CampaignMapScreen::Build(content);
    // Above every menu button.
    DailyWindows(content, dailyUI);
    // The reward screens take input while the entrance holds the rest of the menu still.
    CollectableRewardScreen(canvasObject);
    HintRewardScreen(canvasObject);
    GameObject::Create("BannerManager", &root).AddComponent<BannerManager>();
    ScreenMotion::Of("Menu").Apply(root);
}

}  // namespace catnook
